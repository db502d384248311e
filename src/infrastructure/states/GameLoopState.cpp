#include "infrastructure/states/GameLoopState.h"

namespace Quillmoor {

GameLoopState::GameLoopState(IGameStateMachine& stateMachine, IUIFactory& uiFactory, ITutorialService& tutorialService,
                             ISoundService& soundService, IRandomEventsService& randomEventsService,
                             ISceneContextService& sceneContextService, IAssetProvider& assetProvider)
    : _stateMachine(stateMachine), _uiFactory(uiFactory), _tutorialService(tutorialService),
      _soundService(soundService), _randomEventsService(randomEventsService), _sceneContextService(sceneContextService),
      _assetProvider(assetProvider) {
    (void)_stateMachine, (void)_uiFactory, (void)_tutorialService, (void)_soundService, (void)_randomEventsService,
        (void)_sceneContextService, (void)_assetProvider, (void)_towerNodeCollector, (void)_towerCollector;
}

// Provisional until the level's objects are wired.
void GameLoopState::Enter() {}
void GameLoopState::Exit() {}

} // namespace Quillmoor
