#pragma once
// The one way the game reaches its configuration: the root record, lookups of windows, tutorials, towers,
// levels, unit kinds, talents, random events and achievements by id, the level being played and the one won
// last, and the preloads of the templates that windows, shop towers and a level's enemies need.

#include "infrastructure/data/Enums.h"
#include "infrastructure/data/GameStaticData.h"

#include "engine/core/Coroutine.h"

#include <memory>
#include <optional>
#include <string>

namespace Quillmoor {

class TowerStaticData;
class LevelStaticData;
class BaseUnitStaticData;
class TalentStaticData;
class RandomEventStaticData;
class AchievementStaticData;

class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;

    /// The root record; null until Load has finished.
    virtual const std::shared_ptr<GameStaticData>& Data() const = 0;
    virtual Engine::Task<void> Load() = 0;

    /// Never none: an id without an entry gets a new entry with the empty window's template.
    virtual WindowStaticData GetWindowData(WindowID id) const = 0;
    virtual TutorialWindowStaticData GetTutorialData(TutorialWindowID id) const = 0;
    virtual std::shared_ptr<TowerStaticData> GetTowerData(TowerID id) const = 0;
    std::shared_ptr<TowerStaticData> GetTowerData(int id) const { return GetTowerData(TowerID(id)); }
    /// The level under that exact scene name.
    virtual std::shared_ptr<LevelStaticData> GetLevelData(const std::string& levelName) const = 0;
    virtual std::shared_ptr<LevelStaticData> GetCurrentLevelData() const = 0;
    virtual std::shared_ptr<BaseUnitStaticData> GetUnitData(UnitType type) const = 0;
    virtual std::shared_ptr<TalentStaticData> GetTalentData(TalentID id) const = 0;
    virtual std::shared_ptr<RandomEventStaticData> GetRandomEventData(RandomEventType id) const = 0;
    /// The target count of a counting achievement; throws when the id is not configured as one.
    virtual int GetAchievementDataValue(AchievementID id) const = 0;
    /// The level of a level achievement; throws when the id is not configured as one.
    virtual LevelID GetAchievementDataLevel(AchievementID id) const = 0;
    virtual std::shared_ptr<AchievementStaticData> GetAchievementRecord(AchievementID id) const = 0;
    /// The record when it is configured and of kind T.
    template <class T>
    std::shared_ptr<T> GetAchievementData(AchievementID id) const {
        return std::dynamic_pointer_cast<T>(GetAchievementRecord(id));
    }
    /// The first configured reward of the window; 0 when there is none.
    virtual int GetDopamineReward(WindowID id) const = 0;
    /// The first level in which the tower can be built (the one after the level that unlocks it); -1 when no
    /// level unlocks it.
    virtual int GetTowerOpenLevel(TowerID towerID) const = 0;

    virtual Engine::Task<void> PreloadUI() = 0;
    virtual Engine::Task<void> PreloadShopTowers() = 0;
    virtual Engine::Task<void> PreloadEnemiesOnLevel(LevelID levelID) = 0;

    virtual LevelID CurrentSceneID() const = 0;
    virtual std::optional<LevelID> LastFinishedSceneID() const = 0;
    virtual void SetLastFinishedLevel(std::optional<LevelID> id) = 0;
    virtual void SetCurrentSceneID(LevelID id) = 0;
    /// Clears every tower record's boosts and recomputes its costs.
    virtual void TowersDataCleanUp() = 0;
};

} // namespace Quillmoor
