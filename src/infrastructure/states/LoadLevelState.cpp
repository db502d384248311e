/*
 * Takes a level from its name or id to a running game loop. Both Enter overloads note the scene
 * name, start the scene load and launch the preload without awaiting it; the load's callback then
 * runs OnLoaded, which wires up the scene's objects and enters GameLoopState. The scene name and
 * the static data service's current scene id carry the choice from Enter to OnLoaded. Most set-up
 * steps are guarded, so one that throws a standard exception does not keep the later ones from
 * running.
 */
#include "infrastructure/states/LoadLevelState.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/services/IGameStateMachine.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISceneLoader.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/GuardedStep.h"
#include "world/FlowLinks.h"
#include "world/GameFieldVisual.h"
#include "world/GameProcess.h"
#include "world/waves/EnemySpawnPoint.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

LoadLevelState::LoadLevelState(IGameStateMachine& stateMachine, ISceneLoader& sceneLoader,
                               IStaticDataService& staticDataService, ITalentService& talentService,
                               ISoundService& soundService, ISceneContextService& sceneContextService,
                               IUIFactory& uiFactory)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _staticDataService(staticDataService),
      _talentService(talentService), _soundService(soundService), _sceneContext(sceneContextService),
      _uiFactory(uiFactory) {}

void LoadLevelState::Enter(LevelID id) {
    // Set before the load is requested, because OnLoaded finds the level's record by this name.
    _sceneName = std::string(NameOf(id));
    _sceneLoader.LoadScene(_sceneName, [this] { OnLoaded(); });
    _staticDataService.SetCurrentSceneID(id);
    Preload(id).Forget();
}

void LoadLevelState::Enter(std::string scene) {
    const auto id = Parse<LevelID>(scene);
    // A name that does not parse leaves the service's current id alone. If level A was current and
    // the scene is no level, A stays current: its enemies are preloaded below and its id later
    // picks the music.
    if (id)
        _staticDataService.SetCurrentSceneID(*id);
    _sceneName = scene;
    _sceneLoader.LoadScene(scene, [this] { OnLoaded(); });
    // A scene that is no level has no enemies of its own; the current level's are preloaded instead.
    Preload(id.value_or(_staticDataService.CurrentSceneID())).Forget();
}

// The enemies are requested only once the shop's towers are done. The id is a by-value parameter,
// so the coroutine keeps its own copy after Enter has returned.
Engine::Task<void> LoadLevelState::Preload(LevelID id) {
    co_await _staticDataService.PreloadShopTowers();
    co_await _staticDataService.PreloadEnemiesOnLevel(id);
}

void LoadLevelState::OnLoaded() {
    GuardedStep("setting up the level's windows", [&] { _uiFactory.ClearUIRoot(); });
    GuardedStep("setting up the level's scene context", [&] { _sceneContext.InitializeSceneContext(); });
    // The record of the scene that has loaded: a scene that is no level has none.
    _levelStaticData = _staticDataService.GetLevelData(_sceneName);

    GuardedStep("setting up the level's game process", [&] {
        if (auto* process = _sceneContext.GetObjectFromScene<GameProcess>())
            process->Init();
    });
    GuardedStep("setting up the level's active display", [&] { FlowLinks::InitActiveHUD(_sceneContext); });
    GuardedStep("setting up the level's passive display", [&] { FlowLinks::InitNonInteractiveHUD(_sceneContext); });
    // The order inside matters to a maintainer: the spawner gets its level data first, then its
    // points through Init. Without a spawner the whole step is skipped.
    GuardedStep("setting up the level's wave spawner", [&] {
        auto* spawner = _sceneContext.GetObjectFromScene<WaveSpawner>();
        if (!spawner)
            return;
        // With no record for the scene, the spawner keeps the data it already has and is still
        // initialised.
        if (_levelStaticData)
            spawner->SetSpawnerData(_levelStaticData->SpawnerStaticData());
        std::vector<EnemySpawnPoint*> points;
        // The cast keeps the live points that are EnemySpawnPoint objects; other kinds, and
        // references that give null, are left out. The list may end up empty.
        for (const auto& point : _sceneContext.GetSceneSpawnPoints())
            if (auto* spawnPoint = dynamic_cast<EnemySpawnPoint*>(point.Get()))
                points.push_back(spawnPoint);
        spawner->Init(std::move(points));
    });
    GuardedStep("setting up the level's tower constructor", [&] { FlowLinks::InitTowerConstructor(_sceneContext); });
    GuardedStep("setting up the level's shop", [&] { FlowLinks::InitShop(_sceneContext); });
    GuardedStep("setting up the level's node menu", [&] { FlowLinks::InitNodeActions(_sceneContext); });
    GuardedStep("setting up the level's field", [&] {
        if (auto* field = _sceneContext.GetObjectFromScene<GameFieldVisual>())
            field->Init();
    });
    GuardedStep("setting up the level's talents", [&] { _talentService.LoadTalents(); });
    GuardedStep("setting up the level's music", [&] {
        _soundService.PlayBeforeBattleMusic();
        _soundService.SetMainGameMusic(int(_staticDataService.CurrentSceneID()));
    });
    // Has to stay last: it leaves this state, and the game loop's Enter looks for the spawner and
    // starts the tutorials in the scene prepared above.
    _stateMachine.Enter<GameLoopState>();
}

} // namespace Quillmoor
