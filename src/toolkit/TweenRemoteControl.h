#pragma once
// The handle that the maker of a tween keeps: it adds callbacks, changes the loop count and stops the tween.
// It keeps its tween's strategy alive, so that a finished tween can still be killed and put back.

#include "toolkit/TweenInterfaces.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace HobrenfelLab {

class TweenRemoteControl : public ITweenRemoteControl, public std::enable_shared_from_this<TweenRemoteControl> {
public:
    explicit TweenRemoteControl(std::shared_ptr<ITweenComponentStrategy> strategy);

    uint64_t Id() const override { return _id; }
    bool Completed() const override { return _completed; }
    ITweenRemoteControl& SetLoops(int loops) override;
    ITweenRemoteControl& OnComplete(TweenCallback callback) override;
    ITweenRemoteControl& OnKill(TweenCallback callback) override;
    void Kill(bool resetToDefault) override;
    bool IsKilled() const { return _isKilled; }

    /// Called by the strategy when its play style lets it end.
    void Complete();

    /// The id that the next tween of the run will get.
    static uint32_t NextId() { return _cachedId; }

private:
    void Run(std::vector<TweenCallback>& callbacks, const char* what);

    bool _completed = false;
    uint64_t _id;
    bool _isKilled = false;
    std::vector<TweenCallback> _onComplete;
    std::vector<TweenCallback> _onKill;
    std::shared_ptr<ITweenComponentStrategy> _strategy;
    static inline uint32_t _cachedId = 0; // the first tween of a run gets 0
};

} // namespace HobrenfelLab
