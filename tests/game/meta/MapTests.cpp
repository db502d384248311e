/*
 * Checks the map screen by setting up a player's progress, loading the map, then reading sprites,
 * captions, arrows and buttons by their scene paths. A test changes progress, static data and
 * registered windows before Load, since the screen takes its first state from them there. After
 * that it clicks buttons, moves the scrolled content or raises events, and runs the world for a
 * few frames or seconds so that snapping and fading can advance. The last checks follow the
 * windows that the map itself opens: the finale, the rate prompt and the settings.
 */
#include "MapFixture.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/meta/PopUps.h"
#include "ui/meta/map/CurrencyContainerView.h"
#include "ui/meta/map/LevelButton.h"
#include "ui/meta/map/LevelsContainerView.h"
#include "ui/meta/map/MetaWindowButton.h"
#include "ui/windows/NotificationDot.h"

#include <fmt/format.h>

using namespace Quillmoor;

namespace {

// The strip that scrolls. The level objects hang under it, and its anchored x is the scroll
// position that the snapping tests read and write.
const std::string Content = "Canvas/Scroll/Content";

// The number counts from 1 and is not padded: 3 gives Canvas/Scroll/Content/Level3.
std::string LevelPath(int n) {
    return fmt::format("{}/Level{}", Content, n);
}

// The sprite is tested first, so an image that has none can be asked too without dereferencing
// null.
std::string SpriteOf(Engine::Image& image) {
    return image.GetSprite() ? image.GetSprite()->name : "";
}

// Counts by sprite name, adding each comparison as 0 or 1, so a renamed star sprite would make
// every level read as having no stars.
int FullStars(LevelButton& button) {
    int full = 0;
    for (auto& star : button.Stars())
        full += SpriteOf(*star) == "sprites/icons/star";
    return full;
}

// The helpers look their object up at each call and keep nothing, which is why a MapScreen can be
// made and given its progress before Load.
struct MapScreen : MapFixture {
    LevelsContainerView& Levels() { return Get<LevelsContainerView>("Canvas/Scroll"); }
    ScrollSnapLogic& Snap() { return Levels().SnapLogic(); }
    LevelButton& Level(int n) { return Get<LevelButton>(LevelPath(n)); }
    std::string Caption() { return Get<Engine::Text>("Canvas/TopBar/DayTime").GetText(); }
    float CaptionAlpha() { return Get<Engine::Text>("Canvas/TopBar/DayTime").Color().a; }
    float ContentX() { return Get<Engine::RectTransform>(Content).AnchoredPosition().x; }
    // Moves the content directly, with no pointer events. A negative distance goes towards later
    // hours, and the snap logic answers in the frames that follow, so a caller has to run the
    // world before checking.
    void Swipe(float by) {
        auto& content = Get<Engine::RectTransform>(Content);
        content.SetAnchoredPosition(content.AnchoredPosition() + glm::vec2(by, 0));
    }
    bool Interactable(const char* path) { return Get<Engine::Button>(path).Interactable(); }
    MetaWindowButton& Meta(const char* name) {
        return Get<MetaWindowButton>(fmt::format("Canvas/MetaButtons/{}Button", name));
    }
};

} // namespace

