#pragma once
// The map: loaded behind the loading screen, then its notices, music, level-end tutorial and the map itself are
// brought up and the progress saved, on every visit.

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

    IGameStateMachine& _gameStateMachine;
    ISceneLoader& _sceneLoader;
    IUIFactory& _uiFactory;
    IStaticDataService& _staticDataService;
    ISoundService& _soundService;
    ITutorialService& _tutorialService;
    ISceneContextService& _sceneContextService;
    ISaveLoadService& _saveLoadService;
    INotificationService& _notificationService;
};

} // namespace Quillmoor
