// The manual and the achievement toast as the game makes them from their templates: a manual leafs through its
// pages by arrows, dots, the next button and the back key; a toast shows one achievement's badge, words and count
// and is gone after its short sequence of real time.

#include "../ProfileFixture.h"
#include "../StaticDataFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/helpers/LocalizationHelper.h"
#include "ui/windows/AchievementNotificationWindow.h"
#include "ui/windows/TutorialView.h"
#include "ui/windows/UIFactory.h"
#include "ui/windows/Widgets.h"
#include "world/level/LevelRecord.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Quillmoor;

namespace {

/// A page as a manual's template writes it.
struct Page {
    // All arguments have defaults, so Page{} is a page with text but neither picture nor clip.
    // Inside the initialisers the inner names are the parameters, which are moved into the members
    // of the same name.
    explicit Page(std::string sprite = "", std::string clip = "", std::string text = "MAIN MENU/MATCH STORY",
                  std::vector<std::string> params = {})
        : sprite(std::move(sprite)), clip(std::move(clip)), text(std::move(text)), params(std::move(params)) {}
    std::string sprite, clip, text;
    std::vector<std::string> params;
};

// Holds one open manual at a time: Open overwrites window and view, and the helpers below read
// whichever was opened last. The counter done rises with each OnTutorialDone call and is not reset
// by Open, so a test that opens several manuals has to clear it itself.
struct Manuals : ::testing::Test {
    ProfileFixture f;
    Engine::SceneObject* window = nullptr;
    TutorialView* view = nullptr;
    int done = 0;

