#include "toolkit/TweenRemoteControl.h"

#include "engine/core/Log.h"

namespace HobrenfelLab {

TweenRemoteControl::TweenRemoteControl(std::shared_ptr<ITweenComponentStrategy> strategy)
    : _id(_cachedId++), _strategy(std::move(strategy)) {}

ITweenRemoteControl& TweenRemoteControl::SetLoops(int loops) {
    if (_strategy)
        _strategy->GetSharedStateData().SetLoops(loops);
    return *this;
}

ITweenRemoteControl& TweenRemoteControl::OnComplete(TweenCallback callback) {
    _onComplete.push_back(std::move(callback));
    return *this;
}

ITweenRemoteControl& TweenRemoteControl::OnKill(TweenCallback callback) {
    _onKill.push_back(std::move(callback));
    return *this;
}

void TweenRemoteControl::Run(std::vector<TweenCallback>& callbacks, const char* what) {
    // By index: a callback may add another one.
    for (size_t i = 0; i < callbacks.size(); ++i) {
        TweenCallback callback = callbacks[i];
        if (!callback)
            continue;
        try {
            callback();
        } catch (const std::exception& e) {
            Engine::Object* target = _strategy ? _strategy->GetTargetComponent() : nullptr;
            Engine::Log::Error("a tween's {} callback on {} failed: {}", what, target ? target->DebugName() : "nothing",
                               e.what());
        }
    }
}

void TweenRemoteControl::Kill(bool resetToDefault) {
    if (_isKilled)
        return;
    auto keep = shared_from_this(); // the strategy lets go of its handle when it is disposed
    // Marked first: a kill callback that kills this tween again, or two tweens that kill each other, end here.
    _isKilled = true;
    if (resetToDefault && _strategy)
        _strategy->ResetValueToDefault();
    std::vector<TweenCallback> callbacks = std::move(_onKill);
    _onKill.clear();
    Run(callbacks, "kill");
}

void TweenRemoteControl::Complete() {
    if (_isKilled)
        return;
    auto keep = shared_from_this();
    Run(_onComplete, "complete");
    _completed = true;
}

} // namespace HobrenfelLab
