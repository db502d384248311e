// The tutorials of a level: the start tutorial at every start, held still until the player is done; the event
// tutorial with the first time its event happens, once; the end tutorial on the map after the first win, once.

#include "ServiceDoubles.h"
#include "StaticDataFixture.h"

#include "engine/assets/Assets.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ISceneLoader.h"
#include "ui/windows/TutorialView.h"
#include "world/level/LevelRecord.h"
#include "world/tutorials/TutorialService.h"

#include "support/GameData.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace Quillmoor;

namespace {

// Answers any name with the same level and remembers the name, so a test can check which level was
// asked for.
struct LevelRecords : StaticDataFixture {
    std::shared_ptr<LevelStaticData> level;
    // Mutable because the const lookup below writes it.
    mutable std::string askedFor;
    std::shared_ptr<LevelStaticData> GetLevelData(const std::string& name) const override {
        askedFor = name;
        return level;
    }
};

// Loads nothing. Tests raise OnFadeOutDone by hand to choose the moment the loading screen goes.
struct Loader : ISceneLoader {
    void LoadScene(std::string, std::function<void()>) override {}
    void LoadSceneInstantly(LevelID, std::function<void()>) override {}
};

struct Events : IRandomEventsService {
    void CleanUp() override {}
};

// Stores nothing and counts the saves of the main progress; each load answers that there is none.
struct Saves : ISaveLoadService {
    int saved = 0;
    void SaveMainProgress() override { ++saved; }
    std::shared_ptr<PlayerProgress> LoadMainProgress() override { return nullptr; }
    void SaveAchievementsProgress(const AchievementProgression&) override {}
    std::optional<AchievementProgression> LoadAchievementProgress() override { return std::nullopt; }
    void SaveNotifications(const Engine::Json&) override {}
    std::optional<Engine::Json> LoadNotifications() override { return std::nullopt; }
};

/// Makes a tutorial window for every id asked for, or fails as told.
struct TutorialFactory : QuietUIFactory {
    // Throwing fails while the window is being opened; WithoutView finishes normally but with an
    // empty reference.
    enum class Fails { Never, Throwing, WithoutView };
    Fails fails = Fails::Never;
    std::vector<TutorialWindowID> opened;
    TutorialView* last = nullptr;

    Engine::Task<Engine::Ref<TutorialView>> OpenTutorialWindow(TutorialWindowID id) override { return Open(id); }
    Engine::Task<Engine::Ref<TutorialView>> Open(TutorialWindowID id) {
        // Noted before any failure, so the list counts attempts as well as windows that opened.
        opened.push_back(id);
        // Open is a coroutine, so this exception goes to the task's promise and not straight out
        // of the call.
        if (fails == Fails::Throwing)
            throw std::runtime_error("no template");
        if (fails == Fails::WithoutView)
            co_return Engine::Ref<TutorialView>{};
        last = Engine::World::Current().CreateObject("Tutorial")->AddComponent<TutorialView>();
        co_return Engine::Ref<TutorialView>(last);
    }
};

struct TutorialFixture : ::testing::Test {
    TestWorld world;
    LevelRecords data;
    TutorialFactory ui;
    PersistentProgressService progress;
    Saves saves;
    Loader loader;
    Events events;
    // Declared after the doubles because it is built from them.
    TutorialService service{data, ui, progress, saves, loader, events};
    int paused = 0, resumed = 0;

    TutorialFixture() {
        // The hub is static and outlives a test. It is cleared before the counters are added and
        // again in the destructor, since the handlers capture this fixture.
        EventHub::Reset();
        EventHub::OnGamePaused.Add([this] { ++paused; });
        EventHub::OnGameResumed.Add([this] { ++resumed; });
        // Differs on purpose from the Level_1 file used below: the name asked for must come from
        // the current level.
        data.current = LevelID::Level_3;
    }
    ~TutorialFixture() override { EventHub::Reset(); }