TEST(Map, AFreshPlayerSeesTheMorningWithTheFirstLevelOpenAndEverythingElseLocked) {
    MapScreen map;
    map.Load();
    // The count is asserted because the loops below address levels 1 to 12 by path.
    ASSERT_EQ(map.Levels().LevelButtonCount(), 12);
    EXPECT_TRUE(map.Level(1).Interactable());
    EXPECT_EQ(SpriteOf(map.Get<Engine::Image>(LevelPath(1))), "sprites/map/pin_next");
    for (int n = 2; n <= 12; ++n) {
        EXPECT_FALSE(map.Level(n).Interactable()) << n;
        EXPECT_EQ(SpriteOf(map.Get<Engine::Image>(LevelPath(n))), "sprites/map/pin") << n;
    }
    // Names and hours along the day, ids from 1.
    const char* hours[] = {"08:00", "09:00", "10:00", "11:00", "12:00", "13:00",
                           "14:00", "15:00", "16:00", "17:00", "18:00", "19:00"};
    // Levels count from 1 and the array from 0, so level 5 is compared with hours[4], which is
    // 12:00.
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(map.Get<Engine::Text>(LevelPath(n) + "/Time").GetText(), hours[n - 1]);
        EXPECT_EQ(map.Get<Engine::Text>(LevelPath(n) + "/Name").GetText(),
                  map.localization(fmt::format("MAP MENU/LEVEL {}", n)));
        EXPECT_EQ(map.Level(n).GetLevelID(), LevelID(n));
        EXPECT_EQ(FullStars(map.Level(n)), 0);
    }
    // The total is twelve levels at three stars each, 36.
    EXPECT_EQ(map.Get<Engine::Text>("Canvas/Currency/Stars").GetText(), "0/36");
    EXPECT_EQ(map.Get<Engine::Text>("Canvas/Currency/Dopamine").GetText(), "0");
    EXPECT_EQ(map.Snap().SegmentIndex(), 0);
    EXPECT_EQ(map.Caption(), map.localization("MAP MENU/MORNING"));
    EXPECT_FALSE(map.Interactable("Canvas/LeftArrow"));
    EXPECT_TRUE(map.Interactable("Canvas/RightArrow"));

    // Every meta button is grey and says from which level it opens.
    for (auto [name, level] :
         {std::pair{"TowerMenu", 2}, {"Chat", 2}, {"Bestiary", 2}, {"Achievements", 2}, {"DevelopmentTree", 3}}) {
        auto& button = map.Meta(name);
        EXPECT_EQ(button.Owner().GetComponent<Engine::Image>()->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1)) << name;
        // An assertion, since the next lines go through the pop-up to its owner.
        ASSERT_TRUE(button.PopUp()) << name;
        EXPECT_TRUE(button.PopUp()->Owner().ActiveSelf());
        // The words and the number are joined with a space, so the development tree's tooltip ends
        // in " 3" and the other four in " 2".
        EXPECT_EQ(map.Get<Engine::Text>(button.PopUp()->Owner().Path() + "/Tooltip/Text").GetText(),
                  map.localization("MAP MENU/LEVEL POP UP") + fmt::format(" {}", level));
        EXPECT_FALSE(button.NotificationEnabled());
    }
}

TEST(Map, WonLevelsShowTheirStarsAndTheNextOneIsOpen) {
    MapScreen map;
    // Stars are listed from level 1 on: three for level 1 and one for level 2, which makes level 3
    // the next.
    map.Won({3, 1});
    map.Load();
    EXPECT_TRUE(map.Level(1).Interactable());
    EXPECT_TRUE(map.Level(2).Interactable());
    EXPECT_EQ(FullStars(map.Level(1)), 3);
    EXPECT_EQ(FullStars(map.Level(2)), 1);
    // A won level goes back to the plain pin though it stays open. Only the sprite sets it apart
    // from the next level, because both can be pressed.
    EXPECT_EQ(SpriteOf(map.Get<Engine::Image>(LevelPath(2))), "sprites/map/pin");
    EXPECT_TRUE(map.Level(3).Interactable());
    EXPECT_EQ(SpriteOf(map.Get<Engine::Image>(LevelPath(3))), "sprites/map/pin_next");
    EXPECT_FALSE(map.Level(4).Interactable());
    EXPECT_EQ(map.Get<Engine::Text>("Canvas/Currency/Stars").GetText(), "4/36");

    // The bar follows dopamine while the map is shown.
    map.progress.Progress().Currency.IncreaseDopamine(250);
    // Raising the amount and announcing it are separate calls, and the bar is read only after the
    // announcement.
    map.progress.Progress().Currency.NotifyDopamineAmountChanged();
    EXPECT_EQ(map.Get<Engine::Text>("Canvas/Currency/Dopamine").GetText(), "250");

    // A level button opens the briefing of its level.
    map.Get<Engine::Button>(LevelPath(2)).Click();
    map.Get<Engine::Button>(LevelPath(3)).Click();
    // The whole list is compared, so a click that opened two briefings, or the wrong one, would
    // fail too.
    EXPECT_EQ(map.windows.briefings, (std::vector<LevelID>{LevelID::Level_2, LevelID::Level_3}));
}

