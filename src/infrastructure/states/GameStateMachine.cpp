#include "infrastructure/states/GameStateMachine.h"

#include <stdexcept>
#include <string>

namespace Quillmoor {

GameStateMachine::GameStateMachine(States states) {
    for (auto& [type, state] : states)
        _states[type] = std::move(state);
}

IExitableState& GameStateMachine::ChangeStateErased(const std::type_info& type) {
    if (_activeState)
        _activeState->Exit();
    auto it = _states.find(type);
    if (it == _states.end())
        throw std::out_of_range(std::string("no game state of type ") + type.name());
    _activeState = it->second.get();
    return *_activeState;
}

} // namespace Quillmoor
