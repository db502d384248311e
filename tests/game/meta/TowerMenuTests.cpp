// The map's tower menu as the game makes it: its real template over the real tower records, a live progress
// and save service, and the real red-dot rules.

#include "../ProfileFixture.h"
#include "../StaticDataFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "ui/meta/MetaComponents.h"
#include "ui/meta/NotificationService.h"
#include "ui/meta/PopUps.h"
#include "ui/meta/towermenu/GradeButtons.h"
#include "ui/meta/towermenu/GradeDescriptionContainerView.h"
#include "ui/meta/towermenu/GradeStatsContainerView.h"
#include "ui/meta/towermenu/TowerButtons.h"
#include "ui/meta/towermenu/TowerMenuWindow.h"
#include "world/level/LevelRecord.h"

#include <fmt/format.h>

#include <array>

using namespace Quillmoor;

namespace {

/// The real configuration's towers and prices, with the level that opens each tower.
struct GameTowers : StaticDataFixture {
    // Data() hands out a reference to this member, so the fixture must outlive whatever holds on
    // to that reference.
    std::shared_ptr<GameStaticData> root;
    // Starts empty, which means no tower has an opening level until a test or the menu fixture
    // fills it.
    std::map<TowerID, int> openLevels;

    // Record types are registered before the load that has to build them, and the loaded pool is
    // then indexed by tower ID so that tests can reach a tower's record directly through towers.
    GameTowers() {
        RegisterStaticDataRecords();
        LevelRecord::Register(); // levels are read from their own files
        root = Engine::Assets::Load<GameStaticData>("GameStaticData");
        for (const TowerConfig& tower : root->TowerPoolData())
            towers[tower.towerID] = tower.towerStaticData;
    }
    const std::shared_ptr<GameStaticData>& Data() const override { return root; }
    // A tower absent from openLevels gives -1, meaning no level opens it. With the menu fixture's
    // table, Totem gives 5 and Fortuna gives -1. The lookup uses find because a const method
    // cannot insert a missing key.
    int GetTowerOpenLevel(TowerID id) const override {
        auto it = openLevels.find(id);
        return it == openLevels.end() ? -1 : it->second;
    }
};

// Holds what the window depends on, and leaves the window itself to Open, so a test can first
// arrange progress and currency and then see the menu built from them.
struct TowerMenuFixture : ProfileFixture {
    GameTowers data;
    QuietUIFactory uiFactory;
    // Members are initialised in declaration order, so data and uiFactory must stay above this
    // line: the service is constructed from both. The saves and progress come from the base class,
    // which is complete by then.
    NotificationService notifications{saves, uiFactory, progress, data};
    // Null until Open has run, and W() and the helpers built on it dereference it, so they may be
    // called only after Open.
    TowerMenuWindow* window = nullptr;

    TowerMenuFixture() {
        RegisterMetaComponents();
        // The bindings are made here, before Open instantiates the template, so that the window's
        // components resolve to this fixture's own data and notifications.
        container.Bind<IStaticDataService>().FromInstance(data);
        container.Bind<INotificationService>().FromInstance(notifications);
        data.openLevels = {{TowerID::Firewall, 3}, {TowerID::Chameleon, 4}, {TowerID::Totem, 5}};
    }

    // A reference to the live progress, not a copy: edits made through it are what the window and
    // the save service see.
    PlayerProgress& Progress() { return progress.Progress(); }

    /// Every tower unlocked with the given number of grades.
    void UnlockAll(int grades) {
        // Covers IDs 0 to 7, the same eight that the menu has buttons for. A test that wants one
        // tower to differ changes it after this call, or the loop would overwrite it.
        for (int i = 0; i < 8; ++i)
            Progress().TowersProgress.Progression().Set(TowerID(i), TowerProgress(grades));
    }

    /// Made hidden and built as the map does, then shown as the map's button does.
    void Open() {
        // The ASSERT macros return from the enclosing function, which is why Open returns void and
        // does not hand back the window.
        auto* made = factory.Instantiate(*Engine::Template::Load("windows/TowerMenu"), root);
        ASSERT_NE(made, nullptr);
        made->SetActive(false);
        window = made->GetComponent<TowerMenuWindow>();
        ASSERT_NE(window, nullptr);
        // InitWindow comes once, before the first Enable; showing the same window again takes
        // Enable alone, as the reopening test does.
        window->InitWindow();
        window->Enable();
        world.Frames(2);
    }

