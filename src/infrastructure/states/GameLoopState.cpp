#include "infrastructure/states/GameLoopState.h"

#include "engine/core/Log.h"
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

namespace {
// One step of entering or leaving the level; a broken one is logged and the others still run, so that a level
// is never left half torn down and the next state is always reached.
template <class F>
void Step(const char* what, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Engine::Log::Error("{} failed: {}", what, e.what());
    }
}
} // namespace

void GameLoopState::Enter() {
    Step("the level-start tutorial", [&] { _tutorialService.CheckLevelStartTutorial(); });
    Step("the event tutorial", [&] { _tutorialService.CheckEventTutorial(); });
    Step("listing the units", [&] {
        auto* spawner = _sceneContextService.GetObjectFromScene<WaveSpawner>();
        _unitCollector.Init(spawner ? spawner->EnemiesContainer() : nullptr);
    });
    Step("listing the tower nodes", [&] { _towerNodeCollector.Init(); });
    Step("the random events", [&] { _randomEventsService.CheckRandomEvents(); });
    Step("listing the towers", [&] { _towerCollector.Init(); });
}

void GameLoopState::Exit() {
    Step("stopping the waves", [&] {
        if (auto* spawner = _sceneContextService.GetObjectFromScene<WaveSpawner>())
            spawner->StopAll();
    });
    Step("clearing the windows", [&] { _uiFactory.ClearUIRoot(); });
    Step("cleaning up the tutorials", [&] { _tutorialService.Cleanup(); });
    Step("restoring the sound settings", [&] { _soundService.LoadSoundSettings(); });
    Step("removing the units", [&] { _unitCollector.Cleanup(); });
    Step("cleaning up the random events", [&] { _randomEventsService.CleanUp(); });
    Step("emptying the tower list", [&] { _towerCollector.Cleanup(); });
    Step("emptying the tower-node list", [&] { _towerNodeCollector.CleanUp(); });
    Step("releasing the level's assets", [&] { _assetProvider.LevelContextAssetsCleanup(); });
}

} // namespace Quillmoor
