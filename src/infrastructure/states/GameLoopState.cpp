#include "infrastructure/states/GameLoopState.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/services/IAssetProvider.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/ITutorialService.h"
#include "infrastructure/services/IUIFactory.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

GameLoopState::GameLoopState(IGameStateMachine& stateMachine, IUIFactory& uiFactory, ITutorialService& tutorialService,
                             ISoundService& soundService, IRandomEventsService& randomEventsService,
                             ISceneContextService& sceneContextService, IAssetProvider& assetProvider)
    : _stateMachine(stateMachine), _uiFactory(uiFactory), _tutorialService(tutorialService),
      _soundService(soundService), _randomEventsService(randomEventsService), _sceneContextService(sceneContextService),
      _assetProvider(assetProvider) {}

void GameLoopState::Enter() {
    _tutorialService.CheckLevelStartTutorial();
    _tutorialService.CheckEventTutorial();
    auto* spawner = _sceneContextService.GetObjectFromScene<WaveSpawner>();
    _unitCollector.Init(spawner ? spawner->EnemiesContainer() : nullptr);
    _towerNodeCollector.Init();
    _randomEventsService.CheckRandomEvents();
    _towerCollector.Init();
}

void GameLoopState::Exit() {
    if (auto* spawner = _sceneContextService.GetObjectFromScene<WaveSpawner>())
        spawner->StopAll();
    _uiFactory.ClearUIRoot();
    _tutorialService.Cleanup();
    _soundService.LoadSoundSettings();
    _unitCollector.Cleanup();
    _randomEventsService.CleanUp();
    _towerCollector.Cleanup();
    _towerNodeCollector.CleanUp();
    _assetProvider.LevelContextAssetsCleanup();
}

} // namespace Quillmoor
