#pragma once
// The level being played. Entering it starts the level's tutorials, fills the world registries and arms the
// random events; leaving it (a restart, another level, the map, the main menu) stops the waves, clears the
// windows, empties the registries and lets the level's assets go.

#include "infrastructure/states/IState.h"
#include "world/collectors/TowerCollector.h"
#include "world/collectors/TowerNodeCollector.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

class IGameStateMachine;
class IUIFactory;
class ITutorialService;
class ISoundService;
class IRandomEventsService;
class ISceneContextService;
class IAssetProvider;

class GameLoopState : public IState {
public:
    GameLoopState(IGameStateMachine& stateMachine, IUIFactory& uiFactory, ITutorialService& tutorialService,
                  ISoundService& soundService, IRandomEventsService& randomEventsService,
                  ISceneContextService& sceneContextService, IAssetProvider& assetProvider);

    void Enter() override;
    void Exit() override;

private:
    IGameStateMachine& _stateMachine;
    IUIFactory& _uiFactory;
    ITutorialService& _tutorialService;
    ISoundService& _soundService;
    IRandomEventsService& _randomEventsService;
    ISceneContextService& _sceneContextService;
    IAssetProvider& _assetProvider;
    UnitCollector _unitCollector;
    TowerNodeCollector _towerNodeCollector;
    TowerCollector _towerCollector;
};

} // namespace Quillmoor