// The next level of the day is shut while the build has no record for it: its briefing could not be filled.
TEST(Map, ALevelWithoutItsRecordStaysShut) {
    MapScreen map;
    map.Won({2, 3});
    // The gaps cover a level already won, the one that would be next, and one beyond it. Level 1
    // keeps its record and shows that the rest of the map still opens.
    map.staticData.missingLevels = {"Level_2", "Level_3", "Level_4"};
    map.Load();
    EXPECT_TRUE(map.Level(1).Interactable());
    EXPECT_FALSE(map.Level(2).Interactable());
    EXPECT_EQ(FullStars(map.Level(2)), 3); // won before: it keeps its stars
    EXPECT_FALSE(map.Level(3).Interactable());
    EXPECT_NE(SpriteOf(map.Get<Engine::Image>(LevelPath(3))), "sprites/map/pin_next"); // not offered as next
}

TEST(Map, OpensOnThePartOfTheDayThatTheWinsHaveReached) {
    // Each part of the day holds three levels, so the part is the wins divided by three, held at
    // 3. Five wins give 1, six give 2, and twelve would give 4 but stay at 3. The pairs sit on
    // both sides of each boundary.
    for (auto [won, segment] : {std::pair{2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {12, 3}}) {
        SCOPED_TRACE(won);
        // A new screen for each row, so that wins do not pile up from one row to the next.
        MapScreen map;
        for (int n = 1; n <= won; ++n)
            map.progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID(n), 2);
        map.Load();
        EXPECT_EQ(map.Snap().SegmentIndex(), segment);
        // One part is 1500 wide: with six wins the part is 2 and the content rests at -3000.
        EXPECT_FLOAT_EQ(map.ContentX(), -1500.0f * float(segment)); // the day runs to the left
        EXPECT_EQ(map.Interactable("Canvas/LeftArrow"), segment != 0);
        EXPECT_EQ(map.Interactable("Canvas/RightArrow"), segment != 3);
    }
}

TEST(Map, ASwipeFarEnoughMovesOnePartAndAShortOneSpringsBack) {
    MapScreen map;
    map.Load();
    // A short swipe left springs back to the morning.
    map.Swipe(-200);
    // A second is enough for the spring to finish, so the position can be compared with 0 and not
    // with a value on its way.
    map.world.Run(1);
    EXPECT_EQ(map.Snap().SegmentIndex(), 0);
    EXPECT_FLOAT_EQ(map.ContentX(), 0);

    // Far enough left: on to noon, settled exactly, the caption faded out and in with its new words.
    map.Swipe(-400);
    // Only two frames: the index has already moved on while the caption is still fading. A longer
    // run here would find the alpha back at 1.
    map.world.Frames(2);
    EXPECT_EQ(map.Snap().SegmentIndex(), 1);
    EXPECT_LT(map.CaptionAlpha(), 1);
    map.world.Run(1.5f);
    EXPECT_FLOAT_EQ(map.ContentX(), -1500);
    EXPECT_EQ(map.Caption(), map.localization("MAP MENU/SUSPICIONS"));
    EXPECT_FLOAT_EQ(map.CaptionAlpha(), 1);
    EXPECT_TRUE(map.Interactable("Canvas/LeftArrow"));

    // Far enough right: back to the morning.
    map.Swipe(350);
    // The content stood at -1500, so the swipe leaves it at -1150 and the snap takes it on to 0.
    // Together with the 200 above, which was too short, this brackets the distance that counts as
    // far enough.
    map.world.Run(1.5f);
    EXPECT_EQ(map.Snap().SegmentIndex(), 0);
    EXPECT_FLOAT_EQ(map.ContentX(), 0);
    EXPECT_EQ(map.Caption(), map.localization("MAP MENU/MORNING"));

    // The arrows step one part each.
    map.Get<Engine::Button>("Canvas/RightArrow").Click();
    // The second click comes with no frame in between, while the first step has not settled. Both
    // must count, taking the index from 0 to 2 and the content to -3000.
    map.Get<Engine::Button>("Canvas/RightArrow").Click();
    map.world.Run(1.5f);
    EXPECT_EQ(map.Snap().SegmentIndex(), 2);
    EXPECT_FLOAT_EQ(map.ContentX(), -3000);
    EXPECT_EQ(map.Caption(), map.localization("MAP MENU/PLANS"));
    map.Get<Engine::Button>("Canvas/LeftArrow").Click();
    map.world.Run(1.5f);
    EXPECT_EQ(map.Snap().SegmentIndex(), 1);
}

