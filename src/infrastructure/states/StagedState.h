#pragma once
// A small staged state for flows driven once a tick: Process runs Enter, Update and Exit in turn as far as each
// moves the stage on, and hands over to the next state after Exit. No game state derives from it.

#include "infrastructure/data/Enums.h"

namespace Quillmoor::KestrowynnStateMachine {

class State {
public:
    virtual ~State() = default;

    virtual void Enter() { stage = EStage::Update; }
    virtual void Update() { stage = EStage::Update; }
    virtual void Exit() { stage = EStage::Exit; }

    /// One tick: the state to go on with (itself, or nextState once it has exited).
    State* Process() {
        if (stage == EStage::Enter)
            Enter();
        if (stage == EStage::Update)
            Update();
        if (stage == EStage::Exit) {
            Exit();
            return nextState;
        }
        return this;
    }

    EStage stage = EStage::Enter;
    State* nextState = nullptr;
};

} // namespace Quillmoor::KestrowynnStateMachine
