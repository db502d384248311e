/*
 * Drives a level's waves as a small state machine. Init enters Planning; the end of the wave
 * timers leads to Battle, where WaveRoutine checks the groups and starts a GroupRoutine for those
 * without a trigger, and these start the triggered ones. Finished groups are counted in
 * _spawnWaveCounter, and Update returns to Planning once the count is full and the field is empty.
 * Planning waits for the road to be done before it starts the next timers, or goes to End when no
 * wave is left. The state is static, so all spawners share it.
 */
#include "world/waves/WaveSpawner.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/BasicUnit.h"
#include "world/FlowLinks.h"
#include "world/GameFieldVisual.h"
#include "world/GameProcess.h"
#include "world/Stats.h"
#include "world/waves/EnemySpawnPoint.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

namespace {

/// The level's HUD, found through the scene context when the spawner needs it.
class HudWaveDisplay : public IWaveDisplay {
public:
    explicit HudWaveDisplay(ISceneContextService& context) : _context(context) {}
    void InitWaveTimers(const std::vector<EnemyGroup>* groups,
                        const std::vector<EnemySpawnPoint*>& spawnPoints) override {
        FlowLinks::InitWaveTimers(_context, groups, spawnPoints);
    }
    void StartTimers(const std::vector<EnemyGroup>* groups, const std::vector<EnemySpawnPoint*>& spawnPoints) override {
        FlowLinks::StartTimers(_context, groups, spawnPoints);
    }
    void SetLastWave(int wavesCount) override { FlowLinks::SetLastWave(_context, wavesCount); }
    void UpdateCurrentWave(int waveIndex) override { FlowLinks::UpdateCurrentWave(_context, waveIndex); }

private:
    // Held by reference, so the context service must outlive this display.
    ISceneContextService& _context;
};

} // namespace

void WaveSpawner::Describe(Engine::Fields<WaveSpawner>& fields) {
    fields("_waveSpawnerData", &WaveSpawner::_waveSpawnerData);
    fields("_enemiesContainer", &WaveSpawner::_enemiesContainer);
    fields("_startWaveNumber", &WaveSpawner::_startWaveNumber);
    fields("_moneyForFirstPathChange", &WaveSpawner::_moneyForFirstPathChange);
    fields.Inject(&WaveSpawner::Construct);
    fields.Action("TestSpawn", &WaveSpawner::TestSpawn);
}

// The game process is kept in a Ref and tested before use; the other services are plain pointers
// that must outlive the spawner. They stay null until this has run, which is why later code tests
// them.
void WaveSpawner::Construct(GameProcess& gameProcess, IUnitFactory& unitFactory, ISoundService& soundService,
                            IAchievementsService& achievementsService, ISceneContextService& sceneContextService) {
    _gameProcess = gameProcess;
    _unitFactory = &unitFactory;
    _soundService = &soundService;
    _achievementsService = &achievementsService;
    _sceneContextService = &sceneContextService;
}

// The wait follows every unit, the last one included: ten Spidey take 10 x 0.5 = 5 seconds, ten
// Troll 10 x 2.15 = 21.5 seconds.
float WaveSpawner::SpawnDelayOf(EnemyType type) {
    switch (type) {
    case EnemyType::Spidey:
        return SMALL_UNIT_SPAWN_DELAY;
    case EnemyType::Smile:
    case EnemyType::TrollBoss:
    case EnemyType::Troll:
        return HEAVY_UNIT_SPAWN_DELAY;
    default:
        return AVERAGE_UNIT_SPAWN_DELAY;
    }
}

Engine::SceneObject* WaveSpawner::EnemiesContainer() const {
    return _enemiesContainer.Get();
}

// Waves are indexed from 0, so with three waves GroupsOf(3) is null. The result points into the
// spawner data and is valid only as long as that data is kept unchanged.
const std::vector<EnemyGroup>* WaveSpawner::GroupsOf(int wave) const {
    if (!_waveSpawnerData || wave < 0 || wave >= int(_waveSpawnerData->Waves().size()))
        return nullptr;
    return &_waveSpawnerData->Waves()[size_t(wave)].EnemyGroups();
}

