// Loading a level and playing it: the order in which the scene's objects are set up, the game loop's entry and
// exit, and the system actions that lead there.

#include "game/world/LevelFixture.h"

#include "infrastructure/services/IAssetProvider.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ISceneLoader.h"
#include "infrastructure/services/ITutorialService.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/LoadLevelState.h"
#include "world/Gates.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

// The doubles below write their calls into this one list, so a test can check the order across
// services as well as the calls themselves. Loading empties it at both ends, and tests clear it
// between phases to see just what the next step causes.
std::vector<std::string> calls;

// Keeps the callback and does not run it. The test builds the scene's objects in between and then
// calls onLoaded itself, which separates what is done before the scene is there from what is done
// after.
struct LoaderDouble : ISceneLoader {
    std::string scene;
    std::function<void()> onLoaded;
    void LoadScene(std::string sceneName, std::function<void()> loaded) override {
        calls.push_back("LoadScene " + sceneName);
        scene = std::move(sceneName);
        onLoaded = std::move(loaded);
    }
    void LoadSceneInstantly(LevelID, std::function<void()>) override {}
};
struct UIDouble : QuietUIFactory {
    void ClearUIRoot() override { calls.push_back("ClearUIRoot"); }
};
struct TalentsDouble : QuietTalents {
    void LoadTalents() override { calls.push_back("LoadTalents"); }
};
struct MusicDouble : LevelSound {
    void PlayBeforeBattleMusic() override { calls.push_back("PlayBeforeBattleMusic"); }
    void SetMainGameMusic(int level) override { calls.push_back(fmt::format("SetMainGameMusic {}", level)); }
    void LoadSoundSettings() override { calls.push_back("LoadSoundSettings"); }
};
// A broken double throws before it writes to the list, so a failed call leaves no entry. The event
// check works even then.
struct TutorialsDouble : ITutorialService {
    bool broken = false; // every start check and clean-up fails
    void CheckLevelEndTutorial() override {}
    void CheckLevelStartTutorial() override {
        if (broken)
            throw std::runtime_error("no tutorial window");
        calls.push_back("CheckLevelStartTutorial");
    }
    void CheckEventTutorial() override { calls.push_back("CheckEventTutorial"); }
    void Cleanup() override {
        if (broken)
            throw std::runtime_error("no tutorial to clean up");
        calls.push_back("Tutorials.Cleanup");
    }
};
struct EventsDouble : IRandomEventsService {
    void CheckRandomEvents() override { calls.push_back("CheckRandomEvents"); }
    void CleanUp() override { calls.push_back("RandomEvents.CleanUp"); }
};
// Only the clean-up of the level's assets is recorded; a load finishes with an empty result.
struct AssetsDouble : IAssetProvider {
    void Initialize() override {}
    void Cleanup() override {}
    void LevelContextAssetsCleanup() override { calls.push_back("LevelContextAssetsCleanup"); }
    Engine::Task<Loaded> LoadErased(std::type_index, std::string, std::string, bool, Start) override {
        co_return Loaded{};
    }
};
// The preloads await nothing and load nothing; they leave their entry when their body runs.
struct PreloadsData : LevelData {
    Engine::Task<void> PreloadShopTowers() override {
        calls.push_back("PreloadShopTowers");
        co_return;
    }
    Engine::Task<void> PreloadEnemiesOnLevel(LevelID id) override {
        calls.push_back(fmt::format("PreloadEnemiesOnLevel {}", int(id)));
        co_return;
    }
};

/// The two level states over doubles, and a level scene of a game process, a wave spawner and two portals.
struct Loading {
    LevelFlow f;
    LoaderDouble loader;
    UIDouble ui;
    TalentsDouble talents;
    MusicDouble music;
    TutorialsDouble tutorials;
    EventsDouble events;
    AssetsDouble assets;
    PreloadsData data;
    // The machine is handed to its own states while it is still being built, so they may store the
    // reference but not use it yet. States also reads the doubles, which is why they are declared
    // above this line.
    GameStateMachine machine{States(machine)};
    SystemActions actions{machine, data};

