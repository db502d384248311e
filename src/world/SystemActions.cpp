#include "world/SystemActions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "infrastructure/services/IGameStateMachine.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/states/LoadMainMenuState.h"
#include "infrastructure/states/LoadMapMenuState.h"

namespace Quillmoor {

namespace {
constexpr float DefaultGameSpeed = 1;
}

SystemActions::SystemActions(IGameStateMachine& gameStateMachine, IStaticDataService& staticDataService)
    : _gameStateMachine(&gameStateMachine), _staticDataService(&staticDataService) {}

void SystemActions::Restart() {
    LoadLevelByID(_staticDataService->CurrentSceneID());
}

void SystemActions::LoadLevelByID(LevelID levelID) {
    Engine::Time::SetTimeScale(DefaultGameSpeed);
    // Levels have no loading state yet; the request is said rather than dropped.
    Engine::Log::Warning("no level can be loaded yet (asked for {})", NameOf(levelID));
}

void SystemActions::LoadLevelSelectMenu() {
    Engine::Time::SetTimeScale(DefaultGameSpeed);
    _gameStateMachine->Enter<LoadMapMenuState>();
}

void SystemActions::LoadMainMenu() {
    Engine::Time::SetTimeScale(DefaultGameSpeed);
    _gameStateMachine->Enter<LoadMainMenuState>();
}

void SystemActions::PauseGame() {
    Engine::Time::SetTimeScale(0);
}

void SystemActions::ResumeGame() {
    Engine::Time::SetTimeScale(DefaultGameSpeed);
}

} // namespace Quillmoor
