#pragma once
// The game's top-level states: boot, main menu, map, level loading and the game loop. A state is entered
// plainly or with a payload, and always exited before the next one is entered.

namespace Quillmoor {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public virtual IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

} // namespace Quillmoor
