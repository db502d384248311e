/*
 * Drives the talent window through clicks on its own scene objects and checks the result in what
 * is shown, in the live progress and, for purchases and rollbacks, in the progress reloaded from
 * the store. A test usually earns stars first and then calls Open, because the window is built
 * from the progress as it stands. From there a press on a talent fills the plate, the plate's buy
 * button spends the stars, and the rollback panel gives them back. The doubles count the side
 * effects, so a click that acts twice shows up as a wrong number. The last test checks the
 * template and the talent config against each other instead of playing through a purchase.
 */
#include "../ProfileFixture.h"
#include "../StaticDataFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/ITalentService.h"
#include "ui/meta/MetaComponents.h"
#include "ui/meta/devtree/DevelopmentTreePanels.h"
#include "ui/meta/devtree/DevelopmentTreeWindow.h"
#include "ui/meta/devtree/TalentTrees.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <set>

using namespace Quillmoor;
using namespace Quillmoor::DevelopmentTree;

namespace {

// Rises once per purchase and not on a rollback: three purchases with two rollbacks between and
// after them leave it at 3.
struct CountingTalents : QuietTalents {
    int loads = 0;
    void LoadTalents() override { ++loads; }
};

// The rollback's counterpart to the load counter: it rises when the player confirms with Yes, not
// when the question is merely opened or refused.
struct CleaningData : StaticDataFixture {
    int cleanUps = 0;
    void TowersDataCleanUp() override { ++cleanUps; }
};

struct UpgradeSound : RecordingSound {
    int upgrades = 0;
    void PlayUpgradingSound() override { ++upgrades; }
};

/// The back key's stack of window actions.
struct StackedBack : BackKey {
    // Actions are pushed and never popped, so the size tells how often the window registered
    // itself, and back() is the newest registration.
    std::vector<std::function<void()>> stack;
    void AddActionToStack(std::function<void()> action, Engine::SceneObject&) override {
        stack.push_back(std::move(action));
    }
};

/// The tree as the map makes it: copied from its template under the interface root, hidden, built, then shown.
struct Tree : ::testing::Test {
    ProfileFixture f;
    CleaningData data;
    CountingTalents talents;
    QuietNotifications notifications;
    UpgradeSound upgradeSound;
    StackedBack backKey;
    Engine::SceneObject* object = nullptr;
    DevelopmentTreeWindow* window = nullptr;

    // Components are registered and the doubles bound before any test calls Open, because the
    // factory builds the window from its template through this container.
    void SetUp() override {
        RegisterDevelopmentTreeComponents();
        f.container.Bind<IStaticDataService>().FromInstance(data);
        f.container.Bind<ITalentService>().FromInstance(talents);
        f.container.Bind<INotificationService>().FromInstance(notifications);
    }

    // Hands the stars out level by level from level 1, at most three each. Four stars become 3 on
    // level 1 and 1 on level 2; 36 fill twelve levels. Zero touches no level.
    void EarnStars(int stars) {
        for (int level = 1; stars > 0; ++level, stars -= 3)
            f.progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID(level), std::min(stars, 3));
    }

    // Keeps the order the window is used in: hidden first, then its services, then InitWindow, and
    // Enable last to show it. A test may call it again after destroying the old object; object and
    // window then point at the new copy, and references taken from the old one must not be used.
    void Open() {
        object = f.factory.Instantiate(*Engine::Template::Load("windows/DevelopmentTree"), f.root);
        object->SetActive(false);
        window = object->GetComponent<DevelopmentTreeWindow>();
        window->Construct(f.localization, upgradeSound, backKey); // doubles that count upgrades and keep the back key
        window->InitWindow();
        window->Enable();
        f.world.Frames(2);
    }