TEST(Map, PastTheNightTheDayStaysAtTheDateAndItsCaptionFadesAgain) {
    MapScreen map;
    for (int n = 1; n <= 9; ++n)
        map.progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID(n), 3);
    map.Load();
    // Nine wins open the last part, 9 / 3 = 3. The rest of the test means nothing from any other
    // start.
    ASSERT_EQ(map.Snap().SegmentIndex(), 3);
    EXPECT_EQ(map.Caption(), map.localization("MAP MENU/DATE"));
    // From -4500 this pulls the content to -4900, past the last part. The index has nowhere
    // further to go, so the content has to come back.
    map.Swipe(-400);
    map.world.Frames(2);
    EXPECT_EQ(map.Snap().SegmentIndex(), 3);
    EXPECT_LT(map.CaptionAlpha(), 1); // the caption answered the swipe
    map.world.Run(1.5f);
    EXPECT_FLOAT_EQ(map.ContentX(), -4500);
    EXPECT_EQ(map.Caption(), map.localization("MAP MENU/DATE"));
    EXPECT_FLOAT_EQ(map.CaptionAlpha(), 1);
    EXPECT_FALSE(map.Interactable("Canvas/RightArrow"));
}

TEST(Map, UnlockedMetaButtonsShowTheirWindowAndFollowItsDot) {
    MapScreen map;
    map.Won({3, 2});
    // Windows are registered before Load, so that the buttons find them, and the dot already due,
    // when the map is built.
    auto& towerMenu = map.Register(WindowID::TowerMenu);
    towerMenu.news = true;
    auto& chat = map.Register(WindowID::Chat);
    map.Load();

    auto& towerButton = map.Meta("TowerMenu");
    EXPECT_FALSE(towerButton.PopUp());
    EXPECT_EQ(map.world.Find("Canvas/MetaButtons/TowerMenuButton/Lock"), nullptr); // the tooltip went with the lock
    EXPECT_TRUE(towerButton.NotificationEnabled());
    EXPECT_FALSE(map.Meta("Chat").NotificationEnabled());

    // The dots follow the windows' updates.
    towerMenu.news = false;
    chat.news = true;
    chat.updated(); // any registered window's update reaches every button through the service
    map.notifications.OnNotificationUpdate();
    // The two flags changed in opposite directions, so each button must have asked its own window
    // again; refreshing only one of them would fail here.
    EXPECT_FALSE(towerButton.NotificationEnabled());
    EXPECT_TRUE(map.Meta("Chat").NotificationEnabled());

    map.Get<Engine::Button>("Canvas/MetaButtons/TowerMenuButton").Click();
    EXPECT_EQ(towerMenu.enabled, 1);

    // A window that is not registered leaves its button pressable and dotless.
    auto& bestiary = map.Meta("Bestiary");
    EXPECT_TRUE(map.Interactable("Canvas/MetaButtons/BestiaryButton"));
    EXPECT_FALSE(bestiary.NotificationEnabled());
    map.Get<Engine::Button>("Canvas/MetaButtons/BestiaryButton").Click(); // does nothing, and does not fail
}

