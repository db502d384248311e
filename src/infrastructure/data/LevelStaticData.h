#pragma once
// A level's configuration: its waves of enemy groups, the towers that winning it unlocks, how many grades may
// be built in it, its starting rating and its tutorials. The level's scene is named after its LevelID.

#include "infrastructure/data/Enums.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/TowerProgressWriters.h"

#include "engine/scene/Fields.h"

#include <memory>
#include <vector>

namespace Quillmoor {

enum class SpawnTrigger { Default = 0, AtStartOfGroup = 1, AtEndOfGroup = 2 };

/// Which enemy kind a group spawns, and how many.
struct Enemy {
    static void Describe(Engine::Fields<Enemy>& fields) {
        fields("enemyType", &Enemy::enemyType);
        fields("amount", &Enemy::amount);
    }
    EnemyType enemyType{};
    int amount = 0;
};

/// One group of a wave: its spawn point, delay, enemies and what starts it.
class EnemyGroup {
public:
    static void Describe(Engine::Fields<EnemyGroup>& fields) {
        fields("_groupID", &EnemyGroup::_groupID);
        fields("_spawnPoint", &EnemyGroup::_spawnPoint);
        fields("_spawnDelay", &EnemyGroup::_spawnDelay);
        fields("_enemy", &EnemyGroup::_enemy);
        fields("_spawnTrigger", &EnemyGroup::_spawnTrigger);
        fields("_triggerGroupId", &EnemyGroup::_triggerGroupId);
        fields("_groupIDs", &EnemyGroup::_groupIDs);
    }

    const Quillmoor::Enemy& Enemy() const { return _enemy; }
    /// The index into the level's spawn points: the authored number counts from 1.
    int SpawnPoint() const { return _spawnPoint - 1; }
    int GroupID() const { return _groupID; }
    Quillmoor::SpawnTrigger SpawnTrigger() const { return _spawnTrigger; }
    float SpawnDelay() const { return _spawnDelay; }
    int TriggerGroupId() const { return _triggerGroupId; }
    bool HasSpawnTrigger() const { return _spawnTrigger != SpawnTrigger::Default; }
    void SetGroupIndex(int index) { _groupID = index; }
    /// Every index from 0 to count - 1 but the group's own: the groups that may trigger it.
    void UpdateGroupIndexes(int count) {
        _groupIDs.clear();
        for (int i = 0; i < count; ++i)
            if (i != _groupID)
                _groupIDs.push_back(i);
    }
    const std::vector<int>& GroupIDs() const { return _groupIDs; }

    static void SetMaxSpawnPoints(int count) { _maxSpawnPoints = count; }

private:
    int _groupID = 0;
    int _spawnPoint = 0;
    float _spawnDelay = 1;
    Quillmoor::Enemy _enemy;
    Quillmoor::SpawnTrigger _spawnTrigger = SpawnTrigger::Default;
    int _triggerGroupId = 0;
    std::vector<int> _groupIDs;
    static inline int _maxSpawnPoints = 3;
};

class Wave {
public:
    static void Describe(Engine::Fields<Wave>& fields) {
        fields("_waveNumber", &Wave::_waveNumber);
        fields("_enemyGroups", &Wave::_enemyGroups);
        fields("_changePathState", &Wave::_changePathState);
    }

    const std::vector<EnemyGroup>& EnemyGroups() const { return _enemyGroups; }
    bool ChangePathState() const { return _changePathState; }
    int WaveNumber() const { return _waveNumber; }
    void SetWaveNumber(int number) { _waveNumber = number; }
    /// Before saving: every group learns its index and the indexes it may be triggered by.
    void OnBeforeSerialize() {
        const int count = int(_enemyGroups.size());
        for (int i = 0; i < count; ++i) {
            _enemyGroups[size_t(i)].SetGroupIndex(i);
            _enemyGroups[size_t(i)].UpdateGroupIndexes(count);
        }
    }

private:
    int _waveNumber = 0;
    std::vector<EnemyGroup> _enemyGroups;
    bool _changePathState = false;
};

class WaveSpawnerStaticData : public StaticRecord {
public:
    static void Describe(Engine::Fields<WaveSpawnerStaticData>& fields) {
        fields("_waves", &WaveSpawnerStaticData::_waves);
    }
    std::string_view KindName() const override { return "WaveSpawnerStaticData"; }

    std::vector<Wave>& Waves() { return _waves; }
    /// Numbers the waves from 1 in list order, whatever they held.
    void OnBeforeSerialize() {
        for (size_t i = 0; i < _waves.size(); ++i) {
            _waves[i].SetWaveNumber(int(i) + 1);
            _waves[i].OnBeforeSerialize();
        }
    }

private:
    std::vector<Wave> _waves;
};

/// The base of a scene's configuration; a level is its only kind.
class SceneStaticData : public StaticRecord {
public:
    static void Describe(Engine::Fields<SceneStaticData>&) {}
};

class LevelStaticData : public SceneStaticData {
public:
    static void Describe(Engine::Fields<LevelStaticData>& fields) {
        fields("_waveSpawnerStaticData", &LevelStaticData::_waveSpawnerStaticData);
        fields("_towersProgressWriters", &LevelStaticData::_towersProgressWriters);
        fields("_levelGradeLimit", &LevelStaticData::_levelGradeLimit);
        fields("_startRating", &LevelStaticData::_startRating);
        fields("_levelStartWindow", &LevelStaticData::_levelStartWindow);
        fields("_levelEventWindow", &LevelStaticData::_levelEventWindow);
        fields("_levelEndWindow", &LevelStaticData::_levelEndWindow);
    }
    std::string_view KindName() const override { return "LevelStaticData"; }

    const std::shared_ptr<WaveSpawnerStaticData>& SpawnerStaticData() const { return _waveSpawnerStaticData; }
    const std::vector<TowerProgressWriters>& TowersProgressWriters() const { return _towersProgressWriters; }
    /// The highest grade index that may be built: an authored limit of 1 allows grade 0 only.
    int LevelGradeLimit() const { return _levelGradeLimit - 1; }
    int StartRating() const { return _startRating; }
    TutorialWindowID LevelStartWindow() const { return _levelStartWindow; }
    TutorialWindowID LevelEventWindow() const { return _levelEventWindow; }
    TutorialWindowID LevelEndWindow() const { return _levelEndWindow; }

private:
    std::shared_ptr<WaveSpawnerStaticData> _waveSpawnerStaticData;
    std::vector<TowerProgressWriters> _towersProgressWriters;
    int _levelGradeLimit = 4;
    int _startRating = 250;
    TutorialWindowID _levelStartWindow = TutorialWindowID::None;
    TutorialWindowID _levelEventWindow = TutorialWindowID::None;
    TutorialWindowID _levelEndWindow = TutorialWindowID::None;
};

} // namespace Quillmoor
