#pragma once
// Makes the interface's root, once for the run, and every window under it from the template that the
// configuration gives its id. Openers without a result start the creation and return at once; the ones with a
// task complete when the window exists.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class BossWindow;
class RandomCallWindow;
class WindowBase;
class TutorialView;

class IUIFactory {
public:
    virtual ~IUIFactory() = default;
    /// Destroys the root there is and makes a new one from the empty window's template; faults when the template
    /// cannot be loaded.
    virtual Engine::Task<void> InitUIRoot() = 0;
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> CreateNodeActionsView() = 0;
    virtual void OpenTowerMenu() = 0;
    virtual void OpenLevelBriefing(LevelID levelID) = 0;
    virtual void OpenLevelPassed(int starsAmount, bool levelCompletedFirstTime) = 0;
    /// Destroys every child of the root at the end of the frame; the root stays.
    virtual void ClearUIRoot() = 0;
    virtual void OpenLevelLost() = 0;
    /// The alert goes first among the root's children, below every other window.
    virtual void OpenEnemyAlert(EnemyType enemyType) = 0;
    virtual void OpenLoginWindow() = 0;
    virtual void OpenDevelopmentTreeWindow() = 0;
    virtual void OpenBestiaryWindow() = 0;
    virtual Engine::Task<Engine::Ref<WindowBase>> OpenAndReturnMetaWindow(WindowID windowID) = 0;
    /// The toast goes last among the root's children, above every other window.
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> SpawnAchievementNotification(AchievementID id) = 0;
    /// The call starts by itself on its first frame; the caller keeps the window to know whether it still rings.
    virtual Engine::Task<Engine::Ref<RandomCallWindow>> OpenRandomCallWindow() = 0;
    /// The manual of the id; faults when its template carries no tutorial pages.
    virtual Engine::Task<Engine::Ref<TutorialView>> OpenTutorialWindow(TutorialWindowID id) = 0;
    virtual void OpenWindow(WindowID windowID) = 0;
    /// The boss's introduction, initialised for it; faults when its window or its record cannot be had.
    virtual Engine::Task<Engine::Ref<BossWindow>> OpenBossWindow(UnitType unitType) = 0;
    virtual Engine::Task<Engine::Ref<Engine::SceneObject>> OpenAndReturnWindow(WindowID windowID) = 0;
};

} // namespace Quillmoor