    /// The first level as its file has it, with the tutorials put in.
    void Level(TutorialWindowID start, TutorialWindowID event, TutorialWindowID end) {
        // An id that is not listed here makes at() throw, so a test with a new window has to add
        // its name.
        static const std::map<TutorialWindowID, const char*> names = {
            {TutorialWindowID::None, "None"},
            {TutorialWindowID::GameBasics, "GameBasics"},
            {TutorialWindowID::Crossroads, "Crossroads"},
            {TutorialWindowID::EventCall, "EventCall"},
            {TutorialWindowID::EventMagicPendal, "EventMagicPendal"},
            {TutorialWindowID::Portal, "Portal"},
            {TutorialWindowID::TowerMenuInfo, "TowerMenuInfo"}};
        UseGameData();
        LevelRecord::Register();
        // Starting from a real level file gives the parser a complete record, and only the
        // tutorials are replaced.
        Engine::Json file = Engine::Json::parse(*Engine::Assets::ReadText("levels/Level_1.json"));
        file["tutorials"] = {{"start", names.at(start)}, {"event", names.at(event)}, {"end", names.at(end)}};
        data.level = LevelRecord::Parse(file.dump(), "levels/Level_1.json");
    }
    // Looks in the progress, not at the windows, so it tells what a later start will remember.
    bool Shown(TutorialWindowID id) {
        const auto& shown = progress.Progress().TutorialProgress.OpenTutorials();
        return std::find(shown.begin(), shown.end(), id) != shown.end();
    }
    // Runs both checks of a level start; a test sets the one it does not need to None.
    void StartLevel() {
        service.CheckLevelStartTutorial();
        service.CheckEventTutorial();
    }
};

TEST_F(TutorialFixture, StartTutorialHoldsTheLevelFromTheFadeOutUntilDoneAtEveryStart) {
    Level(TutorialWindowID::GameBasics, TutorialWindowID::None, TutorialWindowID::None);
    // The second round shows that a start tutorial is not remembered as shown.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        StartLevel();
        EXPECT_EQ(data.askedFor, "Level_3");
        ASSERT_EQ(ui.opened.size(), size_t(start));
        EXPECT_EQ(ui.opened.back(), TutorialWindowID::GameBasics);
        // The window is already open, but the pause waits for the fade-out, so the count is still
        // that of the earlier rounds.
        EXPECT_EQ(paused, start - 1) << "the loading screen is still up";
        loader.OnFadeOutDone();
        loader.OnFadeOutDone(); // a later load does not pause again
        EXPECT_EQ(paused, start);
        EXPECT_EQ(service.CurrentTutorial().Get(), ui.last);
        ui.last->NotifyTutorialDone();
        ui.last->NotifyTutorialDone();
        // Done was reported twice, yet the level may resume only once per start.
        EXPECT_EQ(resumed, start);
        service.Cleanup();
    }
    // Unlike event and end tutorials, this one leaves no mark in the progress and causes no save.
    EXPECT_FALSE(Shown(TutorialWindowID::GameBasics));
    EXPECT_EQ(saves.saved, 0);
}

TEST_F(TutorialFixture, EventTutorialComesWithTheFirstEventOnlyAndIsSaved) {
    struct Case {
        TutorialWindowID id;
        Engine::Event<>* event;
    };
    // Each window is paired with the event that brings it, so one body covers hooks on both the
    // random events service and the static hub.
    for (Case c : {Case{TutorialWindowID::EventMagicPendal, &events.OnMagicKickEventStarted},
                   Case{TutorialWindowID::EventCall, &events.OnRandomCallEventStarted},
                   Case{TutorialWindowID::Crossroads, &EventHub::OnRoadAnimationStarted}}) {
        SCOPED_TRACE(int(c.id));
        // New progress and zeroed counters let each case expect exact numbers.
        progress.SetProgress(std::make_shared<PlayerProgress>());
        ui.opened.clear();
        paused = resumed = saves.saved = 0;
        Level(TutorialWindowID::None, c.id, TutorialWindowID::None);

        // A level played without the event shows nothing and keeps no hook.
        StartLevel();
        // Cleanup has to detach the hook, or the event fired next would open a window for a level
        // that has ended.
        service.Cleanup();
        (*c.event)();
        EXPECT_TRUE(ui.opened.empty());
        EXPECT_FALSE(Shown(c.id));

        // Played again, the first event brings it, the level held until it is done.
        StartLevel();
        (*c.event)();
        (*c.event)();
        ASSERT_EQ(ui.opened, std::vector<TutorialWindowID>{c.id});
        // No fade-out is raised here: an event tutorial pauses as soon as its event happens.
        EXPECT_EQ(paused, 1);
        EXPECT_TRUE(Shown(c.id));
        // The mark and the save come with the opening, before the player is done, and the second
        // event adds neither.
        EXPECT_EQ(saves.saved, 1);
        ui.last->NotifyTutorialDone();
        EXPECT_EQ(resumed, 1);
        service.Cleanup();

        // Once shown, a later start attaches nothing.
        StartLevel();
        (*c.event)();
        // Still the one window from before, because the progress now lists the id.
        EXPECT_EQ(ui.opened.size(), 1u);
        service.Cleanup();
    }
}

