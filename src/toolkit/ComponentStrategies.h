#pragma once
// What a tween writes to: one strategy for each property of an interface object (a graphic's alpha, a rect's
// anchored position or size, a transform's local position, scale or rotation, a scroll view's position). Each
// remembers the value its target had when the tween was made, to put it back on a kill with reset, and writes
// nothing once its target is gone.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "toolkit/TweenRemoteControl.h"
#include "toolkit/TweenSharedState.h"

#include <memory>

namespace HobrenfelLab {

template <class T>
class ComponentStrategyBase : public ITweenComponentStrategy,
                              public std::enable_shared_from_this<ComponentStrategyBase<T>> {
public:
    ComponentStrategyBase(Engine::Object* target, std::unique_ptr<IValueModifier<T>> modifier,
                          std::unique_ptr<ITweenPlayStyleStrategy> style, std::shared_ptr<ITweenSharedState> state)
        : _targetObject(target), _mod(std::move(modifier)), _style(std::move(style)), _sharedState(std::move(state)),
          _playStyle(_style->GetPlayStyle()) {}

    /// The second half of making: the handle (which takes the next id), the play style's set-up and the kill.
    void Begin() {
        _remote = std::make_shared<TweenRemoteControl>(this->shared_from_this());
        _remoteHandle = _remote;
        _style->InitializeState();
        std::weak_ptr<ComponentStrategyBase> self = this->shared_from_this();
        _remote->OnKill([self] {
            if (auto strategy = self.lock(); strategy && !strategy->_isDisposed) {
                strategy->_state = TweenComponentState::Killed;
                strategy->Dispose();
            }
        });
    }

    Engine::Object* GetTargetComponent() const override { return _targetObject.Get(); }
    TweenerPlayStyle GetPlayStyle() const override { return _playStyle; }
    TweenComponentState GetState() const override { return _state; }
    ITweenSharedState& GetSharedStateData() const override { return *_sharedState; }
    TweenHandle GetRemote() const override { return _remoteHandle.lock(); }
    bool CanComplete() const override { return _isDisposed || _mod->TimeElapsed() >= _sharedState->GetDuration(); }

    void UpdateComponent(float deltaTime) override {
        if (_isDisposed)
            return;
        OnValueUpdated(_mod->ModifyValue(deltaTime));
        _state = TweenComponentState::Processing;
        if (_mod->TimeElapsed() < _sharedState->GetDuration())
            return;
        _sharedState->IncrementCycleCount();
        if (_style->CanComplete()) {
            _state = TweenComponentState::Completed;
            if (auto remote = _remote)
                remote->Complete();
            Dispose();
            return;
        }
        _style->UpdateCycle();
        _mod->Reset(); // the overshoot of the finished cycle is dropped
    }

    /// Lets go of the modifier, the play style and the strong hold on the handle (which may still be kept).
    void Dispose() override {
        if (_isDisposed)
            return;
        _isDisposed = true;
        _mod.reset();
        _style.reset();
        auto remote = std::move(_remote);
    }

protected:
    virtual void OnValueUpdated(T value) = 0;

private:
    Engine::Ref<Engine::Object> _targetObject;
    std::shared_ptr<TweenRemoteControl> _remote; // held while it runs
    std::weak_ptr<TweenRemoteControl> _remoteHandle;
    TweenComponentState _state = TweenComponentState::None;
    std::unique_ptr<IValueModifier<T>> _mod;
    std::unique_ptr<ITweenPlayStyleStrategy> _style;
    std::shared_ptr<ITweenSharedState> _sharedState;
    TweenerPlayStyle _playStyle;
    bool _isDisposed = false;
};

/// A strategy over a component or scene object of type C. Every property is written the same way: the tweened
/// value while it runs and the remembered default on a reset, and nothing once the target is gone.
template <class T, class C>
class TargetStrategy : public ComponentStrategyBase<T> {
public:
    TargetStrategy(C* target, T defaultValue, std::unique_ptr<IValueModifier<T>> modifier,
                   std::unique_ptr<ITweenPlayStyleStrategy> style, std::shared_ptr<ITweenSharedState> state)
        : ComponentStrategyBase<T>(target, std::move(modifier), std::move(style), std::move(state)), _target(target),
          _defaultValue(defaultValue) {}

    void ResetValueToDefault() final { OnValueUpdated(_defaultValue); }

protected:
    void OnValueUpdated(T value) final {
        if (C* target = _target.Get())
            Write(*target, value);
    }
    virtual void Write(C& target, T value) = 0;

    Engine::Ref<C> _target;
    T _defaultValue;
};

class TweenAlphaStrategy : public TargetStrategy<float, Engine::Graphic> {
public:
    using TargetStrategy::TargetStrategy;

protected:
    void Write(Engine::Graphic& target, float value) override;
};

class TweenAnchoredPositionStrategy : public TargetStrategy<glm::vec2, Engine::RectTransform> {
public:
    using TargetStrategy::TargetStrategy;

protected:
    void Write(Engine::RectTransform& target, glm::vec2 value) override;
};

/// Local position (x, y, 0).
class TweenLocalPositionStrategy : public TargetStrategy<glm::vec2, Engine::SceneObject> {
public:
    using TargetStrategy::TargetStrategy;

protected:
    void Write(Engine::SceneObject& target, glm::vec2 value) override;
};

/// Local scale x and y; z stays what it is.
class TweenScaleStrategy : public TargetStrategy<glm::vec2, Engine::SceneObject> {
public:
    using TargetStrategy::TargetStrategy;

protected:
    void Write(Engine::SceneObject& target, glm::vec2 value) override;
};

class TweenSizeDeltaStrategy : public TargetStrategy<glm::vec2, Engine::RectTransform> {
public:
    using TargetStrategy::TargetStrategy;

protected:
    void Write(Engine::RectTransform& target, glm::vec2 value) override;
};

class TweenRotationStrategy : public TargetStrategy<glm::quat, Engine::SceneObject> {
public:
    using TargetStrategy::TargetStrategy;

protected:
    void Write(Engine::SceneObject& target, glm::quat value) override;
};

/// The normalised scroll position along one orientation; None writes nothing.
class TweenScrollToStrategy : public TargetStrategy<float, Engine::ScrollRect> {
public:
    TweenScrollToStrategy(Engine::ScrollRect* target, ScrollOrientation orientation,
                          std::unique_ptr<IValueModifier<float>> modifier,
                          std::unique_ptr<ITweenPlayStyleStrategy> style, std::shared_ptr<ITweenSharedState> state);

protected:
    void Write(Engine::ScrollRect& target, float value) override;

private:
    ScrollOrientation _orientation;
};

} // namespace HobrenfelLab
