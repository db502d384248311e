/*
 * Answers tower, talent and achievement queries from public maps that a test fills directly, and
 * gives fixed, mostly empty answers to the rest of the interface. The maps are read at each call,
 * so records may be added or swapped between calls. A tower or talent that was not put in reads as
 * null, while an unknown achievement throws std::out_of_range. The loads and preloads have no work
 * to do, so a test need not run them first.
 */
#pragma once
// A static data service over a few records that a test puts in: towers, talents and achievement values.

#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/services/IStaticDataService.h"

#include <map>
#include <stdexcept>

namespace Quillmoor {

class StaticDataFixture : public IStaticDataService {
public:
    // The records are shared with whoever asks, so a change made through one pointer is seen by
    // the others.
    std::map<TowerID, std::shared_ptr<TowerStaticData>> towers;
    std::map<TalentID, std::shared_ptr<TalentStaticData>> talents;
    std::map<AchievementID, int> values;
    std::map<AchievementID, LevelID> levels;
    LevelID current = LevelID::Level_1;

    const std::shared_ptr<GameStaticData>& Data() const override { return _data; }
    Engine::Task<void> Load() override { co_return; }
    WindowStaticData GetWindowData(WindowID) const override { return {}; }
    TutorialWindowStaticData GetTutorialData(TutorialWindowID) const override { return {}; }
    using IStaticDataService::GetTowerData;
    // The using-declaration above keeps the interface's other overloads of this name visible; the
    // override alone would hide them.
    std::shared_ptr<TowerStaticData> GetTowerData(TowerID id) const override {
        auto it = towers.find(id);
        return it == towers.end() ? nullptr : it->second;
    }
    std::shared_ptr<LevelStaticData> GetLevelData(const std::string&) const override { return nullptr; }
    std::shared_ptr<LevelStaticData> GetCurrentLevelData() const override { return nullptr; }
    std::shared_ptr<BaseUnitStaticData> GetUnitData(UnitType) const override { return nullptr; }
    std::shared_ptr<TalentStaticData> GetTalentData(TalentID id) const override {
        auto it = talents.find(id);
        return it == talents.end() ? nullptr : it->second;
    }
    std::shared_ptr<RandomEventStaticData> GetRandomEventData(RandomEventType) const override { return nullptr; }
    int GetAchievementDataValue(AchievementID id) const override { return values.at(id); }
    LevelID GetAchievementDataLevel(AchievementID id) const override { return levels.at(id); }
    std::shared_ptr<AchievementStaticData> GetAchievementRecord(AchievementID) const override { return nullptr; }
    int GetDopamineReward(WindowID) const override { return 0; }
    // The same answer that StaticDataService gives for a tower that no level opens.
    int GetTowerOpenLevel(TowerID) const override { return -1; }
    Engine::Task<void> PreloadUI() override { co_return; }
    Engine::Task<void> PreloadShopTowers() override { co_return; }
    Engine::Task<void> PreloadEnemiesOnLevel(LevelID) override { co_return; }
    LevelID CurrentSceneID() const override { return current; }
    std::optional<LevelID> LastFinishedSceneID() const override { return std::nullopt; }
    // The value is dropped, so LastFinishedSceneID stays empty whatever a test sets.
    void SetLastFinishedLevel(std::optional<LevelID>) override {}
    void SetCurrentSceneID(LevelID id) override { current = id; }
    // Each entry is dereferenced, so a null tower must not be in the map when this runs.
    void TowersDataCleanUp() override {
        for (auto& [id, tower] : towers)
            tower->CleanUp();
    }

private:
    // Nothing in the class fills this, so Data() returns a reference to a null pointer.
    std::shared_ptr<GameStaticData> _data;
};

} // namespace Quillmoor
