/*
 * Builds a small level in memory and plays it through the same static events as the game.
 * LevelFlow owns the world, the doubles and the services; its constructor clears the static state
 * of Stats, EventHub and WaveSpawner, and its destructor does so again, so that levels do not
 * affect one another. Start parses the level's text, wires GameProcess and WaveSpawner to the
 * doubles and sets the first wave going. After that a test steps the world or raises events, and
 * reads what the doubles have noted. Until Start has run, the process and the spawner are null.
 */
#pragma once
// A level without its interface: the player's stats, the game process and a wave spawner over a few spawn
// points, with the services around them played by doubles that note what they are asked. A test writes the
// level as a level file would and steps time.

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/installers/ServiceAdapters.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/scene/SceneContextService.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/ICutSceneService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/IUnitFactory.h"
#include "infrastructure/services/IWindowService.h"
#include "infrastructure/states/GameStateMachine.h"
#include "world/GameProcess.h"
#include "world/Stats.h"
#include "world/SystemActions.h"
#include "world/level/LevelRecord.h"
#include "world/waves/EnemySpawnPoint.h"
#include "world/waves/WaveSpawner.h"

#include "game/ServiceDoubles.h"
#include "game/StaticDataFixture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Quillmoor {

struct LevelSound : QuietSound {
    // Handed back as the length of the first wave's sound; zero unless a test sets it.
    float firstWaveLength = 0;
    int firstWave = 0, newWave = 0, pathUpdated = 0, secretPath = 0, extraMoney = 0, youWin = 0, youLose = 0;
    float FirstWaveSoundLength() const override { return firstWaveLength; }
    void FirstWaveSound() override { ++firstWave; }
    void NewWaveSound() override { ++newWave; }
    void PathUpdated() override { ++pathUpdated; }
    void SecretPathBuilding() override { ++secretPath; }
    void PlayExtraMoneySound() override { ++extraMoney; }
    void PlayYouWin() override { ++youWin; }
    void PlayYouLose() override { ++youLose; }
};

struct LevelAchievements : QuietAchievements {
    int ridingWave = 0, levelPassed = 0;
    // The comparison is added as 0 or 1, so other achievements leave the count alone.
    void IncreaseAchievementProgress(AchievementID id) override { ridingWave += id == AchievementID::RIDING_WAVE; }
    void UpdateLevelPassedAchievements() override { ++levelPassed; }
};

// Only ids passed to Open reach the list. The won window has its own count and arguments, so a
// test that compares the whole list does not find it there. The calls that return a window give an
// empty reference.
struct LevelWindows : IWindowService {
    std::vector<WindowID> opened;
    int wonStars = 0, won = 0, cleared = 0;
    bool wonFirstTime = false;
    void Open(WindowID id) override { opened.push_back(id); }
    Engine::Task<Engine::Ref<Engine::SceneObject>> OpenAndReturn(WindowID) override {
        co_return Engine::Ref<Engine::SceneObject>{};
    }
    void OpenWonWindow(int stars, bool firstTime) override {
        ++won;
        wonStars = stars;
        wonFirstTime = firstTime;
    }
    void OpenBriefingWindow(LevelID) override {}
    void OpenEnemyAlert(EnemyType) override {}
    Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID) override {
        co_return Engine::Ref<Engine::SceneObject>{};
    }
    void ClearUIRoot() override { ++cleared; }
    Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() override {
        co_return Engine::Ref<RandomCallWindow>{};
    }
    Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType) override { co_return Engine::Ref<BossWindow>{}; }
};

// Counts writes of the main progress alone; the loads answer as if nothing had been saved yet.
struct LevelSaves : ISaveLoadService {
    int saves = 0;
    void SaveMainProgress() override { ++saves; }
    std::shared_ptr<PlayerProgress> LoadMainProgress() override { return nullptr; }
    void SaveAchievementsProgress(const AchievementProgression&) override {}
    std::optional<AchievementProgression> LoadAchievementProgress() override { return std::nullopt; }
    void SaveNotifications(const Engine::Json&) override {}
    std::optional<Engine::Json> LoadNotifications() override { return std::nullopt; }
};

struct LevelGlobalInput : IGlobalInputService {
    // A flag and not a count: the last call decides, so one EnableInput undoes any number of
    // DisableInput calls.
    bool enabled = true;
    void Init() override {}
    void EnableInput() override { enabled = true; }
    void DisableInput() override { enabled = false; }
    void AddActionToStack(std::function<void()>) override {}
    void AddActionToStack(std::function<void()>, Engine::SceneObject&) override {}
};