    GameStateMachine::States States(IGameStateMachine& self) {
        GameStateMachine::States states;
        states.push_back(MakeState<LoadLevelState>(self, loader, data, talents, music, f.sceneContext, ui));
        states.push_back(MakeState<GameLoopState>(self, ui, tutorials, music, events, f.sceneContext, assets));
        return states;
    }

    // Two waves: a group of two Spideys, then a single one. The wave counts of 2 expected below
    // come from here.
    Loading() {
        calls.clear();
        data.level = LevelRecord::Parse(LevelText(R"({ "groups": [{ "enemy": "Spidey", "amount": 2, "delay": 0 }] },
                         { "groups": [{ "enemy": "Spidey", "amount": 1 }] })"),
                                        "levels/Level_Test.json");
    }
    ~Loading() { calls.clear(); }

    /// The scene the loader brings in.
    void MakeScene(bool withSpawner = true) {
        // To be called after the load state is entered and before onLoaded, which looks for these
        // objects. The process is made first, because the spawner is constructed with it.
        f.process = f.world.Make<GameProcess>("GameProcess");
        f.process->Construct(f.systemActions, f.sound, f.progress, f.saves, data, f.windows, f.cutScenes,
                             f.achievements, f.notifications, f.globalInput, f.sceneContext);
        if (withSpawner) {
            f.spawner = f.world.Make<WaveSpawner>("WaveSpawner");
            f.spawner->Construct(*f.process, f.enemies, f.sound, f.achievements, f.sceneContext);
            f.spawner->SetWaveDisplay(&f.display);
            f.enemies.world = &f.world;
            f.enemies.container = f.world.CreateObject("Enemies");
            f.spawner->SetEnemiesContainer(f.enemies.container);
        }
        auto* parent = f.world.CreateObject("SpawnPointsParent");
        for (int i = 0; i < 2; ++i)
            f.enemies.points.push_back(&f.world.Make<EnemySpawnPoint>("SpawnPoint", parent)->Owner());
    }
};

} // namespace

TEST(LevelStates, ALevelLoadsBehindTheScreenAndIsSetUpInOrderBeforeItsLoop) {
    Loading l;
    l.machine.Enter<LoadLevelState, LevelID>(LevelID::Level_Test);
    EXPECT_EQ(l.data.CurrentSceneID(), LevelID::Level_Test);
    // The preloads are asked for in the same call as the scene, without waiting for it. The 13 is
    // the number of Level_Test.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"LoadScene Level_Test", "PreloadShopTowers", "PreloadEnemiesOnLevel 13"}));
    calls.clear();
    l.MakeScene();
    l.loader.onLoaded();
    // The talents are given to the load state alone, the tutorials and random events to the loop
    // state alone, so this order shows that the set-up is over before the loop makes its checks.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ClearUIRoot", "LoadTalents", "PlayBeforeBattleMusic", "SetMainGameMusic 13",
                                        "CheckLevelStartTutorial", "CheckEventTutorial", "CheckRandomEvents"}));
    EXPECT_EQ(Stats::Money(), 250) << "the game process started the stats";
    EXPECT_EQ(WaveSpawner::CurrentState(), WaveSpawner::WaveSpawnerState::Planning);
    EXPECT_EQ(l.f.display.lastWaves, 2) << "the spawner has the record's waves";
    EXPECT_EQ(dynamic_cast<GameLoopState*>(l.machine.ActiveState()) != nullptr, true);
}