TEST_F(TutorialFixture, OtherEventWindowsAttachNoHook) {
    // Portal is a real window, but none of the three events below belongs to it as an event
    // tutorial.
    Level(TutorialWindowID::None, TutorialWindowID::Portal, TutorialWindowID::None);
    StartLevel();
    events.OnMagicKickEventStarted();
    events.OnRandomCallEventStarted();
    EventHub::OnRoadAnimationStarted();
    EXPECT_TRUE(ui.opened.empty());
    EXPECT_EQ(paused, 0);
}

TEST_F(TutorialFixture, ATutorialThatCannotOpenLetsTheLevelGo) {
    for (auto fails : {TutorialFactory::Fails::Throwing, TutorialFactory::Fails::WithoutView}) {
        SCOPED_TRACE(int(fails));
        ui.fails = fails;
        paused = resumed = 0;
        // A new progress keeps the first round's outcome for EventCall from affecting the second.
        progress.SetProgress(std::make_shared<PlayerProgress>());

        Level(TutorialWindowID::None, TutorialWindowID::EventCall, TutorialWindowID::None);
        StartLevel();
        events.OnRandomCallEventStarted();
        EXPECT_EQ(paused, 1);
        // The pause comes before the window is opened, so a failure has to resume the level or it
        // would stay held with nothing to close.
        EXPECT_EQ(resumed, 1);
        service.Cleanup();

        // A start tutorial that fails behind the loading screen never holds the level at all.
        paused = resumed = 0;
        Level(TutorialWindowID::GameBasics, TutorialWindowID::None, TutorialWindowID::None);
        StartLevel();
        loader.OnFadeOutDone();
        // The failure is known before the fade-out, so neither count moves; a resume without a
        // pause would be wrong as well.
        EXPECT_EQ(paused, 0);
        EXPECT_EQ(resumed, 0);
        service.Cleanup();
    }
}

TEST_F(TutorialFixture, EndTutorialOpensOnceOnTheMapAfterTheFirstWin) {
    Level(TutorialWindowID::None, TutorialWindowID::None, TutorialWindowID::TowerMenuInfo);
    // The end tutorial needs recorded progress for the current level, so this first check opens
    // nothing.
    service.CheckLevelEndTutorial();
    EXPECT_TRUE(ui.opened.empty()) << "not won yet";

    progress.Progress().LevelsProgress.UpdateLevelProgress(LevelID::Level_3, 2);
    service.CheckLevelEndTutorial();
    // The first check marked the window as shown, so this one neither opens nor saves again.
    service.CheckLevelEndTutorial();
    EXPECT_EQ(ui.opened, std::vector<TutorialWindowID>{TutorialWindowID::TowerMenuInfo});
    EXPECT_TRUE(Shown(TutorialWindowID::TowerMenuInfo));
    EXPECT_EQ(saves.saved, 1);
    EXPECT_EQ(paused, 0);
    ui.last->NotifyTutorialDone();
    // Done must resume only what was paused, and the end tutorial pauses nothing.
    EXPECT_EQ(resumed, 0) << "the map was never held";

    Level(TutorialWindowID::None, TutorialWindowID::None, TutorialWindowID::None);
    service.CheckLevelEndTutorial();
    EXPECT_EQ(ui.opened.size(), 1u) << "a fresh progress counts None as shown";
}

TEST_F(TutorialFixture, ALevelWithoutARecordIsABrokenConfiguration) {
    // A missing record makes both checks throw; it is not taken for a level without tutorials.
    data.level = nullptr;
    EXPECT_THROW(service.CheckLevelStartTutorial(), std::runtime_error);
    EXPECT_THROW(service.CheckEventTutorial(), std::runtime_error);
}

} // namespace