    // Paths are relative to the window's root object, so the same path works in a second window
    // opened later.
    template <class C>
    C& At(const std::string& path) {
        return ProfileFixture::At<C>(*object, path.c_str());
    }
    TalentTreesContainerView& Trees() { return At<TalentTreesContainerView>("Panel/Trees"); }
    // Pages count from 0, and the name is that of the scene object, spelled like the talent's
    // TalentID.
    TalentButton& Talent(int page, const char* name) {
        return At<TalentButton>("Panel/Trees/Page " + std::to_string(page) + "/Buttons/" + name);
    }
    Engine::Button& Buy() { return At<Engine::Button>("Panel/Plate/BuyTalent"); }
    Engine::Button& Rollback() { return At<Engine::Button>("Panel/RollbackTalents"); }
    bool PlateShown() { return object->Find("Panel/Plate")->ActiveSelf(); }
    void Press(int page, const char* name) {
        At<Engine::Button>(std::string("Panel/Trees/Page ") + std::to_string(page) + "/Buttons/" + name).Click();
    }
    void Tab(int page) { At<Engine::Button>("Panel/Tabs/Layout/TreeTab" + std::to_string(page)).Click(); }
    // Buys as a player does, by selecting the talent and then pressing the plate's button. The
    // page must be the one shown, so callers use Tab first for any page but 0. The ASSERT leaves
    // only this helper: the calling test goes on, with the failure already recorded under the
    // talent's name.
    void BuyTalent(int page, const char* name) {
        Press(page, name);
        ASSERT_TRUE(Buy().IsInteractable()) << name;
        Buy().Click();
    }
    bool TabDot(int page) {
        return At<TreeButton>("Panel/Tabs/Layout/TreeTab" + std::to_string(page)).NotificationEnabled();
    }
    // Reads the label rather than the progress, so a purchase that is recorded but not redrawn
    // fails. A label that does not start with a number makes stoi throw.
    int StarsShown() { return std::stoi(At<Engine::Text>("Panel/Stars/Count").GetText()); }
};

TEST_F(Tree, AFreshProgressOpensOnlyTheRootOfEveryPage) {
    EarnStars(3);
    Open();
    // The index is the page number and also the TreeID value, so the order here must follow the
    // enum.
    const char* roots[] = {"BROAD_COVERAGE", "DOUBLE_FILTRATION", "BIG_UPDATE", "LOOSE_CONNECTION"};
    for (int page = 0; page < 4; ++page) {
        TalentTree& tree = *Trees().Trees().at(size_t(page));
        EXPECT_EQ(tree.ID(), TreeID(page));
        for (const auto& button : tree.Buttons()) {
            const bool root = button->Owner().Name() == roots[page];
            EXPECT_EQ(button->TalentStatus(), root ? TalentStatus::Available : TalentStatus::NotAvailable)
                << button->Owner().Path();
            // With three stars each root is affordable, so here the dot and the Available status
            // coincide. They part once the stars run short.
            EXPECT_EQ(button->NotificationEnabled(), root) << button->Owner().Path();
        }
        EXPECT_TRUE(TabDot(page));
    }
    EXPECT_TRUE(window->HasNotification());
    object->SetActive(false); // the map asks while the window is hidden
    EXPECT_TRUE(window->HasNotification());
    object->SetActive(true);
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_TRUE(object->Find("Panel/Trees/Page 0")->ActiveSelf());
    EXPECT_FALSE(object->Find("Panel/Trees/Page 1")->ActiveSelf());
    EXPECT_FALSE(PlateShown());
}