struct LevelCutScenes : ICutSceneService {
    int messages = 0;
    void Init() override {}
    void StartBossCutScene(UnitType, BasicUnit*) override {}
    // Returns at once, so the cut scene adds no time of its own to what a test has to wait.
    void StartMessageCutscene() override { ++messages; }
    void CleanUp() override {}
};

/// The map's record as far as a level touches it: the chat's unread flag.
struct LevelNotifications : QuietNotifications {
    LevelNotifications() { hasChat = true; }
};

struct LevelData : StaticDataFixture {
    // Null until Start or the test fills it. Replacing it later reaches the game process only when
    // that is initialised again.
    std::shared_ptr<LevelStaticData> level;
    std::shared_ptr<LevelStaticData> GetLevelData(const std::string& name) const override {
        // Only the current level's name finds the record; another name gets null, whereas
        // GetCurrentLevelData does not look at the name at all.
        return name == NameOf(current) ? level : nullptr;
    }
    std::shared_ptr<LevelStaticData> GetCurrentLevelData() const override { return level; }
    void SetLastFinishedLevel(std::optional<LevelID> id) override { lastFinished = id; }
    // Stays empty until a result is reported, which tells "none" from the first level's id.
    std::optional<LevelID> lastFinished;
};

/// Makes one enemy object under the spawner's container for each spawn, and notes where and when.
struct FakeEnemies : IUnitFactory {
    struct Spawned {
        EnemyType type;
        // The index in the list of spawn points, or -1 when the enemy appeared at none of them.
        int point;
        double at;
    };
    Engine::World* world = nullptr;
    Engine::SceneObject* container = nullptr;
    std::vector<Engine::SceneObject*> points;
    std::vector<Spawned> spawned;
    // References and not bare pointers, since an enemy may be destroyed elsewhere before RemoveAll
    // gets to it; Get then gives null and it is passed over.
    std::vector<Engine::Ref<Engine::SceneObject>> alive;
    Engine::Task<Engine::Ref<BasicUnit>> SpawnEnemy(UnitType type, glm::vec3 position, glm::quat,
                                                    bool autoPathCalculate) override {
        EXPECT_TRUE(autoPathCalculate);
        int index = -1;
        // Positions are compared exactly, with no tolerance. Start sets the points 3 units apart,
        // so one at most can match; if two shared a place, the later index would win.
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i]->GetTransform().Position() == position)
                index = int(i);
        spawned.push_back({EnemyType(type), index, Engine::Time::GameTime()});
        // The object goes under the container that the spawner was given too, so the spawner can
        // see it on the field. The unit returned is an empty reference: there is an object to
        // count but no enemy behaviour behind it.
        alive.emplace_back(*world->CreateObject("Enemy", container));
        co_return Engine::Ref<BasicUnit>{};
    }
    Engine::Task<Engine::Ref<DefenderUnit>> SpawnDefender(UnitType, glm::vec3, glm::quat, Engine::SceneObject*,
                                                          std::vector<UpgradableStat>) override {
        co_return Engine::Ref<DefenderUnit>{};
    }
    /// Every enemy on the field is removed (killed, at the gates, or for want of a road).
    void RemoveAll() {
        for (auto& enemy : alive)
            if (auto* object = enemy.Get())
                world->Destroy(object);
        // Only the living are forgotten. The spawned list keeps its entries, so a test can still
        // check times and points after the field is cleared.
        alive.clear();
    }
};

struct RecordingWaveDisplay : IWaveDisplay {
    std::vector<std::string> calls;
    // Starts at -1, so that a display never updated differs from one showing wave 0.
    int lastWaves = 0, currentWave = -1;
    void InitWaveTimers(const std::vector<EnemyGroup>* groups, const std::vector<EnemySpawnPoint*>&) override {
        // A null list is written as 0, the same as an empty one.
        calls.push_back(fmt::format("InitWaveTimers {}", groups ? groups->size() : 0));
    }
    void StartTimers(const std::vector<EnemyGroup>* groups, const std::vector<EnemySpawnPoint*>&) override {
        calls.push_back(fmt::format("StartTimers {}", groups ? groups->size() : 0));
    }
    void SetLastWave(int waves) override { lastWaves = waves; }
    void UpdateCurrentWave(int wave) override { currentWave = wave; }
};