TEST(LevelStates, ARestartLeavesTheLoopCleanlyBeforeTheLevelLoadsAgain) {
    Loading l;
    l.machine.Enter<LoadLevelState, LevelID>(LevelID::Level_Test);
    l.MakeScene();
    l.loader.onLoaded();
    EventHub::WaveTimeOver();
    l.f.world.Frames(2);
    // One of the wave's two enemies is out and the second is still to come, so there is a running
    // routine for the restart to stop.
    ASSERT_EQ(l.f.enemies.spawned.size(), 1u);
    calls.clear();

    // The speed is raised so that the check after the restart proves it is put back to normal.
    Stats::SpeedUpGame();
    l.actions.Restart();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    // The last three entries are those of a first load; the five before them belong to leaving the
    // loop, which must be finished before the scene is asked for again.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ClearUIRoot", "Tutorials.Cleanup", "LoadSoundSettings", "RandomEvents.CleanUp",
                                        "LevelContextAssetsCleanup", "LoadScene Level_Test", "PreloadShopTowers",
                                        "PreloadEnemiesOnLevel 13"}));
    // The loader double removes nothing, so the old spawner is still in the world and would send
    // its second enemy in these two seconds if its routines went on.
    l.f.world.Run(2);
    EXPECT_EQ(l.f.enemies.spawned.size(), 1u) << "the wave's routines were stopped";
}

TEST(LevelStates, ALevelWithoutASpawnerOrWithABrokenPartStillReachesItsLoop) {
    Loading l;
    l.data.level = nullptr; // no record: the game process cannot start
    // Entered by scene name this time, the other way into the state.
    l.machine.Enter<LoadLevelState, std::string>("Level_Test");
    l.MakeScene(false);
    Engine::Log::ExpectError("game process");
    l.loader.onLoaded();
    EXPECT_NE(dynamic_cast<GameLoopState*>(l.machine.ActiveState()), nullptr);
    // The random events are the last check of the loop's entry, so finding them at the end shows
    // that it ran through despite the missing parts.
    EXPECT_EQ(calls.back(), "CheckRandomEvents");
}

TEST(LevelStates, ABrokenTutorialNeitherKeepsTheLoopFromStartingNorARestartFromLeavingIt) {
    Loading l;
    l.tutorials.broken = true;
    l.machine.Enter<LoadLevelState, LevelID>(LevelID::Level_Test);
    l.MakeScene();
    Engine::Log::ExpectError("level-start tutorial");
    l.loader.onLoaded();
    EXPECT_EQ(calls.back(), "CheckRandomEvents") << "the registries and the random events came after the fault";
    calls.clear();

    Engine::Log::ExpectError("tutorials");
    l.actions.Restart();
    // The same list as for a working restart, less the tutorial's own entry: the clean-ups that
    // follow the failing one must still be carried out.
    EXPECT_EQ(calls, (std::vector<std::string>{"ClearUIRoot", "LoadSoundSettings", "RandomEvents.CleanUp",
                                               "LevelContextAssetsCleanup", "LoadScene Level_Test", "PreloadShopTowers",
                                               "PreloadEnemiesOnLevel 13"}));
    // The loader has not called back since the restart, so the machine waits in the load state.
    EXPECT_NE(dynamic_cast<LoadLevelState*>(l.machine.ActiveState()), nullptr);
}

TEST(LevelStates, ASceneThatIsNoLevelTakesTheWavesOfNoLevel) {
    Loading l; // the current level is Level_1, whose record the data holds
    l.machine.Enter<LoadLevelState, std::string>("Sandbox");
    // A scene name that matches no level leaves the current level as it was.
    EXPECT_EQ(l.data.CurrentSceneID(), LevelID::Level_1);
    l.MakeScene();
    l.loader.onLoaded();
    // The data still holds a record with two waves; a 2 here would mean that they had been given
    // to a scene they do not belong to.
    EXPECT_EQ(l.f.display.lastWaves, 0) << "the spawner keeps its own (empty) waves";
    EXPECT_NE(dynamic_cast<GameLoopState*>(l.machine.ActiveState()), nullptr);
}