// Thirty stars are far more than the talent costs, so only its missing opener can keep the buy
// button off.
TEST_F(Tree, ALockedTalentLooksLockedAndItsPlateSellsNothing) {
    EarnStars(30);
    Open();
    TalentButton& locked = Talent(0, "FIRE_EYE");
    auto& padding = At<Engine::Image>("Panel/Trees/Page 0/Buttons/FIRE_EYE");
    auto& icon = At<Engine::Image>("Panel/Trees/Page 0/Buttons/FIRE_EYE/Icon");
    // White is the untinted colour; a locked talent must be drawn with some other tint.
    EXPECT_NE(padding.Color(), glm::vec4(1));
    EXPECT_EQ(icon.GetSprite(), Engine::Assets::Load<Engine::Sprite>("sprites/talents/fire_eye_locked"));
    EXPECT_FALSE(object->Find("Panel/Trees/Page 0/Lines/FIRE_EYE/Available")->ActiveSelf());

    Press(0, "FIRE_EYE");
    ASSERT_TRUE(PlateShown());
    EXPECT_FALSE(Buy().IsInteractable());
    // The button of a locked talent stays untinted although it cannot be pressed. The tint is kept
    // for a purchased one, so the two cases can be told apart.
    EXPECT_EQ(Buy().Owner().GetComponent<Engine::Image>()->Color(), glm::vec4(1));
    EXPECT_EQ(At<Engine::Text>("Panel/Plate/Name").GetText(), f.texts.Get("DEVELOPMENT TREE/TALENT 2"));
    EXPECT_EQ(At<Engine::Text>("Panel/Plate/Description").GetText(), f.texts.Get("DEVELOPMENT TREE/TALENT 2 TEXT"));
    EXPECT_EQ(At<Engine::Text>("Panel/Plate/Price/Value").GetText(), std::to_string(locked.TalentCost()));
    EXPECT_TRUE(object->Find("Panel/Trees/Page 0/Buttons/FIRE_EYE/Selected")->ActiveSelf());

    Tab(2); // another page: the plate goes, and the new page shows nothing selected
    EXPECT_FALSE(PlateShown());
    EXPECT_FALSE(object->Find("Panel/Trees/Page 0")->ActiveSelf());
    EXPECT_TRUE(object->Find("Panel/Trees/Page 2")->ActiveSelf());
    EXPECT_EQ(Trees().CurrentTreeID(), TreeID::ModeratorsHalt);
}

// The boundary case: 2 stars against a cost of 2. A comparison that asked for more stars than the
// cost would refuse this purchase.
TEST_F(Tree, BuyingWithExactlyTheStarsLeftSpendsThemAllAndIsSaved) {
    EarnStars(2);
    Open();
    // Stops the test if the root's cost changes, since the checks below rely on nothing being left
    // over.
    ASSERT_EQ(Talent(0, "BROAD_COVERAGE").TalentCost(), 2);
    EXPECT_FALSE(Rollback().IsInteractable());
    // With nothing bought there is nothing to return, so the button is both disabled and half
    // transparent; one purchase undoes both.
    EXPECT_FLOAT_EQ(Rollback().Owner().GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);

    BuyTalent(0, "BROAD_COVERAGE");
    EXPECT_EQ(StarsShown(), 0);
    EXPECT_EQ(Talent(0, "BROAD_COVERAGE").TalentStatus(), TalentStatus::Purchased);
    EXPECT_FALSE(Buy().IsInteractable());
    // The tint is written as bytes and divided by 255 because colour components run from 0 to 1.
    EXPECT_EQ(Buy().Owner().GetComponent<Engine::Image>()->Color(), glm::vec4(0xFC, 0x68, 0xB2, 0xFF) / 255.0f);
    EXPECT_EQ(At<Engine::Text>("Panel/Plate/BuyTalent/Label").GetText(), f.texts.Get("DEVELOPMENT TREE/PURCHASED"));
    EXPECT_TRUE(object->Find("Panel/Trees/Page 0/Lines/FIRE_EYE/Available")->ActiveSelf());
    // Every talent now open or still at its root is out of reach: no dot anywhere.
    EXPECT_EQ(Talent(0, "FIRE_EYE").TalentStatus(), TalentStatus::Available);
    // FIRE_EYE is open by now, but with 0 stars left nothing can be bought, and the window's own
    // flag must follow the tabs.
    EXPECT_FALSE(window->HasNotification());
    for (int page = 0; page < 4; ++page)
        EXPECT_FALSE(TabDot(page));
    EXPECT_TRUE(Rollback().IsInteractable());
    EXPECT_FLOAT_EQ(Rollback().Owner().GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);

    EXPECT_EQ(talents.loads, 1);
    EXPECT_EQ(upgradeSound.upgrades, 1);
    // A reloaded progress is checked, so a purchase that changed only the live one would fail
    // here.
    auto saved = f.Reloaded();
    EXPECT_EQ(saved->TalentsProgress.StarsSpent(), 2);
    EXPECT_EQ(saved->TalentsProgress.GetTalentStatus(TreeID::SpamChameleon, TalentID::BROAD_COVERAGE),
              TalentStatus::Purchased);
}