    Engine::SceneObject& W() { return window->Owner(); }
    // The number in the object's name is the tower's ID, so a TowerID cast to int can be passed
    // straight in.
    TowerButton& Tower(int i) { return At<TowerButton>(W(), ("Panel/Towers/Tower" + std::to_string(i)).c_str()); }
    // Zero-based: Grade(0) is the button labelled 1, and Grade(4) is the alternative top grade
    // labelled 4B.
    GradeButton& Grade(int i) {
        return At<GradeButton>(W(), ("Panel/Content/Grades/Grade" + std::to_string(i)).c_str());
    }
    UpgradeStatsButton& Upgrade(int k) {
        return At<UpgradeStatsButton>(W(), ("Panel/Content/Stats/Buttons/Upgrade" + std::to_string(k)).c_str());
    }
    std::string TextAt(const std::string& path) { return At<Engine::Text>(W(), path.c_str()).GetText(); }
    GradeButtonContainerView& Row() { return At<GradeButtonContainerView>(W(), "Panel/Content/Grades"); }
    float ContentAlpha() { return At<Engine::CanvasGroup>(W(), "Panel/Content").Alpha(); }
    // No time is run here: a grade change shows at once, whereas a tower change has to wait for
    // the content to fade.
    void PickGrade(int i) { Grade(i).Control()->Click(); }
    // The content is swapped about 0.3 s after the click and then fades back in, so 0.7 s takes
    // the test past the swap. The tower must be unlocked, since a locked one ignores the click.
    void PickTower(int i) {
        Tower(i).Control()->Click();
        world.Run(0.7f);
    }
    // Empties the purse before adding, so the result does not depend on what the progress started
    // with. An amount above the ceiling, such as 20000, is kept until a purchase brings it down.
    void SetDopamine(int amount) {
        Progress().Currency.DecreaseDopamine(Progress().Currency.DopamineAmount());
        Progress().Currency.IncreaseDopamine(amount);
    }
};

} // namespace

TEST(TowerMenu, AFreshProgressOffersThreeTowersAndNamesTheLevelsOfTheOthers) {
    TowerMenuFixture f;
    f.Open();
    // Gives the highlight time to settle before its alpha is compared with exactly 0 or 1.
    f.world.Run(0.3f);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        TowerButton& button = f.Tower(i);
        EXPECT_EQ(button.TowerID(), TowerID(i));
        // Towers 0, 1 and 2 are open from the start; 3 to 7 are locked.
        const bool locked = i >= 3;
        EXPECT_EQ(button.Owner().Find("Lock")->ActiveSelf(), locked);
        EXPECT_EQ(button.Owner().GetComponent<Engine::Image>()->Color().r, locked ? 0.5f : 1.0f);
        EXPECT_FLOAT_EQ(button.PaddingAlpha(), i == 0 ? 1.0f : 0.0f);
        // A picture always: the model's portrait stands in for a missing icon.
        EXPECT_TRUE(button.Owner().Find("Portrait")->ActiveSelf());
    }
    // Tower 5 is the Totem, which the fixture opens at level 5. Just the ending is checked, so the
    // wording before the number is free to change.
    const std::string tip = f.TextAt("Panel/Towers/Tower5/Lock/Tooltip/Label");
    EXPECT_TRUE(tip.ends_with(" 5")) << tip;
    // No level hands out the wheel here: its tooltip names it rather than a level that does not exist.
    EXPECT_EQ(f.TextAt("Panel/Towers/Tower7/Lock/Tooltip/Label"), f.localization("TOWERS/FORTUNA CAPS"));

    // A locked tower does nothing when tapped.
    f.Tower(5).Control()->Click();
    // As long as a real switch takes, so one started by mistake would have changed the row and the
    // name by now.
    f.world.Run(0.7f);
    EXPECT_EQ(f.Row().CurrentTowerID(), TowerID::SpamControl);
    EXPECT_EQ(f.TextAt("Panel/Content/Description/Name"), "SPAM CONTROL");
}

