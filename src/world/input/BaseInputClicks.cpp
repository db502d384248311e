// What a completed click or a press does in each state: these reach the node menu, the tower constructor,
// the tower nodes and the road tiles.
#include "world/input/BaseInput.h"

#include "world/input/IGameInputStateMachine.h"

namespace Quillmoor {

void BaseInput::AttachStateMachine() {}

void BaseInput::SwitchToMainState() {
    if (_stateMachine &&
        (_stateMachine->IsActive<Input::NodeActionsState>() || _stateMachine->IsActive<Input::TowerActionState>()))
        _stateMachine->Switch<Input::MainState>();
}

} // namespace Quillmoor
