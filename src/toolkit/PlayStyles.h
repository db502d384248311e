#pragma once
// How a tween repeats. Once runs from start to end in its duration. Loop runs each cycle from start to end in half
// the duration and begins again at the start. PingPong runs there and back in the duration, each way in half of it.
// A loop count of -1 repeats Loop and PingPong for ever.

#include "toolkit/TweenInterfaces.h"

#include <memory>

namespace HobrenfelLab {

class PlayStyleBase : public ITweenPlayStyleStrategy {
public:
    explicit PlayStyleBase(std::shared_ptr<ITweenSharedState> state) : _state(std::move(state)) {}
    void InitializeState() override {}
    void UpdateCycle() override {}
    void Update(float) override {}

protected:
    std::shared_ptr<ITweenSharedState> _state;
};

class OncePlayStyle : public PlayStyleBase {
public:
    using PlayStyleBase::PlayStyleBase;
    bool CanComplete() const override { return _state->GetCycleCount() > 0; }
    TweenerPlayStyle GetPlayStyle() const override { return TweenerPlayStyle::Once; }
};

class LoopPlayStyle : public PlayStyleBase {
public:
    using PlayStyleBase::PlayStyleBase;
    void InitializeState() override { _state->SetDuration(_state->GetDuration() / 2); }
    bool CanComplete() const override {
        return _state->GetMaxLoops() != -1 && _state->GetCycleCount() >= _state->GetMaxLoops();
    }
    TweenerPlayStyle GetPlayStyle() const override { return TweenerPlayStyle::Loop; }
};

class PingPongPlayStyle : public PlayStyleBase {
public:
    using PlayStyleBase::PlayStyleBase;
    void InitializeState() override { _state->SetDuration(_state->GetDuration() / 2); }
    void UpdateCycle() override {
        if (_state->GetCycleCount() != 0)
            _state->Swap();
    }
    bool CanComplete() const override {
        return _state->GetMaxLoops() != -1 && _state->GetCycleCount() >= 2 * _state->GetMaxLoops();
    }
    TweenerPlayStyle GetPlayStyle() const override { return TweenerPlayStyle::PingPong; }
};

} // namespace HobrenfelLab