TEST(TowerMenu, SwitchingTowerFadesTheContentOutChangesItThenFadesIn) {
    TowerMenuFixture f;
    f.Open();
    f.Tower(1).Control()->Click();
    // The highlight moves ahead of the content: at 0.25 s it has already left tower 0 while the
    // content is still fading out.
    f.world.Run(0.25f);
    EXPECT_FLOAT_EQ(f.Tower(1).PaddingAlpha(), 1);
    EXPECT_FLOAT_EQ(f.Tower(0).PaddingAlpha(), 0);
    // Until the fade-out ends the row and the description still show spam control.
    EXPECT_EQ(f.Row().CurrentTowerID(), TowerID::SpamControl);
    EXPECT_EQ(f.TextAt("Panel/Content/Description/Name"), "SPAM CONTROL");
    EXPECT_GT(f.ContentAlpha(), 0);
    // Now 0.35 s after the click: the swap has happened and the fade-in has barely begun, hence an
    // alpha below 0.2. By 0.75 s it is back to 1.
    f.world.Run(0.1f);
    EXPECT_EQ(f.Row().CurrentTowerID(), TowerID::Moderator);
    EXPECT_EQ(f.TextAt("Panel/Content/Description/Name"), "MODERATOR");
    EXPECT_LT(f.ContentAlpha(), 0.2f);
    f.world.Run(0.4f);
    EXPECT_FLOAT_EQ(f.ContentAlpha(), 1);
}

TEST(TowerMenu, GradeRowLabelsTheTopGradesAndOffersOnlyOwnedGrades) {
    TowerMenuFixture f;
    f.UnlockAll(1);
    // Must follow UnlockAll, which sets every tower to one grade. Firewall then owns all five, the
    // one case where 4B can be pressed.
    f.Progress().TowersProgress.Progression().At(TowerID::Firewall).SetAvailableGrades(5);
    f.Open();
    // label3 is the label of grade index 3: "4A" when the tower has a fifth grade beside it as
    // "4B", plain "4" when it has not.
    struct Case {
        TowerID tower;
        int owned;
        const char* label3;
        bool fifthShown;
    };
    for (Case c : {Case{TowerID::SpamControl, 1, "4A", true}, Case{TowerID::Totem, 1, "4", false},
                   Case{TowerID::Firewall, 5, "4A", true}, Case{TowerID::Fortuna, 1, "4", false}}) {
        SCOPED_TRACE(int(c.tower));
        f.PickTower(int(c.tower));
        EXPECT_EQ(f.Grade(0).Label(), "1");
        EXPECT_EQ(f.Grade(3).Label(), c.label3);
        EXPECT_EQ(f.Grade(4).Owner().ActiveSelf(), c.fifthShown);
        if (c.fifthShown)
            EXPECT_EQ(f.Grade(4).Label(), "4B");
        // Stops at four for towers without a fifth grade, whose last button is switched off.
        for (int i = 0; i < (c.fifthShown ? 5 : 4); ++i) {
            // With one grade owned, just index 0 is pressable; with five, indices 0 to 4 are. The
            // alpha below marks the selected grade, not ownership: picking a tower goes back to
            // its first grade, so Firewall's owned grades are dimmed too.
            EXPECT_EQ(f.Grade(i).Control()->Interactable(), i < c.owned) << i;
            EXPECT_FLOAT_EQ(f.Grade(i).Alpha(), i == 0 ? 1.0f : 0.5f) << i;
        }
    }
    // Picking an owned grade shows it: the firewall's alternative grade.
    f.PickTower(int(TowerID::Firewall));
    // Index 4 is pressable here because Firewall owns five grades. The checks that follow run no
    // frames, so the row and the text must change within the click.
    f.PickGrade(4);
    EXPECT_FLOAT_EQ(f.Grade(4).Alpha(), 1);
    EXPECT_FLOAT_EQ(f.Grade(0).Alpha(), 0.5f);
    EXPECT_EQ(f.TextAt("Panel/Content/Description/GradeText"), "Flames that can end a common enemy outright.");
}

