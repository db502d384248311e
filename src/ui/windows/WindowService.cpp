/*
 * Passes each request on to the UI factory and keeps no record of open windows. Open serves
 * windows that need nothing but an id, while those that need more data, such as a level or a star
 * count, have methods of their own. The factory is held by reference and must outlive this
 * service.
 */
#include "ui/windows/WindowService.h"

#include "infrastructure/services/IUIFactory.h"
#include "ui/windows/BossWindow.h"
#include "ui/windows/RandomCallWindow.h"

namespace Quillmoor {

void WindowService::Open(WindowID windowID) {
    switch (windowID) {
    case WindowID::Empty:
        return;
    case WindowID::TowerMenu:
        return _uiFactory.OpenTowerMenu();
    case WindowID::LevelLost:
        return _uiFactory.OpenLevelLost();
    case WindowID::Login:
        return _uiFactory.OpenLoginWindow();
    case WindowID::DevelopmentTree:
        return _uiFactory.OpenDevelopmentTreeWindow();
    case WindowID::Bestiary:
        return _uiFactory.OpenBestiaryWindow();
    // An id without a case of its own goes to the general opener, so a new plain window needs no
    // change here.
    default:
        return _uiFactory.OpenWindow(windowID);
    }
}

// Unlike Open, this doesn't sort the ids: each one, Empty included, goes to the same factory call.
Engine::Task<Engine::Ref<Engine::SceneObject>> WindowService::OpenAndReturn(WindowID windowID) {
    return _uiFactory.OpenAndReturnWindow(windowID);
}

void WindowService::OpenWonWindow(int starsAmount, bool levelCompletedFirstTime) {
    _uiFactory.OpenLevelPassed(starsAmount, levelCompletedFirstTime);
}

void WindowService::OpenBriefingWindow(LevelID levelID) {
    _uiFactory.OpenLevelBriefing(levelID);
}

void WindowService::OpenEnemyAlert(EnemyType type) {
    _uiFactory.OpenEnemyAlert(type);
}

Engine::Task<Engine::Ref<Engine::SceneObject>> WindowService::SpawnAchievementNotification(AchievementID id) {
    return _uiFactory.SpawnAchievementNotification(id);
}

void WindowService::ClearUIRoot() {
    _uiFactory.ClearUIRoot();
}

Engine::Task<Engine::Ref<RandomCallWindow>> WindowService::OpenRandomCallWindow() {
    co_return co_await _uiFactory.OpenRandomCallWindow();
}

Engine::Task<Engine::Ref<BossWindow>> WindowService::OpenBossWindow(UnitType unitType) {
    co_return co_await _uiFactory.OpenBossWindow(unitType);
}

} // namespace Quillmoor