/// A straight road from spawn point 1 to the gate, with spawn point 2 beside it: enough for the waves.
inline std::string LevelText(const std::string& waves, int stages = 0) {
    // Each stage closes the road named "a". Two stages give two equal entries with a comma between
    // them, and none leaves an empty list.
    std::string stageList;
    for (int i = 0; i < stages; ++i)
        stageList += std::string(i ? ", " : "") + R"({ "close": ["a"] })";
    // Doubled braces come out as single ones. The waves are put in as they stand, so braces inside
    // them need no doubling, and a caller with several waves writes the commas between them.
    return fmt::format(R"({{ "map": ["1#######@", "..o....a.", "2######a."], "stages": [{}], "waves": [{}] }})",
                       stageList, waves);
}

struct LevelFlow {
    // Declared first and so destroyed last, after the doubles that the objects in it use. That is
    // why the destructor empties the scene by hand instead of leaving it to the world.
    TestWorld world;
    LevelSound sound;
    LevelAchievements achievements;
    LevelWindows windows;
    LevelSaves saves;
    LevelGlobalInput globalInput;
    LevelCutScenes cutScenes;
    LevelNotifications notifications;
    LevelData data;
    PersistentProgressService progress;
    SceneContextService sceneContext;
    // Holds no states, so a switch to the menu or the map throws; tests use this to see what
    // happens before and after such a failure.
    GameStateMachine states{GameStateMachine::States{}};
    SystemActions systemActions{states, data};
    FakeEnemies enemies;
    RecordingWaveDisplay display;
    GameProcess* process = nullptr;
    WaveSpawner* spawner = nullptr;
    std::vector<EnemySpawnPoint*> points;

    LevelFlow() {
        Stats::Reset();
        EventHub::Reset();
        WaveSpawner::Reset();
        data.current = LevelID::Level_1;
    }
    ~LevelFlow() {
        // The scene goes while the doubles are still alive, and a frame follows for whatever the
        // unload puts off. Only then is the static state cleared, so that objects on their way out
        // cannot write to it afterwards. The time scale is global too and would otherwise stay at
        // 0 for the next test after a pause or a result.
        world.UnloadScene();
        world.Frames(1);
        Stats::Reset();
        EventHub::Reset();
        WaveSpawner::Reset();
        Engine::Time::SetTimeScale(1);
    }

    /// The level of the given waves starts planning its first wave.
    void Start(const std::string& waves, int stages = 0, int spawnPoints = 2) {
        // The record must be in place before the process is initialised, which reads the start
        // rating from it. Call Start once per fixture: the lists of points are added to and not
        // emptied.
        data.level = LevelRecord::Parse(LevelText(waves, stages), "levels/Test.json");
        process = world.Make<GameProcess>("GameProcess");
        process->Construct(systemActions, sound, progress, saves, data, windows, cutScenes, achievements, notifications,
                           globalInput, sceneContext);
        auto* spawnerObject = world.CreateObject("WaveSpawner");
        spawner = spawnerObject->AddComponent<WaveSpawner>();
        enemies.world = &world;
        enemies.container = world.CreateObject("Enemies");
        // The container, the services and the display are all set before the spawner's Init, which
        // begins the planning and may use each of them.
        spawner->SetEnemiesContainer(enemies.container);
        spawner->Construct(*process, enemies, sound, achievements, sceneContext);
        spawner->SetWaveDisplay(&display);
        // Points stand at x = 0, 3, 6 and so on. The default of two matches the points 1 and 2 on
        // the map; another number changes the objects, not the map's text.
        for (int i = 0; i < spawnPoints; ++i) {
            auto* point = world.Make<EnemySpawnPoint>("SpawnPoint");
            point->GetTransform().SetPosition({float(i) * 3, 0, 0});
            points.push_back(point);
            enemies.points.push_back(&point->Owner());
        }
        spawner->SetSpawnerData(data.level->SpawnerStaticData());
        // The process goes first: its Init puts the level's rating into Stats, so the spawner
        // starts planning in a level whose stats are already its own.
        process->Init();
        spawner->Init(points);
    }
    /// The player calls the next wave.
    void CallWave() { EventHub::WaveTimeOver(); }
};

} // namespace Quillmoor