TEST(TowerMenu, OnlyTheNextAffordableStepCanBeBought) {
    // Level bought, then per step: its text, whether it is pressable, whether its dot pulses.
    struct Case {
        int level;
        int dopamine;
        std::array<const char*, 3> texts;
        std::array<bool, 3> pressable;
    };
    const char* upgraded = "Upgraded";
    const char* step0 = "40 <sprite index=10, color=#08FAFF>";
    const char* step1 = "80 <sprite index=10, color=#08FAFF>";
    const char* step2 = "140 <sprite index=10, color=#08FAFF>";
    // The prices are 40, 80 and 140. With 100 and nothing bought, step 1 is affordable but still
    // closed because step 0 comes first. With step 0 bought, 79 falls one short of 80, so nothing
    // is offered.
    for (Case c : {Case{0, 100, {step0, step1, step2}, {true, false, false}},
                   Case{1, 100, {upgraded, step1, step2}, {false, true, false}},
                   Case{1, 79, {upgraded, step1, step2}, {false, false, false}},
                   Case{3, 9999, {upgraded, upgraded, upgraded}, {false, false, false}}}) {
        SCOPED_TRACE(c.level);
        // A new fixture for each case, because levels are only raised here and the panel is to be
        // built from the case's own state.
        TowerMenuFixture f;
        f.SetDopamine(c.dopamine);
        auto& grade = f.Progress().TowersProgress.Progression().At(TowerID::SpamControl).GradeProgression()[0];
        // Passing the current boost back in raises the level without adding a boost. This happens
        // before Open, so the panel is first built at that level.
        for (int i = 0; i < c.level; ++i)
            grade.LevelUpGrade(grade.CurrentStatsBoost());
        f.Open();
        for (int k = 0; k < 3; ++k) {
            UpgradeStatsButton& button = f.Upgrade(k);
            EXPECT_EQ(button.CostText(), c.texts[size_t(k)]) << k;
            EXPECT_EQ(button.Control()->Interactable(), c.pressable[size_t(k)]) << k;
            EXPECT_EQ(button.NotificationEnabled(), c.pressable[size_t(k)]) << k;
            EXPECT_FLOAT_EQ(button.Alpha(), c.pressable[size_t(k)] ? 1.0f : 0.5f) << k;
        }
        // The tower's dot: one of its grades has an affordable step.
        EXPECT_EQ(f.Tower(0).NotificationEnabled(), c.pressable[0] || c.pressable[1]);
    }
}

TEST(TowerMenu, BuyingAStepPaysOnceSavesTheBoostAndOffersTheNext) {
    TowerMenuFixture f;
    // Exactly the price of the first step, so a second payment could not be covered and the next
    // step, at 80, is out of reach.
    f.SetDopamine(40);
    f.Open();
    EXPECT_EQ(f.TextAt("Panel/Dopamine/Amount"), "40");
    // Two taps in one frame: the step is paid once.
    f.Upgrade(0).Control()->Click();
    f.Upgrade(0).Control()->Click();
    EXPECT_EQ(f.Progress().Currency.DopamineAmount(), 0);
    EXPECT_EQ(f.TextAt("Panel/Dopamine/Amount"), "0");
    // Read back from the save rather than from live progress, so this fails if the purchase is not
    // saved. The result is kept in a variable because grade below refers into it.
    auto saved = f.Reloaded();
    const auto& grade = saved->TowersProgress.Progression().At(TowerID::SpamControl).GradeProgression()[0];
    EXPECT_EQ(grade.CurrentGradeLevel(), 1);
    EXPECT_EQ(saved->Currency.DopamineAmount(), 0);
    auto boost = f.data.towers[TowerID::SpamControl]->GradesStaticData()[0].PrefabStaticData()->GetStatsBoost(0);
    // An ASSERT, not an EXPECT, since the loop indexes both lists by the same j.
    ASSERT_EQ(grade.CurrentStatsBoost().size(), boost.size());
    for (size_t j = 0; j < boost.size(); ++j) {
        EXPECT_EQ(grade.CurrentStatsBoost()[j].Name, boost[j].Name);
        EXPECT_FLOAT_EQ(grade.CurrentStatsBoost()[j].Value, boost[j].Value);
    }
    EXPECT_EQ(f.Upgrade(0).CostText(), "Upgraded");
    EXPECT_FALSE(f.Upgrade(1).Control()->Interactable());
    EXPECT_FALSE(f.Upgrade(1).NotificationEnabled());
    EXPECT_FLOAT_EQ(f.Upgrade(1).Alpha(), 0.5f);
    EXPECT_FALSE(f.Tower(0).NotificationEnabled());
    // The sole affordable step is gone and the balance is 0, so the dot clears at every level:
    // step, tower and window.
    EXPECT_FALSE(f.window->HasNotification());

    // A step pays once even when its button is pressed twice before anything rebuilds it.
    int pressed = 0;
    UpgradeStatsButton& step = f.Upgrade(2);
    // The handler just counts and rebuilds nothing, so it must be the button itself that ignores
    // the second click, not an empty purse.
    step.OnUpgradePressed.Add([&pressed](std::vector<UpgradableStat>, int) { ++pressed; });
    step.InitAvailable({}, 1);
    step.Control()->Click();
    step.Control()->Click();
    EXPECT_EQ(pressed, 1);
}

