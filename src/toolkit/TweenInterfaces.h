#pragma once
// The pieces of one interface tween: the value it moves (a modifier over a shared state), how it repeats (a play
// style), what it writes to (a component strategy) and the handle the caller keeps (a remote control). One ticker
// drives every running strategy; see TweenHandlerStaticFactory for how they are made.

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace HobrenfelLab {

enum class TweenerPlayStyle { Once = 0, Loop = 1, PingPong = 2 };
enum class TweenComponentState { None = 0, Processing = 1, Completed = 2, Killed = 3 };
enum class ScrollOrientation { None = 0, Vertical = 1, Horizontal = 2 };

using TweenCallback = std::function<void()>;

/// The numbers of one tween that its modifier, play style and strategy share.
class ITweenSharedState {
public:
    virtual ~ITweenSharedState() = default;
    virtual void SetDuration(float seconds) = 0;
    /// -1: endless.
    virtual void SetLoops(int loops) = 0;
    virtual void IncrementCycleCount() = 0;
    /// Exchanges the start and end values (a ping-pong turning back).
    virtual void Swap() = 0;
    virtual float GetDuration() const = 0;
    virtual int GetCycleCount() const = 0;
    virtual int GetMaxLoops() const = 0;
};

/// The handle of one running tween.
class ITweenRemoteControl {
public:
    virtual ~ITweenRemoteControl() = default;
    virtual uint64_t Id() const = 0;
    virtual bool Completed() const = 0;
    virtual ITweenRemoteControl& SetLoops(int loops) = 0;
    virtual ITweenRemoteControl& OnComplete(TweenCallback callback) = 0;
    virtual ITweenRemoteControl& OnKill(TweenCallback callback) = 0;
    /// Stops the tween; with resetToDefault its target first gets back the value it had when the tween was made.
    virtual void Kill(bool resetToDefault) = 0;
};

using TweenHandle = std::shared_ptr<ITweenRemoteControl>;

class ITweenPlayStyleStrategy {
public:
    virtual ~ITweenPlayStyleStrategy() = default;
    virtual void InitializeState() = 0;
    virtual void UpdateCycle() = 0;
    virtual bool CanComplete() const = 0;
    virtual TweenerPlayStyle GetPlayStyle() const = 0;
    virtual void Update(float deltaTime) = 0;
};

template <class T>
class TweenSharedState;

template <class T>
class IValueModifier {
public:
    virtual ~IValueModifier() = default;
    /// Seconds since the cycle began.
    virtual float TimeElapsed() const = 0;
    virtual TweenSharedState<T>& GetOptions() const = 0;
    virtual T GetStartingValue() const = 0;
    virtual T GetDestinationValue() const = 0;
    virtual T ModifyValue(float deltaTime) = 0;
    /// A new cycle: the time goes back to 0.
    virtual void Reset() = 0;
};

/// One running tween as the ticker sees it.
class ITweenComponentStrategy {
public:
    virtual ~ITweenComponentStrategy() = default;
    /// What it writes to; null once that is gone.
    virtual Engine::Object* GetTargetComponent() const = 0;
    virtual TweenerPlayStyle GetPlayStyle() const = 0;
    virtual void UpdateComponent(float deltaTime) = 0;
    virtual TweenComponentState GetState() const = 0;
    virtual ITweenSharedState& GetSharedStateData() const = 0;
    virtual TweenHandle GetRemote() const = 0;
    /// Whether the time of the running cycle has reached its duration.
    virtual bool CanComplete() const = 0;
    virtual void ResetValueToDefault() = 0;
    virtual void Dispose() = 0;
};

} // namespace HobrenfelLab