TEST(Map, TheFinaleOpensOncePerWinOfTheLastLevel) {
    {
        MapScreen map;
        map.staticData.lastFinished = LevelID::Level_12;
        map.Load();
        EXPECT_EQ(map.windows.opened, std::vector<WindowID>{WindowID::FinalScene});
        // The mark is used up by the load that opened the finale, so coming back to the map does
        // not open it again.
        EXPECT_EQ(map.staticData.lastFinished, std::nullopt);
    }
    // Neither no finished level nor the one just before the last may open the finale.
    for (auto last : {std::optional<LevelID>{}, std::optional{LevelID::Level_11}}) {
        MapScreen map;
        map.staticData.lastFinished = last;
        map.Load();
        EXPECT_TRUE(map.windows.opened.empty());
    }
}

TEST(Map, TheRatePromptWaitsForTheThirdLevelAnAnswerNotGivenAndTheInternet) {
    struct Case {
        int won;
        // Of the values tried, 0 lets the prompt appear, while 1 and 2 keep it away.
        int status;
        Engine::Reachability net;
        bool shown;
    };
    // The first two rows show the prompt, and an unknown connection counts as good enough. Each
    // later row changes one condition of the first row and has to hide it.
    for (auto c :
         {Case{3, 0, Engine::Reachability::Reachable, true}, Case{3, 0, Engine::Reachability::Unknown, true},
          Case{2, 0, Engine::Reachability::Reachable, false}, Case{3, 0, Engine::Reachability::NotReachable, false},
          Case{3, 1, Engine::Reachability::Reachable, false}, Case{3, 2, Engine::Reachability::Reachable, false}}) {
        SCOPED_TRACE(fmt::format("won {} status {} net {}", c.won, c.status, int(c.net)));
        // The plain fixture is used because this test builds its own small root and calls Init on
        // it directly, without Load.
        MapFixture f;
        for (int n = 1; n <= c.won; ++n)
            f.progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID(n), 2);
        f.progress.Progress().NarrativeProgress.SetRateAppShown(c.status);
        f.device.Configure().reachability = c.net;
        // A map root with nothing but the prompt beside it.
        auto made = Engine::Template::Parse(
            R"({ "components": { "RectTransform": {}, "LevelSelectMenu": { "_rateAppWindow": "Prompt" } },
                 "children": [ { "name": "Prompt", "active": false, "components": { "RectTransform": {} } } ] })",
            "test/map_with_prompt");
        Engine::SceneObject* root = f.factory.Instantiate(*made, f.root);
        // The new objects get a frame before Init is called on them.
        f.world.Frames(1);
        root->GetComponent<LevelSelectMenu>()->Init(f.notifications, f.staticData, f.states, f.uiFactory);
        // The prompt starts inactive in the template, so finding it active means that Init showed
        // it.
        EXPECT_EQ(root->Find("Prompt")->ActiveSelf(), c.shown);
    }
}

TEST(Map, SettingsOpenOnceWhicheverWayTheyAreAskedFor) {
    MapScreen map;
    map.Load();
    map.Get<Engine::Button>("Canvas/SettingsButton").Click();
    map.world.Frames(1);
    map.Get<Engine::Button>("Canvas/SettingsButton").Click();
    // The back key is the third request, after two clicks, and it has to find the window that the
    // first click made.
    map.back.Press();
    map.world.Frames(1);
    EXPECT_EQ(map.uiFactory.made, std::vector<WindowID>{WindowID::SettingsMap});

    // Once that window is gone, the back key opens it again.
    map.world.Destroy(map.menu->SettingsWindow().Get());
    map.world.Frames(1);
    map.back.Press();
    map.world.Frames(1);
    // The list keeps the destroyed window's entry, so two entries mean that exactly one more was
    // made.
    EXPECT_EQ(map.uiFactory.made.size(), 2u);
}