    /// A manual of these pages, made from the base template the way a tutorial's own template extends it.
    void Open(const std::vector<Page>& pages, bool shownInMapMenu = false) {
        // The keys have to match the field names that the template loader reads for a page, since
        // the pages reach the view as JSON and not as Page objects.
        Engine::Json list = Engine::Json::array();
        for (const Page& p : pages)
            list.push_back({{"Sprite", p.sprite},
                            {"VideoClip", p.clip},
                            {"LocalizationPath", p.text},
                            {"AdditionalLocalizationParams", p.params}});
        // "extends" takes over the base manual and "set" overrides single fields by path. A path
        // without a slash addresses a component on the root object, while
        // "Panel/Title/LocalizedLabel._key" reaches one on a child.
        Engine::Json manual = {{"extends", "windows/tutorials/Tutorial"},
                               {"set",
                                {{"TutorialView._pages", list},
                                 {"TutorialView._shownInMapMenu", shownInMapMenu},
                                 {"Panel/Title/LocalizedLabel._key", "MAIN MENU/IT'S A MATCH"}}}};
        auto parsed = Engine::Template::Parse(manual.dump(), "templates/windows/tutorials/TestManual.json");
        window = f.factory.Instantiate(*parsed, f.root);
        view = window->GetComponent<TutorialView>();
        // Subscribed before the first frame, so a notification during that frame would be counted
        // as well. The callback holds the fixture's this and must not be called once the fixture
        // is gone.
        view->OnTutorialDone.Add([this] { ++done; });
        f.world.Frames(1);
    }
    std::vector<Page> Pages(int count) {
        // The pages are identical copies, so tests built on them tell pages apart by index, dots
        // and buttons, not by content.
        std::vector<Page> pages(size_t(count), Page{"sprites/art/poster"});
        return pages;
    }
    // The result of Find is dereferenced at once, so the path has to exist in the template.
    // Inactive objects are looked up this way too, as the checks for hidden parts need.
    Engine::SceneObject& Part(const char* path) { return *window->Find(path); }
    Engine::Button& ButtonAt(const char* path) { return ProfileFixture::At<Engine::Button>(*window, path); }
    std::string Label(const char* path) { return ProfileFixture::At<Engine::Text>(*window, path).GetText(); }
    std::string NextLabel() { return Label("Panel/Next/Label"); }
    // Counts active children only, because dots that are not needed are hidden and may still be
    // children of the row. A manual of one page gives 0, one of three pages gives 3.
    int ShownDots() {
        int shown = 0;
        for (size_t i = 0; i < Part("Panel/Dots").ChildCount(); ++i)
            shown += Part("Panel/Dots").Child(i)->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // Reads the dot from the view's own list, whereas TapDot finds its button by name in the
    // scene. Using both for one index also checks that the two orders agree. An index outside the
    // list throws.
    DotView& Dot(int i) { return *view->Dots().at(size_t(i)).Get(); }
    void TapDot(int i) { ButtonAt(("Panel/Dots/Dot " + std::to_string(i)).c_str()).Click(); }
};

TEST_F(Manuals, OnePageHasNoDotsNorArrowsAndItsPlayButtonFinishes) {
    for (bool map : {false, true}) {
        SCOPED_TRACE(map);
        // Both rounds share one fixture, so the count left by the first would otherwise make the
        // second round's expected 1 a 2.
        done = 0;
        Open(Pages(1), map);
        EXPECT_EQ(ShownDots(), 0);
        EXPECT_FALSE(Part("Panel/Left").ActiveSelf());
        EXPECT_FALSE(Part("Panel/Right").ActiveSelf());
        EXPECT_FALSE(Part("Panel/Close").ActiveSelf()) << "its only page is the last";
        // The last page normally says PLAY, but a manual shown in the map menu keeps NEXT even
        // there.
        EXPECT_EQ(NextLabel(), f.texts.Get(map ? "MANUAL/NEXT" : "MANUAL/PLAY"));
        // In the map menu the view replaces the title key that Open wrote into the template;
        // otherwise that key stands.
        EXPECT_EQ(Label("Panel/Title"), f.texts.Get(map ? "MANUAL/NEW" : "MAIN MENU/IT'S A MATCH"));
        EXPECT_EQ(Label("Panel/Text"), f.texts.Get("MAIN MENU/MATCH STORY"));

        ButtonAt("Panel/Next").Click();
        EXPECT_EQ(done, 1);
        // Finishing with the next button only deactivates the window. Closing it by the close
        // button or the back key destroys it, as later tests check, so the two ways out must not
        // be merged.
        EXPECT_FALSE(window->ActiveSelf()) << "hidden";
        f.world.Frames(1);
        EXPECT_FALSE(window->IsBeingDestroyed()) << "not destroyed";
        // The finished manual is merely hidden, so it is removed by hand before the next round
        // opens another one under the same root.
        f.world.DestroyImmediate(window);
    }
}

TEST_F(Manuals, ArrowsAndTheNextButtonLeafThroughThePagesToTheEnd) {
    Open(Pages(3));
    EXPECT_EQ(ShownDots(), 3);
    // The full state of the navigation on one page, so that every step is checked for all controls
    // and not just for the one that was pressed.
    struct Row {
        int page;
        bool left, right, close;
        const char* next;
    };
    auto check = [&](const Row& row) {
        SCOPED_TRACE(row.page);
        EXPECT_EQ(view->CurrentPageIndex(), row.page);
        // With several pages the arrows stay and only stop being interactable at the ends, unlike
        // the single page manual, where they are inactive.
        EXPECT_EQ(ButtonAt("Panel/Left").Interactable(), row.left);
        EXPECT_EQ(ButtonAt("Panel/Right").Interactable(), row.right);
        EXPECT_EQ(Part("Panel/Close").ActiveSelf(), row.close);
        EXPECT_EQ(NextLabel(), f.texts.Get(row.next));
        // Exactly one dot may be filled. Checking all three also catches a dot that stays filled
        // after its page was left.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Dot(i).IsFilled(), i == row.page) << i;
    };
    check({0, false, true, true, "MANUAL/NEXT"});
    ButtonAt("Panel/Right").Click();
    check({1, true, true, true, "MANUAL/NEXT"});
    // The next button moves on exactly as the right arrow does, and on the last page it changes
    // its label to PLAY while the close button goes away.
    ButtonAt("Panel/Next").Click();
    check({2, true, false, false, "MANUAL/PLAY"});
    ButtonAt("Panel/Left").Click();
    check({1, true, true, true, "MANUAL/NEXT"});
    ButtonAt("Panel/Left").Click();
    ButtonAt("Panel/Left").Click(); // the engine's button would not answer; the page stays
    check({0, false, true, true, "MANUAL/NEXT"});
    EXPECT_EQ(done, 0);

    // From page 0 the first two clicks lead to pages 1 and 2, and the third finishes. The count
    // must be 1 afterwards, so merely arriving at the last page does not notify.
    ButtonAt("Panel/Next").Click();
    ButtonAt("Panel/Next").Click();
    ButtonAt("Panel/Next").Click();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(Manuals, ADotJumpsStraightToItsPageAndTheCurrentOneDoesNothing) {
    Open(Pages(5));
    // Page 0 is already shown, so this tap must leave both the index and the filled dot as they
    // are.
    TapDot(0);
    EXPECT_EQ(view->CurrentPageIndex(), 0);
    EXPECT_TRUE(Dot(0).IsFilled());
    // Goes from page 0 to 3 without visiting 1 and 2. The old dot has to be emptied directly,
    // since no step by step move does it.
    TapDot(3);
    EXPECT_EQ(view->CurrentPageIndex(), 3);
    EXPECT_FALSE(Dot(0).IsFilled());
    EXPECT_TRUE(Dot(3).IsFilled());
    EXPECT_TRUE(ButtonAt("Panel/Left").Interactable());
    // Reaching the last page by its dot hides the close button just as leafing there does, and it
    // does not finish the manual.
    TapDot(4);
    EXPECT_FALSE(Part("Panel/Close").ActiveSelf());
    EXPECT_EQ(done, 0);
}

TEST_F(Manuals, APageShowsItsPictureOverItsClipAndTheClipAlone) {
    // The three pages cover the cases in turn: picture and clip, clip alone, and neither.
    Open(
        {Page{"sprites/art/poster", "sprites/clips/heartbeat.json"}, Page{"", "sprites/clips/heartbeat.json"}, Page{}});
    auto& image = ProfileFixture::At<Engine::Image>(*window, "Panel/Picture/Image");
    auto& player = ProfileFixture::At<Engine::VideoPlayer>(*window, "Panel/Picture/Video");
    EXPECT_TRUE(image.Owner().ActiveSelf());
    EXPECT_EQ(image.GetSprite(), Engine::Assets::Load<Engine::Sprite>("sprites/art/poster"));
    // When a page has both, the picture wins and the player's object stays inactive.
    EXPECT_FALSE(player.Owner().ActiveSelf());

    ButtonAt("Panel/Next").Click();
    // No frame runs between the click and these checks, so the page has to be switched within the
    // click itself, including the start of the clip.
    EXPECT_FALSE(image.Owner().ActiveSelf());
    EXPECT_TRUE(player.Owner().ActiveSelf());
    EXPECT_EQ(player.Clip(), Engine::Assets::Load<Engine::VideoClip>("sprites/clips/heartbeat.json"));
    EXPECT_TRUE(player.IsPlaying());

    ButtonAt("Panel/Next").Click();
    // A page with neither must switch off what the page before it showed, or the old clip would
    // remain visible.
    EXPECT_FALSE(image.Owner().ActiveSelf());
    EXPECT_FALSE(player.Owner().ActiveSelf());
}

TEST_F(Manuals, APageTextGetsThePlayersName) {
    // The name and the helper's pointer have to be set before Open, because the label is filled
    // while the manual is being made and run for its first frame.
    f.progress.Progress().NarrativeProgress.SetPlayerName("Robin");
    LocalizationHelper::SetPlayerProgress(&f.progress.Progress().NarrativeProgress);
    Open({Page{"sprites/art/poster", "", "MAIN MENU/MATCH STORY", {"playerName"}}});
    const auto& variables = f.localization.Variables();
    // The page lists only the parameter's name; its value comes from the player's progress. This
    // checks that the pair reached the localization variables, and the label check below that the
    // text was built with it.
    EXPECT_NE(std::find(variables.begin(), variables.end(), std::pair<std::string, std::string>{"playerName", "Robin"}),
              variables.end());
    EXPECT_EQ(Label("Panel/Text"), f.texts.Get("MAIN MENU/MATCH STORY", {{"playerName", "Robin"}}));
    // The helper was given a pointer into this fixture's progress, which ends with the test, so it
    // is cleared before later tests can use the helper.
    LocalizationHelper::SetPlayerProgress(nullptr);
}

TEST_F(Manuals, TheBackKeyClosesEvenOnTheLastPageAndSaysItIsDone) {
    Open(Pages(2));
    ButtonAt("Panel/Next").Click();
    // Makes sure the test really stands where the close button is hidden, so that the back key is
    // shown to work without it.
    ASSERT_FALSE(Part("Panel/Close").ActiveSelf());
    // The Ref can still be asked after the object is destroyed, when the plain window pointer must
    // no longer be used.
    Engine::Ref<Engine::SceneObject> made(window);
    f.back.Press();
    // The notification comes at once with the key press, while the object itself is gone only
    // after the next frame.
    EXPECT_EQ(done, 1);
    f.world.Frames(1);
    EXPECT_FALSE(made.Get()) << "destroyed";
    f.back.Press(); // gone, and no longer listening
    EXPECT_EQ(done, 1);
}

TEST_F(Manuals, TheCloseButtonClosesAndSaysItIsDone) {
    // Two pages are needed here: on a single page manual the only page is the last, and the close
    // button is hidden.
    Open(Pages(2));
    Engine::Ref<Engine::SceneObject> made(window);
    ButtonAt("Panel/Close").Click();
    EXPECT_EQ(done, 1);
    f.world.Frames(1);
    EXPECT_FALSE(made.Get()) << "destroyed";
}

TEST_F(Manuals, TheFactoryGivesBackTheManualAndTakesAwayATemplateWithoutOne) {
    // The record types have to be registered before tutorials is constructed, because its root
    // member loads GameStaticData in its initialiser.
    RegisterStaticDataRecords();
    LevelRecord::Register();
    struct Tutorials : StaticDataFixture {
        std::shared_ptr<GameStaticData> root =
            std::dynamic_pointer_cast<GameStaticData>(StaticRecords::Load("GameStaticData"));
        const std::shared_ptr<GameStaticData>& Data() const override { return root; }
        // Portal gets a real manual, while any other id gets the plain UIRoot template, which
        // carries no tutorial component. That gives the failing case below its input.
        TutorialWindowStaticData GetTutorialData(TutorialWindowID id) const override {
            return {id, id == TutorialWindowID::Portal ? "windows/tutorials/Tutorial" : "windows/UIRoot"};
        }
    } tutorials;
    UIFactory factory(tutorials, f.factory);
    // The task is dropped with Forget, so its end is not awaited: the two frames let it finish,
    // and the assertion on UIRoot tells whether it did.
    factory.InitUIRoot().Forget();
    f.world.Frames(2);
    ASSERT_TRUE(factory.UIRoot());

    auto made = factory.OpenTutorialWindow(TutorialWindowID::Portal);
    f.world.Frames(2);
    ASSERT_TRUE(made.IsDone() && !made.IsFaulted());
    EXPECT_EQ(&made.Result()->Owner(), factory.UIRoot()->Child(0));

    // The expected error is announced before the call that logs it.
    Engine::Log::ExpectError("no window component");
    auto bare = factory.OpenTutorialWindow(TutorialWindowID::GameBasics);
    f.world.Frames(2);
    EXPECT_TRUE(bare.IsFaulted());
    // The one child left is the Portal manual from above. The bare object was created too, but has
    // to be removed when the opening fails.
    EXPECT_EQ(factory.UIRoot()->ChildCount(), 1u) << "nobody could close it, so it does not stay";
}

// ---- the toast ----

struct AchievementRecords : StaticDataFixture {
    std::map<AchievementID, std::shared_ptr<AchievementStaticData>> records;
    // An id without a record gives null, not an error. Some rows below leave the record out on
    // purpose, and the toast must then still show its name, count or plain description.
    std::shared_ptr<AchievementStaticData> GetAchievementRecord(AchievementID id) const override {
        auto it = records.find(id);
        return it == records.end() ? nullptr : it->second;
    }
};

// Looking up an id that was never counted throws, so Count has to run before a toast for that id
// is shown.
struct Counts : QuietAchievements {
    std::map<AchievementID, AchievementProgress> counts;
    AchievementProgress& GetAchievementProgress(AchievementID id) override { return counts.at(id); }
};

// Shows single toasts with injected records and counts. Services are bound in the constructor,
// before any template is instantiated; a test then fills records if it needs them, calls Count and
// finally Show. Toasts are not removed between rows, so each check reads through the toast that
// Show returned.
struct Toasts : ::testing::Test {
    ProfileFixture f;
    AchievementRecords records;
    Counts achievements;

    Toasts() {
        f.container.Bind<IStaticDataService>().FromInstance(records);
        f.container.Bind<IAchievementsService>().FromInstance(achievements);
    }
    void Count(AchievementID id, int current, int target) {
        AchievementProgress progress(target);
        progress.AddProgress(current);
        // The entry is replaced, not added to: counting 10 of 10 and then 3 of 10 for the same id
        // leaves 3, which is what the rows of the first test rely on.
        achievements.counts[id] = progress;
    }
    /// A toast from its template, with the sequence's code defaults unless the test keeps the template's.
    AchievementNotificationWindow& Show(AchievementID id, bool defaults = true) {
        Engine::Json json = {{"extends", "windows/AchievementNotification"}};
        if (defaults)
            json["set"] = {{"AchievementNotificationWindow._fadeDelay", 0.25}};
        auto parsed = Engine::Template::Parse(json.dump(), "templates/windows/TestToast.json");
        Engine::SceneObject* made = f.factory.Instantiate(*parsed, f.root);
        auto& toast = *made->GetComponent<AchievementNotificationWindow>();
        // Init fills the toast from the bound services, so it can only follow the instantiation
        // that supplies them.
        toast.Init(id);
        return toast;
    }
    static std::string TextOf(AchievementNotificationWindow& toast, const char* path) {
        return ProfileFixture::At<Engine::Text>(toast.Owner(), path).GetText();
    }
    static float Fill(AchievementNotificationWindow& toast) {
        return ProfileFixture::At<Engine::Image>(toast.Owner(), "Progress/Fill").FillAmount();
    }
};

TEST_F(Toasts, ShowTheBadgeNameCountAndFilledBarOfTheirAchievement) {
    struct Row {
        AchievementID id;
        int current, target;
        float fill;
        const char* count;
    };
    auto value = std::make_shared<AchievementValueStaticData>();
    // MOVE_TO_JUNK gets a record and LESS_PERFECT does not, so name, count, bar and badge are
    // checked with and without one.
    records.records[AchievementID::MOVE_TO_JUNK] = value;
    // The fill is current divided by target: 3 of 10 gives 0.3. In the count text only the current
    // number is coloured, the target after the slash is not.
    for (const Row& row : {Row{AchievementID::MOVE_TO_JUNK, 10, 10, 1.0f, "<color=#FC68B2>10</color>/10"},
                           Row{AchievementID::MOVE_TO_JUNK, 3, 10, 0.3f, "<color=#FC68B2>3</color>/10"},
                           Row{AchievementID::LESS_PERFECT, 1, 1, 1.0f, "<color=#FC68B2>1</color>/1"}}) {
        SCOPED_TRACE(row.count);
        Count(row.id, row.current, row.target);
        auto& toast = Show(row.id);
        EXPECT_EQ(toast.Id(), row.id);
        EXPECT_FLOAT_EQ(Fill(toast), row.fill);
        EXPECT_EQ(TextOf(toast, "Count"), row.count);
        // Text keys are numbered from 1 while the sprite sheet is indexed from 0. An id with value
        // 4 reads "ACHIEVEMENT 5" but takes the sprite at index 4.
        const int number = int(row.id) + 1;
        EXPECT_EQ(TextOf(toast, "Name"), f.texts.Get(fmt::format("ACHIEVEMENTS/ACHIEVEMENT {}", number)));
        auto sheet = Engine::Assets::Load<Engine::SpriteSheet>("sprites/achievements/icons.json");
        const auto& badge = ProfileFixture::At<Engine::Image>(toast.Owner(), "Icon").GetSprite();
        ASSERT_TRUE(badge);
        // Compares the region cut from the sheet, which is enough to tell one badge from another.
        EXPECT_EQ(badge->rect, sheet->sprites.at(size_t(row.id)).rect) << "the badge of its own id";
    }
}

TEST_F(Toasts, DescribeCountsByTheirTargetAndLevelsByTheirCaption) {
    RegisterStaticDataRecords();
    auto counted =
        std::dynamic_pointer_cast<AchievementValueStaticData>(StaticRecords::Load("achievements/ARACHNOPHOBE"));
    auto level =
        std::dynamic_pointer_cast<AchievementLevelStaticData>(StaticRecords::Load("achievements/DESERT_ISLAND"));
    ASSERT_TRUE(counted && level);
    records.records[AchievementID::ARACHNOPHOBE] = counted;
    records.records[AchievementID::DESERT_ISLAND] = level;
    // A level achievement is described by the translated caption of its level, not by the number,
    // so the expected text is built from the LevelID of the loaded record.
    const std::string caption = f.texts.Get(fmt::format("MAP MENU/LEVEL {}", int(level->LevelID())));
    struct Row {
        AchievementID id;
        std::string x; // empty: described plainly
    };
    // The three rows stand for the three sources of X: the target value of a counted record, a
    // level's caption, and no record at all, where the text is used without a variable.
    for (const Row& row : {Row{AchievementID::ARACHNOPHOBE, std::to_string(counted->AchievementValue())},
                           Row{AchievementID::DESERT_ISLAND, caption}, Row{AchievementID::RISK_TIER, ""}}) {
        SCOPED_TRACE(int(row.id));
        Count(row.id, 1, 1);
        auto& toast = Show(row.id);
        const std::string key = fmt::format("ACHIEVEMENTS/ACHIEVEMENT TEXT {}", int(row.id) + 1);
        EXPECT_EQ(TextOf(toast, "Description"), row.x.empty() ? f.texts.Get(key) : f.texts.Get(key, {{"X", row.x}}));
        // If the translation had no place for X, both sides of the check above would be equal
        // without it. Searching for the value itself rules that out.
        if (!row.x.empty())
            EXPECT_NE(TextOf(toast, "Description").find(row.x), std::string::npos);
    }
}

TEST_F(Toasts, SlideInFadeOutAndAreGoneAfterTheirSequenceOnRealTime) {
    Count(AchievementID::ARACHNOPHOBE, 100, 100);
    f.world.SetTimeScale(0); // a paused game still shows them
    auto& toast = Show(AchievementID::ARACHNOPHOBE);
    Engine::Ref<Engine::SceneObject> made(&toast.Owner());
    // These plain pointers belong to the toast's object and are used only while it is still alive;
    // its end is checked through the Ref.
    auto* rect = made->GetComponent<Engine::RectTransform>();
    auto* group = made->GetComponent<Engine::CanvasGroup>();

    f.world.Run(0.15f);
    // After 0.15 s the toast has reached its resting place at y = -20 and is fully opaque.
    EXPECT_NEAR(rect->AnchoredPosition().y, -20, 0.01f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    f.world.Run(0.25f);
    // Now 0.40 s have passed, the 0.15 s slide and the 0.25 s delay set by Show, so the fade may
    // at most have just begun.
    EXPECT_GT(group->Alpha(), 0.9f);
    // Stops one frame short of 0.55 s, which is 0.15 + 0.25 + 0.15. The two frames after it end
    // one frame past that time, so the removal is pinned to a narrow span.
    f.world.Run(0.15f - TestWorld::Frame);
    EXPECT_TRUE(made.Get() && !made->IsBeingDestroyed()) << "not before 0.55 s";
    f.world.Frames(2);
    EXPECT_FALSE(made.Get()) << "gone after 0.55 s";
}

TEST_F(Toasts, TheFactoryPutsTheToastAboveEveryWindowAndFillsIt) {
    RegisterStaticDataRecords();
    LevelRecord::Register();
    struct Windows : AchievementRecords {
        std::shared_ptr<GameStaticData> root =
            std::dynamic_pointer_cast<GameStaticData>(StaticRecords::Load("GameStaticData"));
        const std::shared_ptr<GameStaticData>& Data() const override { return root; }
        WindowStaticData GetWindowData(WindowID id) const override {
            // Only the notification gets its real template. Gameplay receives a plain object,
            // which is enough to take up a place under the root.
            return {id, id == WindowID::AchievementNotification ? "windows/AchievementNotification" : "windows/UIRoot"};
        }
    } windows;
    Count(AchievementID::HACK_IT, 1, 1);
    UIFactory factory(windows, f.factory);
    factory.InitUIRoot().Forget();
    f.world.Frames(2);
    ASSERT_TRUE(factory.UIRoot());
    // The two windows become children 0 and 1, so the toast has to be appended as child 2. Later
    // siblings are drawn over earlier ones, which puts it on top.
    factory.OpenWindow(WindowID::Gameplay);
    factory.OpenWindow(WindowID::Gameplay);
    f.world.Frames(2);
    auto made = factory.SpawnAchievementNotification(AchievementID::HACK_IT);
    f.world.Frames(2);
    ASSERT_TRUE(made.IsDone() && !made.IsFaulted());
    Engine::SceneObject* root = factory.UIRoot();
    ASSERT_EQ(root->ChildCount(), 3u);
    Engine::SceneObject* toast = root->Child(2);
    EXPECT_EQ(made.Result().Get(), toast);
    // The test never calls Init on this toast, so a correct id and count show that the factory did
    // it.
    EXPECT_EQ(toast->GetComponent<AchievementNotificationWindow>()->Id(), AchievementID::HACK_IT);
    EXPECT_EQ(TextOf(*toast->GetComponent<AchievementNotificationWindow>(), "Count"), "<color=#FC68B2>1</color>/1");
}

} // namespace
