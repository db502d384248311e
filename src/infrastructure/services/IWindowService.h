#pragma once
// Opens the game's windows under the interface's root: the configured window of an id, the new-enemy alert, the
// won-level window and the achievement toast.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/IService.h"

namespace Quillmoor {

class AchievementNotificationWindow;

class IWindowService : public IService {
public:
    virtual void ClearUIRoot() = 0;
    /// Made without waiting; nothing for Empty. An id without a template is logged.
    virtual void Open(WindowID windowID) = 0;
    virtual void OpenEnemyAlert(EnemyType type) = 0;
    virtual void OpenWonWindow(int starsAmount, bool levelCompletedFirstTime) = 0;
    /// The toast, last among the root's children; it slides in, fades out and destroys itself.
    virtual Engine::Task<Engine::Ref<AchievementNotificationWindow>>
    SpawnAchievementNotification(AchievementID achievementID) = 0;
};

} // namespace Quillmoor
