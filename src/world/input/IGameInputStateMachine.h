#pragma once
// Which of the level's input the player may use right now: each of its states ticks a fixed list of the
// input's operations once a frame. Pausing the game leaves no input; resuming returns to the main state.

#include "world/input/InputStates.h"

#include <typeindex>

namespace Quillmoor {

class IGameInputStateMachine {
public:
    virtual ~IGameInputStateMachine() = default;

    /// Subscribes to the frame, pause and resume, then enters the main state. Once per level.
    virtual void Init() = 0;
    /// Leaves the active state (not when entering the tower action) and enters TState.
    template <class TState>
    void Switch() {
        Switch(typeid(TState));
    }
    virtual void CleanUp() = 0;
    virtual Input::IState* ActiveState() const = 0;

    template <class TState>
    bool IsActive() const {
        return dynamic_cast<const TState*>(ActiveState()) != nullptr;
    }

protected:
    virtual void Switch(std::type_index state) = 0;
};

} // namespace Quillmoor
