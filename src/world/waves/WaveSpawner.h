#pragma once
// Runs the waves of one level. It plans while the player builds, starts a wave when the wave timers run out or
// the player calls it, spawns each group of the wave at its portal with its own delay and start condition,
// ends the battle when every group has finished and the field is empty, plays the next level stage when the
// coming wave changes the path, and hands the level to the game process after the last wave.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/LevelStaticData.h"

#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class GameProcess;
class IUnitFactory;
class IStaticDataService;
class ISoundService;
class IAchievementsService;
class ISceneContextService;
class GameFieldVisual;
class EnemySpawnPoint;

/// What the spawner needs of the level's displays: the wave timers and the wave counter. The level's HUD
/// answers it; a level without one is given a view that shows nothing.
class IWaveDisplay {
public:
    virtual ~IWaveDisplay() = default;
    virtual void InitWaveTimers(const std::vector<EnemyGroup>* groups,
                                const std::vector<EnemySpawnPoint*>& spawnPoints) = 0;
    /// With no groups the timers end at once.
    virtual void StartTimers(const std::vector<EnemyGroup>* groups,
                             const std::vector<EnemySpawnPoint*>& spawnPoints) = 0;
    virtual void SetLastWave(int wavesCount) = 0;
    virtual void UpdateCurrentWave(int waveIndex) = 0;
};

class WaveSpawner : public Engine::Component {
public:
    enum class WaveSpawnerState { Bootstrap = 0, Battle = 1, Planning = 2, End = 3 };

    static void Describe(Engine::Fields<WaveSpawner>& fields);

    static constexpr float SMALL_UNIT_SPAWN_DELAY = 0.5f;   // seconds after each unit
    static constexpr float AVERAGE_UNIT_SPAWN_DELAY = 1.0f; // seconds after each unit
    static constexpr float HEAVY_UNIT_SPAWN_DELAY = 2.15f;  // seconds after each unit
    static constexpr float BEFORE_BATCH_DELAY = 1.65f;      // seconds from a wave's start to its groups

    void Construct(GameProcess& gameProcess, IUnitFactory& unitFactory, ISoundService& soundService,
                   IAchievementsService& achievementsService, ISceneContextService& sceneContextService);

    void SetSpawnerData(std::shared_ptr<WaveSpawnerStaticData> data) { _waveSpawnerData = std::move(data); }
    const std::shared_ptr<WaveSpawnerStaticData>& SpawnerData() const { return _waveSpawnerData; }
    /// The level starts planning its first wave with the given spawn points (in the level's order).
    void Init(std::vector<EnemySpawnPoint*> spawnPoints);
    /// Spawns one enemy of the first group of the first wave at the first spawn point.
    void TestSpawn();
    /// Ends every wave, group and spawn routine.
    void StopAll() { StopAllCoroutines(); }

    static WaveSpawnerState CurrentState() { return _currentState; }
    static bool FirstWaveStarted() { return _firstWaveStarted; }
    Engine::SceneObject* EnemiesContainer() const;
    void SetEnemiesContainer(Engine::SceneObject* container) { _enemiesContainer = container; }
    int WaveNumber() const { return _waveNumber; }
    /// The wait after each unit of that kind.
    static float SpawnDelayOf(EnemyType type);

    /// The wave timers and counter to show; without one, the level's HUD.
    void SetWaveDisplay(IWaveDisplay* display) { _display = display; }

    /// Forgets the state of the last level: a test world starts clean with it.
    static void Reset();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// The groups of the running wave that a group starts when it begins spawning and when it is done.
    struct GroupRun {
        std::vector<int> startTriggerGroups;
        std::vector<int> endTriggerGroups;
    };

    void SwitchState(WaveSpawnerState state);
    void WaveTimeOver();
    void EnterBattle();
    void EnterPlanning();
    void EnterEnd();
    void RoadAnimationDone();
    void DisableSpawning();
    bool WaveFinished() const;
    const std::vector<EnemyGroup>* GroupsOf(int wave) const;
    EnemySpawnPoint& SpawnPointOf(const EnemyGroup& group) const;
    void Spawn(const EnemyGroup& group);
    void SpawnAt(EnemyType type, Engine::SceneObject& point);
    Engine::Routine WaveRoutine(int wave);
    Engine::Routine GroupRoutine(int wave, int group);
    GameFieldVisual* FieldVisual() const;
    void Unsubscribe();

    std::shared_ptr<WaveSpawnerStaticData> _waveSpawnerData;
    Engine::Ref<Engine::SceneObject> _enemiesContainer;
    int _startWaveNumber = 0;
    int _moneyForFirstPathChange = 210;

    Engine::Ref<GameProcess> _gameProcess;
    IUnitFactory* _unitFactory = nullptr;
    ISoundService* _soundService = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    ISceneContextService* _sceneContextService = nullptr;
    IWaveDisplay* _display = nullptr;
    std::unique_ptr<IWaveDisplay> _ownDisplay; // the level's HUD, unless a display was set

    std::vector<Engine::Ref<EnemySpawnPoint>> _spawnPoints;
    const std::vector<EnemyGroup>* _currentEnemyGroups = nullptr;
    std::vector<GroupRun> _groupRuns;
    int _currentWave = -1; // the wave whose groups are _currentEnemyGroups
    int _waveNumber = 0;
    int _spawnWaveCounter = 0;
    bool _pathChanged1stTime = false;
    Engine::HandlerId _waveTimeOverHandler{}, _roadDoneHandler{}, _deadHandler{};
    bool _subscribed = false;

    static inline WaveSpawnerState _currentState = WaveSpawnerState::Bootstrap;
    static inline bool _firstWaveStarted = false;
};

} // namespace Quillmoor
