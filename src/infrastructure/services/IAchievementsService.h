#pragma once
// The entry points through which play reports what counts toward achievements, and what the achievement
// checks need to read of the level being played and to show a completed achievement.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class AchievementProgress;

/// What the checks read of the level now played.
class IAchievementLevelView {
public:
    virtual ~IAchievementLevelView() = default;
    /// Where the level's gates stand; none in a level without gates.
    virtual std::optional<glm::vec3> GatesPosition() const = 0;
    /// Every tower node of the level holds a tower.
    virtual bool AllTowerNodesBuilt() const = 0;
    virtual int HealthPoints() const = 0;
    virtual int StartHealthPoints() const = 0;
};

/// Makes the pop-up of a completed achievement; it plays and destroys itself.
class IAchievementToastSpawner {
public:
    virtual ~IAchievementToastSpawner() = default;
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID id) = 0;
};

class IAchievementsService {
public:
    virtual ~IAchievementsService() = default;
    virtual void Initialize() = 0;
    virtual AchievementProgress& GetAchievementProgress(AchievementID id) = 0;
    virtual void IncreaseAchievementProgress(AchievementID id) = 0;
    virtual void RewardCollected(AchievementID achievementID) = 0;
    virtual void UpdateLevelPassedAchievements() = 0;
    virtual void ValidateRiskTier(glm::vec3 enemyKilledPosition) = 0;
    virtual void ValidateWasteOfMoney() = 0;
    virtual void ValidateFarmFrenzy(int farmAmount) = 0;
    virtual void ResetStrokeFortune() = 0;
    virtual std::vector<TowerID>& StrokeFortuneCounter() = 0;
    virtual void ValidateStrokeFortune() = 0;
    virtual void ValidateDeathRay(float damageAmount) = 0;
};

} // namespace Quillmoor