TEST_F(Tree, AnAvailableTalentBeyondTheStarsLeftHasNoDot) {
    EarnStars(4); // the root costs 2, leaving 2 for the two talents at 3
    Open();
    BuyTalent(0, "BROAD_COVERAGE");
    // The status follows the links alone, while the dot also needs the price to be covered: 2
    // stars left against 3 gives Available without a dot.
    EXPECT_EQ(Talent(0, "FIRE_EYE").TalentStatus(), TalentStatus::Available);
    EXPECT_FALSE(Talent(0, "FIRE_EYE").NotificationEnabled());
    EXPECT_FALSE(Talent(0, "INTERFERENCE_ON_THE_LINE").NotificationEnabled());
    EXPECT_FALSE(TabDot(0));
    EXPECT_TRUE(TabDot(1)); // its root costs 2
    // One tab with a dot is enough for the whole window to report news.
    EXPECT_TRUE(window->HasNotification());
    Press(0, "FIRE_EYE");
    EXPECT_FALSE(Buy().IsInteractable());
}

// Guards against a purchase being filed under the first tree whatever page is open. The same
// talent is therefore looked up in both trees, and only the one shown may hold it.
TEST_F(Tree, APurchaseOnAnotherPageIsSavedInThatTree) {
    EarnStars(9);
    Open();
    Tab(2);
    BuyTalent(2, "BIG_UPDATE");
    const auto& talentsProgress = f.progress.Progress().TalentsProgress;
    EXPECT_EQ(talentsProgress.GetTalentStatus(TreeID::ModeratorsHalt, TalentID::BIG_UPDATE), TalentStatus::Purchased);
    EXPECT_EQ(talentsProgress.GetTalentStatus(TreeID::SpamChameleon, TalentID::BIG_UPDATE), TalentStatus::NotAvailable);
    EXPECT_EQ(Trees().CurrentTreeID(), TreeID::ModeratorsHalt); // the rebuild keeps the page
    EXPECT_EQ(Talent(2, "PROTEIN_SHAKE").TalentStatus(), TalentStatus::Available);
}

TEST_F(Tree, LinksAndTheAlternativeHoldAfterARebuildFromTheSave) {
    EarnStars(36);
    Open();
    Tab(1);
    BuyTalent(1, "DOUBLE_FILTRATION");
    BuyTalent(1, "LOYALTY_PROGRAM");
    BuyTalent(1, "STUNNING_SUCCESS");
    // Run against two windows. It captures by reference, and Talent reads the object member at the
    // time of the call, so the second run looks at the rebuilt window. With 27 stars left, the
    // talents that must stay closed are not closed for want of stars.
    auto check = [&](const char* when) {
        EXPECT_EQ(Talent(1, "STUNNING_SUCCESS").TalentStatus(), TalentStatus::Purchased) << when;
        EXPECT_EQ(Talent(1, "COLLECTIVE_RESPONSIBILITY").TalentStatus(), TalentStatus::Available) << when;
        EXPECT_EQ(Talent(1, "BREATHE_FIRE").TalentStatus(), TalentStatus::NotAvailable) << when;
        EXPECT_EQ(Talent(1, "FLOOR_IS_LAVA").TalentStatus(), TalentStatus::NotAvailable) << when;
        EXPECT_TRUE(object->Find("Panel/Trees/Page 1/Lines/STUNNING_SUCCESS/Purchased")->ActiveSelf()) << when;
        EXPECT_FALSE(object->Find("Panel/Trees/Page 1/Lines/BREATHE_FIRE/Available")->ActiveSelf()) << when;
    };
    check("after buying");
    EXPECT_EQ(StarsShown(), 36 - 2 - 3 - 4);

    // Puts the reloaded progress in place of the live one, so the next window can know about the
    // purchases only through the save.
    f.progress.SetProgress(f.Reloaded());
    // Destroyed at once, so the old copy is gone from the interface root before Open makes another
    // and overwrites the pointer.
    f.world.DestroyImmediate(object);
    Open();
    check("in a window built from the save");
    EXPECT_EQ(StarsShown(), 36 - 2 - 3 - 4);
}

