/*
 * Routes the update hub's tick to one active input state and changes that state on request or when
 * the game pauses or resumes. The states are looked up by their type, and a switch runs Exit on
 * the old one before Enter on the new, except on the way into the tower action. Init has to run
 * before ticks arrive, and CleanUp takes the handlers off again.
 */
#include "world/input/GameInputStateMachine.h"

#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "world/input/InputStates.h"

namespace Quillmoor {

using namespace Input;

// The map holds pointers to states it does not own, so they must outlive the machine.
GameInputStateMachine::GameInputStateMachine(IUpdateBehaviourService& updateBehaviourService,
                                             ISceneContextService& sceneContext, NoInputState& noInput, MainState& main,
                                             NodeActionsState& nodeActions, TowerActionState& towerAction,
                                             TowerReplaceState& towerReplace, PortalAbilityState& portalAbility)
    : _states{{typeid(NoInputState), &noInput},           {typeid(MainState), &main},
              {typeid(NodeActionsState), &nodeActions},   {typeid(TowerActionState), &towerAction},
              {typeid(TowerReplaceState), &towerReplace}, {typeid(PortalAbilityState), &portalAbility}},
      _updateBehaviourService(updateBehaviourService), _sceneContext(sceneContext) {
    _sceneContext.SetInputStateMachine(this);
}

GameInputStateMachine::~GameInputStateMachine() {
    CleanUp();
    // Clears the entry only while it still points here, so a machine registered later is not wiped
    // out.
    if (_sceneContext.GetInputStateMachine() == this)
        _sceneContext.SetInputStateMachine(nullptr);
}

void GameInputStateMachine::Init() {
    // Subscribed first and switched at once: the tick needs an active state.
    CleanUp();
    EventHub::OnGameResumed.Add(this, &GameInputStateMachine::ResumeGameState);
    EventHub::OnGamePaused.Add(this, &GameInputStateMachine::PauseGameState);
    _updateBehaviourService.UpdateEvent.Add(this, &GameInputStateMachine::Tick);
    _subscribed = true;
    // The base class must be named: this class's own Switch(std::type_index) hides the template.
    IGameInputStateMachine::Switch<MainState>();
}

void GameInputStateMachine::CleanUp() {
    // Makes repeated calls harmless: Init, LateDispose and the destructor may each come through
    // here.
    if (!_subscribed)
        return;
    _subscribed = false;
    EventHub::OnGameResumed.Remove(this, &GameInputStateMachine::ResumeGameState);
    EventHub::OnGamePaused.Remove(this, &GameInputStateMachine::PauseGameState);
    _updateBehaviourService.UpdateEvent.Remove(this, &GameInputStateMachine::Tick);
}

void GameInputStateMachine::Switch(std::type_index state) {
    // Looked up before anything changes: at() throws for a type not in the map, and the old state
    // then stays active.
    IState* next = _states.at(state);
    // The tower action runs over the open node menu: the node stays selected until the action ends.
    if (_activeState && state != typeid(TowerActionState))
        _activeState->Exit();
    _activeState = next;
    _activeState->Enter();
}

void GameInputStateMachine::Tick() {
    if (_activeState)
        _activeState->Tick();
}

// Returns to the main state, not to the one the pause interrupted. That one already had its Exit,
// so an open menu's node is deselected by then.
void GameInputStateMachine::ResumeGameState() {
    IGameInputStateMachine::Switch<MainState>();
}

void GameInputStateMachine::PauseGameState() {
    IGameInputStateMachine::Switch<NoInputState>();
}

} // namespace Quillmoor
