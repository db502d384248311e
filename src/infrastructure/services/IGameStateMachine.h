#pragma once
// The one state machine of the run: it moves the game between its five states by type. The active state is
// exited before the next is looked up, and the next becomes active before it is entered, so a state may enter
// the next one from work it started.

#include "infrastructure/states/IState.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Quillmoor {

class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;

    template <class TState>
    void Enter() {
        ChangeState<TState>().Enter();
    }
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        static_cast<IPayloadedState<TPayload>&>(ChangeState<TState>()).Enter(std::move(payload));
    }

protected:
    /// Exits the active state, looks the new one up (std::out_of_range when it has none, the old one staying
    /// active) and makes it active.
    virtual IExitableState& ChangeStateErased(const std::type_info& type) = 0;

private:
    template <class TState>
    TState& ChangeState() {
        auto* state = dynamic_cast<TState*>(&ChangeStateErased(typeid(TState)));
        if (!state)
            throw std::logic_error(std::string("the state stored for ") + typeid(TState).name() + " is not one");
        return *state;
    }
};

} // namespace Quillmoor