// The two talents cost 2 and 3, so 5 of the 12 stars are spent before the rollback.
TEST_F(Tree, TheRollbackReturnsEveryStarAndKeepsThePage) {
    EarnStars(12);
    Open();
    Tab(3);
    BuyTalent(3, "LOOSE_CONNECTION");
    BuyTalent(3, "FAST_CHARGING");
    Rollback().Click();
    ASSERT_TRUE(object->Find("Rollback")->ActiveSelf());
    EXPECT_EQ(At<Engine::Text>("Rollback/Panel/Question").GetText(), f.texts.Get("DEVELOPMENT TREE/SURE?"));
    // No closes the question and must leave the 5 spent stars alone.
    At<Engine::Button>("Rollback/Panel/RollbackNo").Click();
    EXPECT_FALSE(object->Find("Rollback")->ActiveSelf());
    EXPECT_EQ(f.progress.Progress().TalentsProgress.StarsSpent(), 5);

    Rollback().Click();
    At<Engine::Button>("Rollback/Panel/RollbackYes").Click();
    EXPECT_FALSE(object->Find("Rollback")->ActiveSelf());
    EXPECT_EQ(data.cleanUps, 1);
    EXPECT_EQ(f.Reloaded()->TalentsProgress.StarsSpent(), 0);
    EXPECT_EQ(StarsShown(), 12);
    EXPECT_EQ(Trees().CurrentTreeID(), TreeID::Abilities);
    EXPECT_TRUE(object->Find("Panel/Trees/Page 3")->ActiveSelf());
    EXPECT_FALSE(PlateShown());
    EXPECT_EQ(Talent(3, "LOOSE_CONNECTION").TalentStatus(), TalentStatus::Available);
    // With the root unpurchased again, what it had opened closes too; going back to Available
    // would let a player skip the root.
    for (const char* name : {"FAST_CHARGING", "BACKUP_SERVER", "POWERFUL_ALGORITHM"})
        EXPECT_EQ(Talent(3, name).TalentStatus(), TalentStatus::NotAvailable) << name;
    EXPECT_FALSE(Rollback().IsInteractable());
}

// Three purchases and a rollback come before the counting. A handler added again on each of those
// changes, without the old one being removed, would make one click count several times.
TEST_F(Tree, EveryPressActsOnceAfterManyRebuilds) {
    EarnStars(36);
    Open();
    BuyTalent(0, "BROAD_COVERAGE");
    BuyTalent(0, "FIRE_EYE");
    Rollback().Click();
    At<Engine::Button>("Rollback/Panel/RollbackYes").Click();
    BuyTalent(0, "BROAD_COVERAGE");

    int presses = 0, tabs = 0, rollbacks = 0;
    // The counters are attached only now, so the setup clicks above are not in their numbers.
    Trees().OnTalentPressed.Add([&](TalentID, TalentStatus, int) { ++presses; });
    At<TreeButtonsContainerView>("Panel/Tabs").OnTreeButtonPressed.Add([&](TreeID) { ++tabs; });
    At<RollbackContainerView>("Rollback").OnTalentsRollback.Add([&] { ++rollbacks; });
    for (int i = 0; i < 3; ++i)
        Press(0, "INTERFERENCE_ON_THE_LINE");
    Tab(1);
    Rollback().Click();
    At<Engine::Button>("Rollback/Panel/RollbackYes").Click();
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(rollbacks, 1);
    // These two count from the start of the test: two confirmed rollbacks and three purchases.
    EXPECT_EQ(data.cleanUps, 2);
    EXPECT_EQ(talents.loads, 3);
}

// The second click lands before a frame has run and the third after one. Neither may pay again, so
// 2 of the 6 stars are spent and 4 remain.
TEST_F(Tree, TwoTapsOnThePlateInOneFramePayOnce) {
    EarnStars(6);
    Open();
    Press(0, "BROAD_COVERAGE");
    Buy().Click();
    Buy().Click();
    f.world.Frames(1);
    Buy().Click();
    EXPECT_EQ(f.progress.Progress().TalentsProgress.StarsSpent(), 2);
    EXPECT_EQ(talents.loads, 1);
    EXPECT_EQ(StarsShown(), 4);
    // Nor can a call that skips the plate buy the same talent twice, or one the stars left do not cover.
    window->PurchaseNewTalent(TalentID::BROAD_COVERAGE, 2);
    // The price passed in is 5, one more than the 4 stars left, so the call is refused although
    // the talent itself is open.
    window->PurchaseNewTalent(TalentID::FIRE_EYE, 5);
    EXPECT_EQ(f.progress.Progress().TalentsProgress.StarsSpent(), 2);
}