void WaveSpawner::Init(std::vector<EnemySpawnPoint*> spawnPoints) {
    // A level can be started again on the same spawner. Old handlers go first, or each event would
    // be answered twice, and old routines are stopped before _groupRuns is emptied, because
    // GroupRoutine reads it by index.
    Unsubscribe();
    StopAllCoroutines();
    _firstWaveStarted = false;
    _spawnPoints.clear();
    // The pointers are dereferenced here, so none may be null. Their order matters too: a group
    // names its spawn point by its index in this list.
    for (auto* point : spawnPoints)
        _spawnPoints.emplace_back(*point);
    _waveNumber = _startWaveNumber;
    _currentEnemyGroups = nullptr;
    _currentWave = -1;
    _groupRuns.clear();
    _spawnWaveCounter = 0;
    _pathChanged1stTime = false;
    // A display set from outside wins. The spawner's own one is made once and reused by later
    // calls of Init.
    if (!_display && _sceneContextService) {
        _ownDisplay = std::make_unique<HudWaveDisplay>(*_sceneContextService);
        _display = _ownDisplay.get();
    }

    for (auto* point : spawnPoints)
        point->Init();
    const int waves = _waveSpawnerData ? int(_waveSpawnerData->Waves().size()) : 0;
    if (_display) {
        _display->SetLastWave(waves);
        _display->InitWaveTimers(GroupsOf(_waveNumber), spawnPoints);
    }
    // Assigned directly, not through SwitchState, so neither the planning steps nor the
    // achievement count run for a fresh level.
    _currentState = WaveSpawnerState::Planning; // the first wave's path is never changed

    _waveTimeOverHandler = EventHub::OnWaveTimeOver.Add([this] { WaveTimeOver(); }, this);
    _roadDoneHandler = EventHub::OnRoadAnimationDone.Add([this] { RoadAnimationDone(); }, this);
    _deadHandler = Stats::OnPlayerDead.Add([this] { DisableSpawning(); }, this);
    _subscribed = true;
    Owner().SetActive(true);
}

void WaveSpawner::SwitchState(WaveSpawnerState state) {
    // Tested before the state is overwritten, since it is the battle being left that counts. When
    // EnterPlanning moves on to End, the state is already Planning, so the same battle is not
    // counted twice.
    if (_currentState == WaveSpawnerState::Battle && _achievementsService)
        _achievementsService->IncreaseAchievementProgress(AchievementID::RIDING_WAVE);
    _currentState = state;
    switch (state) {
    case WaveSpawnerState::Battle:
        EnterBattle();
        break;
    case WaveSpawnerState::Planning:
        EnterPlanning();
        break;
    case WaveSpawnerState::End:
        EnterEnd();
        break;
    case WaveSpawnerState::Bootstrap:
        break;
    }
}

// _waveNumber is the next wave to start. With three waves, 0 to 2 begin a battle and 3 ends the
// level.
void WaveSpawner::WaveTimeOver() {
    const int waves = _waveSpawnerData ? int(_waveSpawnerData->Waves().size()) : 0;
    SwitchState(_waveNumber < waves ? WaveSpawnerState::Battle : WaveSpawnerState::End);
}

void WaveSpawner::EnterBattle() {
    _firstWaveStarted = true;
    if (auto* field = FieldVisual())
        field->BattleStateEmission();
    if (_soundService) {
        if (_waveNumber == 0)
            _soundService->FirstWaveSound();
        else
            _soundService->NewWaveSound();
    }
    // The routine gets the wave as an argument because _waveNumber moves on just below. During the
    // first battle the routine works on wave 0 while _waveNumber is already 1.
    StartCoroutine(WaveRoutine(_waveNumber));
    if (_display)
        _display->UpdateCurrentWave(_waveNumber);
    _waveNumber += 1;
}

