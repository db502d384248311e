/*
 * Runs a level's start and teardown as two lists of guarded steps, each step a lambda executed on
 * the spot. The three collectors are members of the state, so they outlast the scene: Enter fills
 * them and Exit has to empty them before another level is entered. The wave spawner belongs to the
 * scene instead, so both methods look it up afresh and no pointer to it is kept between them.
 */
#include "infrastructure/states/GameLoopState.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/services/IAssetProvider.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/ITutorialService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/states/GuardedStep.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

GameLoopState::GameLoopState(IGameStateMachine& stateMachine, IUIFactory& uiFactory, ITutorialService& tutorialService,
                             ISoundService& soundService, IRandomEventsService& randomEventsService,
                             ISceneContextService& sceneContextService, IAssetProvider& assetProvider)
    : _stateMachine(stateMachine), _uiFactory(uiFactory), _tutorialService(tutorialService),
      _soundService(soundService), _randomEventsService(randomEventsService), _sceneContextService(sceneContextService),
      _assetProvider(assetProvider) {}

void GameLoopState::Enter() {
    GuardedStep("the level-start tutorial", [&] { _tutorialService.CheckLevelStartTutorial(); });
    GuardedStep("the event tutorial", [&] { _tutorialService.CheckEventTutorial(); });
    // A scene without a wave spawner still has its unit collector initialised, with a null
    // container.
    GuardedStep("listing the units", [&] {
        auto* spawner = _sceneContextService.GetObjectFromScene<WaveSpawner>();
        _unitCollector.Init(spawner ? spawner->EnemiesContainer() : nullptr);
    });
    GuardedStep("listing the tower nodes", [&] { _towerNodeCollector.Init(); });
    GuardedStep("the random events", [&] { _randomEventsService.CheckRandomEvents(); });
    GuardedStep("listing the towers", [&] { _towerCollector.Init(); });
}

// The state machine calls this before the next state's Enter asks for another scene, so the
// spawner is still looked up in the level being left.
void GameLoopState::Exit() {
    GuardedStep("stopping the waves", [&] {
        if (auto* spawner = _sceneContextService.GetObjectFromScene<WaveSpawner>())
            spawner->StopAll();
    });
    GuardedStep("clearing the windows", [&] { _uiFactory.ClearUIRoot(); });
    GuardedStep("cleaning up the tutorials", [&] { _tutorialService.Cleanup(); });
    GuardedStep("restoring the sound settings", [&] { _soundService.LoadSoundSettings(); });
    // Comes after the step that stops the waves, so the spawner has been told to stop before its
    // units are removed.
    GuardedStep("removing the units", [&] { _unitCollector.Cleanup(); });
    GuardedStep("cleaning up the random events", [&] { _randomEventsService.CleanUp(); });
    GuardedStep("emptying the tower list", [&] { _towerCollector.Cleanup(); });
    GuardedStep("emptying the tower-node list", [&] { _towerNodeCollector.CleanUp(); });
    GuardedStep("releasing the level's assets", [&] { _assetProvider.LevelContextAssetsCleanup(); });
}

} // namespace Quillmoor
