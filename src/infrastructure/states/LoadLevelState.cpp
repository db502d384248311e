#include "infrastructure/states/LoadLevelState.h"

#include "engine/core/Log.h"

namespace Quillmoor {

LoadLevelState::LoadLevelState(IGameStateMachine& stateMachine, ISceneLoader& sceneLoader,
                               IStaticDataService& staticDataService, ITalentService& talentService,
                               ISoundService& soundService, ISceneContextService& sceneContextService,
                               IUIFactory& uiFactory)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _staticDataService(staticDataService),
      _talentService(talentService), _soundService(soundService), _sceneContext(sceneContextService),
      _uiFactory(uiFactory) {
    (void)_stateMachine, (void)_sceneLoader, (void)_staticDataService, (void)_talentService, (void)_soundService,
        (void)_sceneContext, (void)_uiFactory;
}

// Provisional until the level's objects are wired: the request is said rather than dropped.
void LoadLevelState::Enter(LevelID id) {
    Engine::Log::Warning("no level can be loaded yet (asked for {})", NameOf(id));
}

void LoadLevelState::Enter(std::string scene) {
    Engine::Log::Warning("no level can be loaded yet (asked for {})", scene);
}

void LoadLevelState::OnLoaded() {}

Engine::Task<void> LoadLevelState::Preload(LevelID) {
    co_return;
}

} // namespace Quillmoor