// Prepares a wave before anything spawns: it sorts out groups that cannot run, turns each group's
// trigger into lists kept by the triggering group, counts what will never start as done, then
// waits and starts the groups without a trigger. The wave must exist, as its groups are used
// without a null test.
Engine::Routine WaveSpawner::WaveRoutine(int wave) {
    _currentEnemyGroups = GroupsOf(wave);
    _currentWave = wave;
    _spawnWaveCounter = 0;
    const auto& groups = *_currentEnemyGroups;
    // The trigger lists belong to this run of the wave alone, so a replayed level starts them afresh.
    _groupRuns.assign(groups.size(), GroupRun{});
    std::vector<bool> broken(groups.size(), false);
    for (size_t i = 0; i < groups.size(); ++i) {
        const EnemyGroup& group = groups[i];
        const int point = group.SpawnPoint();
        const int trigger = group.TriggerGroupId();
        // Spawn points and triggers are indexes from 0; the message adds 1 to the point and the
        // wave. A group whose point is missing or destroyed, or whose trigger is itself or outside
        // the wave, is marked broken and left out.
        if (point < 0 || point >= int(_spawnPoints.size()) || !_spawnPoints[size_t(point)].Get()) {
            Engine::Log::Error("{}: wave {} group {} spawns at spawn point {}, but the level has {}", DebugName(),
                               wave + 1, i, point + 1, _spawnPoints.size());
            broken[i] = true;
        } else if (group.HasSpawnTrigger() && (trigger < 0 || trigger >= int(groups.size()) || trigger == int(i))) {
            Engine::Log::Error("{}: wave {} group {} is started by group {}, which cannot start it", DebugName(),
                               wave + 1, i, trigger);
            broken[i] = true;
        }
        if (broken[i])
            continue;
        // Lit before the wait below, so the portals of the wave, those of triggered groups
        // included, glow ahead of their first enemy.
        SpawnPointOf(group).EnablePortal();
        if (!group.HasSpawnTrigger())
            continue;
        // The link is stored the other way round: if group 2 waits for the start of group 0, then
        // 2 goes into the start list of group 0.
        auto& run = _groupRuns[size_t(trigger)];
        (group.SpawnTrigger() == SpawnTrigger::AtStartOfGroup ? run.startTriggerGroups : run.endTriggerGroups)
            .push_back(int(i));
    }
    // A group that no group of the wave will ever start would hold the battle for good: it counts as done.
    std::vector<bool> reached(groups.size(), false);
    // Walks the triggers from the groups that start by themselves. If groups 1 and 2 wait for each
    // other, neither gets into this list and both stay unreached.
    std::vector<int> open;
    for (size_t i = 0; i < groups.size(); ++i)
        if (!broken[i] && !groups[i].HasSpawnTrigger())
            open.push_back(int(i));
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        if (reached[size_t(at)] || broken[size_t(at)])
            continue;
        reached[size_t(at)] = true;
        for (int next : _groupRuns[size_t(at)].startTriggerGroups)
            open.push_back(next);
        for (int next : _groupRuns[size_t(at)].endTriggerGroups)
            open.push_back(next);
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        if (reached[i])
            continue;
        // Broken groups were reported above. What is left here waits on a broken group or on a
        // circle of triggers, and its portal was lit in the first loop, so it is darkened again.
        if (!broken[i]) {
            Engine::Log::Error("{}: wave {} group {} is never started", DebugName(), wave + 1, i);
            SpawnPointOf(groups[i]).DisablePortal();
        }
        // With four groups of which one can never start, the counter begins at 1 and the three
        // others bring it to 4, the number WaveFinished looks for.
        _spawnWaveCounter += 1;
    }

    // The first wave waits for its sound less the usual delay: a sound of 5 seconds gives 5 - 1.65
    // = 3.35 seconds, and one shorter than 1.65 gives none. Later waves wait 1.65 seconds.
    const float firstWaveLead = _soundService ? _soundService->FirstWaveSoundLength() - BEFORE_BATCH_DELAY : 0;
    co_await Engine::Seconds(wave == 0 ? std::max(0.0f, firstWaveLead) : BEFORE_BATCH_DELAY);
    for (size_t i = 0; i < groups.size(); ++i)
        if (reached[i] && !groups[i].HasSpawnTrigger())
            StartCoroutine(GroupRoutine(wave, int(i)));
}