TEST(TowerMenu, APurchaseKeepsTheDopamineWithinItsCeiling) {
    TowerMenuFixture f;
    f.SetDopamine(20000);
    f.Open();
    EXPECT_TRUE(f.Tower(0).NotificationEnabled());
    EXPECT_TRUE(f.Grade(0).NotificationEnabled());
    f.Upgrade(0).Control()->Click();
    // 20000 less 40 is 19960, which the purchase then holds to the ceiling of 9999.
    EXPECT_EQ(f.Progress().Currency.DopamineAmount(), 9999);
    // The following step is offered at once, on the rebuilt panel.
    EXPECT_TRUE(f.Upgrade(1).Control()->Interactable());
    f.Upgrade(1).Control()->Click();
    // Two levels in the reloaded save show that both purchases were written, the second made
    // through the button looked up again after the first.
    EXPECT_EQ(
        f.Reloaded()->TowersProgress.Progression().At(TowerID::SpamControl).GradeProgression()[0].CurrentGradeLevel(),
        2);
}

TEST(TowerMenu, StatCellsShowThePercentAndTheValueTintedOnlyWhenChanged) {
    UpgradableStat damage(StatName::Damage, 9.9f);
    damage.Prefix = "+";
    UpgradableStat crit(StatName::CritChance, 5);
    crit.Prefix = "+";
    EXPECT_EQ(GradeStatsContainerView::StatText(damage, 10),
              "+10.0% (<color=#08FAFF>" + damage.GetFormattedValue() + "</color>)");
    // The tint follows the percent, not the value: crit is 5 here, yet at 0 percent it stays
    // plain.
    EXPECT_EQ(GradeStatsContainerView::StatText(crit, 0), "+0.0% (" + crit.GetFormattedValue() + ")");

    TowerMenuFixture f;
    f.Open();
    auto& family = *f.data.towers[TowerID::SpamControl]->GradesStaticData()[0].PrefabStaticData();
    const auto defaults = family.DefaultTowerStats();
    EXPECT_EQ(f.TextAt("Panel/Content/Stats/StatNames/Name 0"), "Damage");
    // Column 2 is the third step and cell 0 the family's first stat. The expected text takes stat
    // and percent from the same indices, so a shifted column or row would show.
    EXPECT_EQ(
        f.TextAt("Panel/Content/Stats/Values 2/Cell 0"),
        GradeStatsContainerView::StatText(family.GetUpgradedStats(2)[0]->GetStat(), family.GetUpgradedPercent(2)[0]));
    // Cells past the family's stats stay off.
    for (size_t j = defaults.size(); j < 4; ++j)
        EXPECT_FALSE(
            ProfileFixture::At<Engine::Text>(f.W(), ("Panel/Content/Stats/Values 0/Cell " + std::to_string(j)).c_str())
                .Enabled());
}

