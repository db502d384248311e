#pragma once
// The map: loaded behind the loading screen, then its notices, music and level-end tutorial are brought up and
// the progress saved, on every visit.

#include "engine/core/Coroutine.h"
#include "infrastructure/states/IState.h"

namespace Quillmoor {

class IGameStateMachine;
class ISceneLoader;
class IUIFactory;
class IStaticDataService;
class ISoundService;
class ITutorialService;
class ISceneContextService;
class ISaveLoadService;
class INotificationService;

class LoadMapMenuState : public IState, public IPayloadedState<bool> {
public:
    LoadMapMenuState(IGameStateMachine& gameStateMachine, ISceneLoader& sceneLoader, IUIFactory& uiFactory,
                     IStaticDataService& staticDataService, ISoundService& soundService,
                     ITutorialService& tutorialService, ISceneContextService& sceneContextService,
                     ISaveLoadService& saveLoadService, INotificationService& notificationService);

    void Enter() override;
    void Exit() override {}
    /// The loaded step alone, without clearing the interface or loading a scene; the flag is not read.
    void Enter(bool payload) override;

private:
    void OnLoaded();
    Engine::Task<void> Bring();

    [[maybe_unused]] IGameStateMachine& _gameStateMachine; // for the map root once it is built
    ISceneLoader& _sceneLoader;
    IUIFactory& _uiFactory;
    [[maybe_unused]] IStaticDataService& _staticDataService; // for the map root once it is built
    ISoundService& _soundService;
    ITutorialService& _tutorialService;
    [[maybe_unused]] ISceneContextService& _sceneContextService; // for the map root once it is built
    ISaveLoadService& _saveLoadService;
    INotificationService& _notificationService;
};

} // namespace Quillmoor
