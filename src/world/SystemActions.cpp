/*
 * Answers scene requests by entering a state of the game state machine, and pauses or resumes
 * through the engine's time scale without changing state.
 */
#include "world/SystemActions.h"

#include "engine/core/Time.h"
#include "infrastructure/services/IGameStateMachine.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/states/LoadLevelState.h"
#include "infrastructure/states/LoadMainMenuState.h"
#include "infrastructure/states/LoadMapMenuState.h"
#include "world/Stats.h"

namespace Quillmoor {

SystemActions::SystemActions(IGameStateMachine& gameStateMachine, IStaticDataService& staticDataService)
    : _gameStateMachine(&gameStateMachine), _staticDataService(&staticDataService) {}

// This is a virtual call to LoadLevelByID, so a subclass that overrides that method changes the
// restart too.
void SystemActions::Restart() {
    LoadLevelByID(_staticDataService->CurrentSceneID());
}

void SystemActions::LoadLevelByID(LevelID levelID) {
    Stats::DefaultGameSpeed();
    _gameStateMachine->Enter<LoadLevelState, LevelID>(levelID);
}

void SystemActions::LoadLevelSelectMenu() {
    Stats::DefaultGameSpeed();
    _gameStateMachine->Enter<LoadMapMenuState>();
}

void SystemActions::LoadMainMenu() {
    Stats::DefaultGameSpeed();
    _gameStateMachine->Enter<LoadMainMenuState>();
}

void SystemActions::PauseGame() {
    Engine::Time::SetTimeScale(0);
}

// The speed is read at the moment of resuming: if the player had sped up to 2, the scale goes from
// 0 to 2, not to 1.
void SystemActions::ResumeGame() {
    Engine::Time::SetTimeScale(Stats::CurrentGameSpeed());
}

} // namespace Quillmoor