// Text n is grade index n - 1's, as the level's description reads it; the first grade shows the tower's line alone.
TEST(TowerMenu, GradeTextsFollowTheirNumbersAndValues) {
    // The window is never opened: GradeText is called directly with the texts, the tower, the
    // grade index and its record.
    TowerMenuFixture f;
    // Returns a bare pointer that the loaded configuration keeps alive, so it is valid as long as
    // the fixture is.
    auto family = [&](TowerID id, int grade) {
        return f.data.towers[id]->GradesStaticData()[size_t(grade)].PrefabStaticData().get();
    };
    LocalizationService& texts = f.localization;
    // The cast gives null if the configuration holds another kind of record at this grade, so both
    // pointers are asserted before their values go into the expected texts.
    auto* totem = dynamic_cast<TotemStaticData*>(family(TowerID::Totem, 1));
    auto* donut = dynamic_cast<DonutStaticData*>(family(TowerID::Donate, 2));
    ASSERT_NE(totem, nullptr);
    ASSERT_NE(donut, nullptr);
    struct Case {
        TowerID tower;
        int grade;
        std::string expected;
    } cases[] = {
        {TowerID::SpamControl, 0, ""},
        {TowerID::SpamControl, 3, texts("TOWERS/SPAMCONTROL TEXT 4")},
        {TowerID::Fortuna, 0, ""},
        {TowerID::Fortuna, 2, texts("TOWERS/FORTUNA TEXT 3")},
        {TowerID::Totem, 1, texts("TOWERS/TOTEM TEXT 2", "X", fmt::format("{}", totem->BoostPercent()))},
        {TowerID::Donate, 2, texts("TOWERS/DONATE TEXT 3", "X", fmt::format("{}", donut->FarmAmount()))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeDescriptionContainerView::GradeText(texts, c.tower, c.grade, family(c.tower, c.grade)),
                  c.expected)
            << int(c.tower) << " grade " << c.grade;
    // The donut's texts speak of rating farmed, and so name its farm amount.
    EXPECT_NE(GradeDescriptionContainerView::GradeText(texts, TowerID::Donate, 2, donut)
                  .find(fmt::format("{}", donut->FarmAmount())),
              std::string::npos);
}

TEST(TowerMenu, TheWheelShowsNoStatsAndEachDamageKindItsIcon) {
    TowerMenuFixture f;
    // Four grades on every tower, so that each of the eight, the wheel included, can be picked.
    f.UnlockAll(4);
    f.Open();
    EXPECT_TRUE(f.W().Find("Panel/Content/Description/DamageType")->ActiveSelf());
    EXPECT_EQ(f.TextAt("Panel/Content/Description/DamageType/Tooltip/Label"), "Physical damage");
    f.PickTower(int(TowerID::Fortuna));
    EXPECT_FALSE(f.W().Find("Panel/Content/Stats/Buttons")->ActiveSelf());
    EXPECT_FALSE(f.W().Find("Panel/Content/Stats/GradesNames")->ActiveSelf());
    EXPECT_FALSE(ProfileFixture::At<Engine::Text>(f.W(), "Panel/Content/Stats/StatNames/Name 0").Enabled());
    EXPECT_FALSE(f.W().Find("Panel/Content/Description/DamageType")->ActiveSelf());
    EXPECT_EQ(f.TextAt("Panel/Content/Description/GradeText"), ""); // the first grade: the wheel's own line alone
    // Going from the wheel back to a tower that deals damage checks that the hidden parts are
    // shown again, not merely hidden once.
    f.PickTower(int(TowerID::Firewall));
    EXPECT_EQ(f.TextAt("Panel/Content/Description/DamageType/Tooltip/Label"), "Fire damage");
    EXPECT_TRUE(f.W().Find("Panel/Content/Stats/Buttons")->ActiveSelf());
    // Every grade of every tower shows a picture.
    for (int t = 0; t < 8; ++t) {
        f.PickTower(t);
        for (int g = 0; g < 4; ++g) {
            // Called directly instead of through the grade's button, so the loop needs no further
            // wait per grade. It covers indices 0 to 3, which every tower has.
            f.window->LoadGradeInfo(TowerID(t), g);
            EXPECT_TRUE(f.W().Find("Panel/Content/Description/Frame/Portrait")->ActiveSelf()) << t << " " << g;
        }
    }
}

TEST(TowerMenu, ReopeningStartsOnSpamControlsFirstGradeAndHidingTellsTheMap) {
    TowerMenuFixture f;
    f.UnlockAll(3);
    f.Open();
    f.PickTower(int(TowerID::Chameleon));
    f.PickGrade(2);
    int updates = 0;
    // Subscribed after the picks, so the count covers the hiding alone. It must read 1 straight
    // after DisableWindow, before the window has faded and gone inactive.
    f.window->OnNotificationUpdate().Add([&updates] { ++updates; });
    f.window->DisableWindow();
    EXPECT_EQ(updates, 1);
    f.world.Run(0.3f);
    EXPECT_FALSE(f.W().ActiveSelf());

    f.window->Enable();
    // Two frames are enough for the row, the name and the grade to be reset; the tower highlight
    // is checked after a further 0.3 s because it fades.
    f.world.Frames(2);
    EXPECT_EQ(f.Row().CurrentTowerID(), TowerID::SpamControl);
    EXPECT_FLOAT_EQ(f.Grade(0).Alpha(), 1);
    EXPECT_FLOAT_EQ(f.Grade(2).Alpha(), 0.5f);
    EXPECT_EQ(f.TextAt("Panel/Content/Description/Name"), "SPAM CONTROL");
    f.world.Run(0.3f);
    EXPECT_FLOAT_EQ(f.Tower(0).PaddingAlpha(), 1);
    EXPECT_FLOAT_EQ(f.Tower(4).PaddingAlpha(), 0);
}
