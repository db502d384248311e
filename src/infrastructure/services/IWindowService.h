#pragma once
// Opens the game's windows under the interface's root by id: the configured window of an id, the new-enemy
// alert, the won-level window, the briefing, the achievement toast, the random call and the boss window.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IService.h"

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class BossWindow;
class RandomCallWindow;

class IWindowService : public IService, public IAchievementToastSpawner {
public:
    /// Made without waiting; nothing for Empty. A template that cannot be made is logged.
    virtual void Open(WindowID windowID) = 0;
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> OpenAndReturn(WindowID windowID) = 0;
    virtual void OpenWonWindow(int starsAmount, bool levelCompletedFirstTime) = 0;
    virtual void OpenBriefingWindow(LevelID levelID) = 0;
    virtual void OpenEnemyAlert(EnemyType type) = 0;
    /// The toast, last among the root's children; it slides in, fades out and destroys itself.
    Engine::Task<Engine::Ref<Engine::SceneObject>>
    SpawnAchievementNotification(AchievementID achievementID) override = 0;
    virtual void ClearUIRoot() = 0;
    virtual Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() = 0;
    virtual Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType unitType) = 0;
};

} // namespace Quillmoor