// Spawns one group from its delay to its last wait. With a delay of 2 seconds and three Spidey,
// units come at about 2, 2.5 and 3 seconds and the group is done at 3.5. Groups tied to its start
// are launched at 2 and those tied to its end at 3.5, each then waiting out its own delay.
Engine::Routine WaveSpawner::GroupRoutine(int wave, int index) {
    const EnemyGroup& group = GroupsOf(wave)->at(size_t(index));
    EnemySpawnPoint& point = SpawnPointOf(group);
    // Lit again here, because an earlier group at the same spawn point may have darkened it when
    // it finished.
    point.EnablePortal();
    co_await Engine::Seconds(group.SpawnDelay());
    // Copies: a routine started here may be the one that refills the lists.
    const std::vector<int> atStart = _groupRuns.at(size_t(index)).startTriggerGroups;
    const std::vector<int> atEnd = _groupRuns.at(size_t(index)).endTriggerGroups;
    for (int triggered : atStart)
        StartCoroutine(GroupRoutine(wave, triggered));
    const float delay = SpawnDelayOf(group.Enemy().enemyType);
    for (int i = 0; i < group.Enemy().amount; ++i) {
        Spawn(group);
        co_await Engine::Seconds(delay);
    }
    point.DisablePortal();
    for (int triggered : atEnd)
        StartCoroutine(GroupRoutine(wave, triggered));
    // The test keeps the counter from passing the number of groups; WaveFinished compares for
    // equality and would not hold beyond it.
    if (!WaveFinished())
        _spawnWaveCounter += 1;
}

// WaveRoutine has already left out groups with a bad spawn point, so for a running group this
// throws only when the point was destroyed in the meantime.
EnemySpawnPoint& WaveSpawner::SpawnPointOf(const EnemyGroup& group) const {
    const int index = group.SpawnPoint();
    if (index < 0 || index >= int(_spawnPoints.size()) || !_spawnPoints[size_t(index)].Get())
        throw std::out_of_range(
            fmt::format("spawn point {} of a group, but the level has {}", index + 1, _spawnPoints.size()));
    return *_spawnPoints[size_t(index)];
}

void WaveSpawner::Spawn(const EnemyGroup& group) {
    EnemySpawnPoint& point = SpawnPointOf(group);
    // An error thrown while the spawn is being started costs one unit; the group keeps its rhythm
    // and still reaches its end, so the wave can finish.
    try {
        SpawnAt(group.Enemy().enemyType, point.Owner());
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: a {} could not be spawned: {}", DebugName(), NameOf(group.Enemy().enemyType), e.what());
    }
}

void WaveSpawner::SpawnAt(EnemyType type, Engine::SceneObject& point) {
    if (!_unitFactory)
        throw std::logic_error("the spawner has no unit factory");
    // Not awaited: a unit whose creation fails is logged and missing, and the group goes on.
    _unitFactory->SpawnEnemy(UnitType(type), point.GetTransform().Position(), point.GetTransform().Rotation(), true)
        .Forget();
}

// False until a first wave has run. A wave without groups is finished at once, as 0 equals 0.
bool WaveSpawner::WaveFinished() const {
    return _currentEnemyGroups && _spawnWaveCounter == int(_currentEnemyGroups->size());
}