TEST_F(Tree, TheCloseButtonAndTheBackKeyFadeItOutAndTellTheMap) {
    EarnStars(3);
    Open();
    int updates = 0;
    window->OnNotificationUpdate().Add([&] { ++updates; });
    At<Engine::Button>("Panel/CloseTree").Click();
    // The update is raised by the click itself, while the window is still visible; it goes
    // inactive only after the fade.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(object->ActiveSelf());
    f.world.Run(0.3f);
    EXPECT_FALSE(object->ActiveSelf());

    window->Enable();
    f.world.Frames(1);
    // Each Enable registers one action. The first is still there because the double never pops, so
    // the second is the one to run.
    ASSERT_EQ(backKey.stack.size(), 2u);
    backKey.stack.back()();
    f.world.Run(0.3f);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(updates, 2);
}

} // namespace

namespace {

// Needs no stars, as it reads only what the template and the config hold. IDs and costs are
// gathered over all pages, while the order is checked within each page.
TEST_F(Tree, ThePagesHoldEveryTalentOnceInAnOrderThatRebuildsAndTheStarsCannotBuyThemAll) {
    Open();
    std::set<TalentID> seen;
    int total = 0;
    for (const auto& tree : Trees().Trees()) {
        std::set<const TalentButton*> before;
        for (const auto& button : tree->Buttons()) {
            // insert reports false for an ID already present, so a talent placed twice is caught,
            // even on two different pages.
            EXPECT_TRUE(seen.insert(button->TalentID()).second) << button->Owner().Path();
            total += button->TalentCost();
            for (const auto& related : button->RelatedTalents()) {
                ASSERT_TRUE(related) << button->Owner().Path();
                // A button joins the set only after its own checks. Finding a related talent there
                // means it was listed ahead of the one that opens it.
                EXPECT_FALSE(before.count(related.Get())) << related->Owner().Path() << " comes before its opener";
            }
            // Alternatives must point at each other; a one-sided link would close one talent but
            // not the other.
            if (auto alternative = button->AlternativeTalent())
                EXPECT_EQ(alternative->AlternativeTalent().Get(), button.Get()) << button->Owner().Path();
            before.insert(button.Get());
        }
    }
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_GT(total, 36);

    // Each talent is configured with a record of the kind its readers ask for.
    RegisterStaticDataRecords();
    const auto root = nlohmann::json::parse(*Engine::Assets::ReadText("config/GameStaticData.json"));
    std::map<TalentID, std::shared_ptr<TalentStaticData>> records;
    // The cast gives null for a record of the wrong kind, yet the ID still takes its place in the
    // map. The size check therefore catches missing or repeated IDs, and the loop after it catches
    // wrong kinds.
    for (const auto& talent : root.at("_talents"))
        records[TalentID(talent.at("TalentID").get<int>())] = std::dynamic_pointer_cast<TalentStaticData>(
            StaticRecords::Load(talent.at("TalentStaticData").get<std::string>()));
    EXPECT_EQ(records.size(), 19u);
    for (TalentID id : seen)
        EXPECT_TRUE(records[id]) << int(id);
    // Comparisons with NaN are false, so a record that is missing or not of the single-value kind
    // fails each check below, whichever way it compares.
    auto value = [&](TalentID id) {
        auto record = std::dynamic_pointer_cast<SingleValueTalentData>(records[id]);
        return record ? record->TalentValue : std::numeric_limits<float>::quiet_NaN();
    };
    EXPECT_LT(value(TalentID::LOOSE_CONNECTION), 0); // a lower speed ratio slows more
    EXPECT_GT(value(TalentID::FAST_CHARGING), -1);   // a shorter cooldown, never none
    EXPECT_LT(value(TalentID::FAST_CHARGING), 0);
    EXPECT_GT(value(TalentID::BACKUP_SERVER), 0);
    EXPECT_GT(value(TalentID::POWERFUL_ALGORITHM), 0);
}

} // namespace
