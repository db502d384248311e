/*
 * Drives the main menu and the map, each by asking for its scene and finishing in OnLoaded once
 * the loader calls back. The two clear the interface at different moments: the main menu when it
 * is left, the map when it is entered plainly. The map's OnLoaded starts a coroutine, Bring, whose
 * later steps wait for the notification service.
 */
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISceneLoader.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/ITutorialService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/states/LoadMainMenuState.h"
#include "infrastructure/states/LoadMapMenuState.h"
#include "ui/meta/map/LevelSelectMenu.h"

namespace Quillmoor {

LoadMainMenuState::LoadMainMenuState(ISceneLoader& sceneLoader, IUIFactory& uiFactory, ISoundService& soundService)
    : _sceneLoader(sceneLoader), _uiFactory(uiFactory), _soundService(soundService) {}

// The bool only selects this overload, and with it the instant load; true and false do the same.
void LoadMainMenuState::Enter(bool) {
    _sceneLoader.LoadSceneInstantly(LevelID::MainMenu, [this] { OnLoaded(); });
}

void LoadMainMenuState::Enter() {
    _sceneLoader.LoadScene(std::string(NameOf(LevelID::MainMenu)), [this] { OnLoaded(); });
}

void LoadMainMenuState::OnLoaded() {
    _soundService.PlayMenuMusic();
}

void LoadMainMenuState::Exit() {
    _uiFactory.ClearUIRoot();
}

LoadMapMenuState::LoadMapMenuState(IGameStateMachine& gameStateMachine, ISceneLoader& sceneLoader,
                                   IUIFactory& uiFactory, IStaticDataService& staticDataService,
                                   ISoundService& soundService, ITutorialService& tutorialService,
                                   ISceneContextService& sceneContextService, ISaveLoadService& saveLoadService,
                                   INotificationService& notificationService)
    : _gameStateMachine(gameStateMachine), _sceneLoader(sceneLoader), _uiFactory(uiFactory),
      _staticDataService(staticDataService), _soundService(soundService), _tutorialService(tutorialService),
      _sceneContextService(sceneContextService), _saveLoadService(saveLoadService),
      _notificationService(notificationService) {}

void LoadMapMenuState::Enter() {
    // Done before the load is requested, so windows of the state before are gone first. The map's
    // own Exit clears nothing.
    _uiFactory.ClearUIRoot();
    _sceneLoader.LoadScene(std::string(NameOf(LevelID::LevelSelectMenu)), [this] { OnLoaded(); });
}

// For use when the map scene is already there: Bring looks its menu up in the current scene.
void LoadMapMenuState::Enter(bool) {
    OnLoaded();
}

void LoadMapMenuState::OnLoaded() {
    // The callback does not wait for Bring, so the map may still be coming up when OnLoaded
    // returns.
    Bring().Forget();
}

Engine::Task<void> LoadMapMenuState::Bring() {
    // The map's buttons look their windows up, so every meta window stands before anything else.
    co_await _notificationService.Initialize();
    _soundService.PlayMenuMusic();
    _tutorialService.CheckLevelEndTutorial();
    // A scene without the menu skips only this call; the progress is saved either way.
    if (auto* menu = _sceneContextService.GetObjectFromScene<LevelSelectMenu>())
        menu->Init(_notificationService, _staticDataService, _gameStateMachine, _uiFactory);
    _saveLoadService.SaveMainProgress();
}

} // namespace Quillmoor