// A battle ends only when both hold: every group is counted and no living enemy is left in the
// container. A container that is not set counts as an empty field.
void WaveSpawner::Update() {
    if (_currentState != WaveSpawnerState::Battle || !WaveFinished())
        return;
    // An enemy on its way out (killed, at the gates, or removed for want of a road) no longer holds the wave.
    if (auto* container = _enemiesContainer.Get())
        for (size_t i = 0; i < container->ChildCount(); ++i)
            if (!container->Child(i)->IsBeingDestroyed())
                return;
    SwitchState(WaveSpawnerState::Planning);
}

void WaveSpawner::EnterPlanning() {
    const int waves = _waveSpawnerData ? int(_waveSpawnerData->Waves().size()) : 0;
    if (_waveNumber >= waves) {
        // Without this the lookup below would read past the last wave.
        SwitchState(WaveSpawnerState::End);
        return;
    }
    if (!_waveSpawnerData->Waves()[size_t(_waveNumber)].ChangePathState()) {
        // An unchanged path has nothing to animate, so the road is reported done at once and the
        // timers start by the same route as after a real change.
        EventHub::RoadAnimationDone();
        return;
    }
    if (_soundService)
        _soundService->PathUpdated();
    // The extra money is paid once per Init, at the first wave that changes the path, and before
    // the change itself begins.
    if (!_pathChanged1stTime) {
        if (_soundService) {
            _soundService->SecretPathBuilding();
            _soundService->PlayExtraMoneySound();
        }
        Stats::IncreaseMoney(_moneyForFirstPathChange);
        _pathChanged1stTime = true;
    }
    if (auto* field = FieldVisual())
        field->ChangePathState();
    else
        EventHub::RoadAnimationDone(); // no field to change: the next wave may be called at once
}

// Only planning may start timers; a road event that arrives in battle or after the end is ignored.
void WaveSpawner::RoadAnimationDone() {
    if (_currentState != WaveSpawnerState::Planning || !_display)
        return;
    // Destroyed points stay in the list as null, so the indexes still match those the groups use.
    std::vector<EnemySpawnPoint*> points;
    for (const auto& point : _spawnPoints)
        points.push_back(point.Get());
    _display->StartTimers(GroupsOf(_waveNumber), points);
}

void WaveSpawner::EnterEnd() {
    // End is also entered when the player dies, so the waves are reported as finished only while
    // health is left.
    if (Stats::HealthPoints() > 0)
        if (auto* process = _gameProcess.Get())
            process->WavesFinished();
}

// Only the state changes here; stopping the routines is left to StopAll and Init.
void WaveSpawner::DisableSpawning() {
    SwitchState(WaveSpawnerState::End);
}

// Spawns outside the wave logic: no state, counter or portal changes. Init must have supplied the
// spawn points first.
void WaveSpawner::TestSpawn() {
    const auto* groups = GroupsOf(0);
    if (!groups || groups->empty() || _spawnPoints.empty() || !_spawnPoints[0].Get()) {
        Engine::Log::Warning("{}: the level has no enemy to test", DebugName());
        return;
    }
    SpawnAt(groups->front().Enemy().enemyType, _spawnPoints[0]->Owner());
}

GameFieldVisual* WaveSpawner::FieldVisual() const {
    return _sceneContextService ? _sceneContextService->GetObjectFromScene<GameFieldVisual>() : nullptr;
}

// The handlers capture this spawner and the events outlive it, so they must be removed before it
// is destroyed. The flag makes a second call harmless.
void WaveSpawner::Unsubscribe() {
    if (!_subscribed)
        return;
    EventHub::OnWaveTimeOver.Remove(_waveTimeOverHandler);
    EventHub::OnRoadAnimationDone.Remove(_roadDoneHandler);
    Stats::OnPlayerDead.Remove(_deadHandler);
    _subscribed = false;
}

void WaveSpawner::OnDestroy() {
    Unsubscribe();
}

// Clears only the two static values, which would otherwise carry over to the next spawner; the
// members are set up again by Init.
void WaveSpawner::Reset() {
    _currentState = WaveSpawnerState::Bootstrap;
    _firstWaveStarted = false;
}

} // namespace Quillmoor
