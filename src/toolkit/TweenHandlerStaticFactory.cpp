/*
 * Assembles interface tweens and sets them running. Each operation checks its target, reads the
 * present value as the start, and puts start, end and duration into a shared state; Start then
 * builds a modifier, a play style and a strategy around that one state, begins the strategy and
 * subscribes it to the ticker. The caller gets only the handle, through which it adds callbacks,
 * sets loops or kills the tween. WhenAll works on such handles alone and joins several endings
 * into one callback.
 */
#include "toolkit/TweenHandlerStaticFactory.h"

#include "engine/scene/SceneObject.h"
#include "toolkit/ComponentStrategies.h"
#include "toolkit/GraphicExtend.h"
#include "toolkit/PlayStyles.h"
#include "toolkit/TweenUpdaterComponent.h"
#include "toolkit/ValueModifiers.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_set>

namespace HobrenfelLab {

// Loop and PingPong halve the shared duration in InitializeState, which is not called here and
// must run just once per tween. With duration 1 and 2 loops both get cycles of 0.5; Loop may end
// after 2 cycles, PingPong after 4, as there and back count separately.
std::unique_ptr<ITweenPlayStyleStrategy> CreatePlayStyle(std::shared_ptr<ITweenSharedState> state,
                                                         TweenerPlayStyle style) {
    switch (style) {
    case TweenerPlayStyle::Once:
        return std::make_unique<OncePlayStyle>(std::move(state));
    case TweenerPlayStyle::Loop:
        return std::make_unique<LoopPlayStyle>(std::move(state));
    case TweenerPlayStyle::PingPong:
        return std::make_unique<PingPongPlayStyle>(std::move(state));
    }
    // Reached by a number cast to the enum that matches no case, such as 3.
    throw std::logic_error(fmt::format("Tween play-style \"{}\" is not implemented!", int(style)));
}

namespace {

// Passes null through instead of failing, so that Required reports a missing rect like any other
// missing target.
Engine::SceneObject* OwnerOf(Engine::RectTransform* rect) {
    return rect ? &rect->Owner() : nullptr;
}

// Returns the target it checked, so it can wrap an expression. It has to run before the start
// value is read from the target.
template <class T>
T Required(T target) {
    if (!target)
        throw std::invalid_argument("a tween needs a target");
    return target;
}

/// Builds the shared state, the modifier and the play style, then the strategy, and starts it.
template <class S, class T, class Modifier, class State, class... Args>
TweenHandle Start(std::shared_ptr<State> state, TweenerPlayStyle style, Args&&... args) {
    TweenUpdaterComponent& updater = TweenUpdaterComponent::Instance(); // first: without a world nothing is made
    // Modifier, play style and strategy are all given the same state, so a loop count set through
    // the handle or a ping-pong's Swap is not lost on a copy.
    auto modifier = std::make_unique<Modifier>(state);
    auto playStyle = CreatePlayStyle(state, style);
    // Fixes the constructor order for any strategy used here: its own arguments, then modifier,
    // play style and state.
    auto strategy = std::make_shared<S>(std::forward<Args>(args)..., std::move(modifier), std::move(playStyle), state);
    // Begun before it is subscribed, so the ticker is never given a strategy that has not started.
    strategy->Begin();
    TweenHandle remote = strategy->GetRemote();
    updater.Subscribe(strategy);
    return remote;
}

// The start value goes in twice: the state's copy changes places with the end value when a
// ping-pong turns, while the strategy's own argument stays the original.
template <class S, class C>
TweenHandle Vector(C* target, glm::vec2 from, glm::vec2 to, float duration, TweenerPlayStyle style) {
    auto state = std::make_shared<TweenSharedState<glm::vec2>>(from, to, duration);
    return Start<S, glm::vec2, Vector2ValueModifier>(state, style, target, from);
}

} // namespace

TweenHandle TweenHandlerStaticFactory::TweenMove2D(Engine::RectTransform* target, glm::vec2 toValue, float duration,
                                                   TweenerPlayStyle style) {
    auto* object = Required(OwnerOf(target));
    // Taken from the owner's transform, not from the rect's anchored position; the conversion to
    // vec2 drops z.
    const glm::vec2 from(object->GetTransform().LocalPosition());
    return Vector<TweenLocalPositionStrategy>(object, from, toValue, duration, style);
}

TweenHandle TweenHandlerStaticFactory::TweenMoveAnchored2D(Engine::RectTransform* target, glm::vec2 toValue,
                                                           float duration, TweenerPlayStyle style) {
    Required(target);
    return Vector<TweenAnchoredPositionStrategy>(target, target->AnchoredPosition(), toValue, duration, style);
}

TweenHandle TweenHandlerStaticFactory::TweenSizeDelta2D(Engine::RectTransform* target, glm::vec2 toValue,
                                                        float duration, TweenerPlayStyle style) {
    Required(target);
    return Vector<TweenSizeDeltaStrategy>(target, target->SizeDelta(), toValue, duration, style);
}

TweenHandle TweenHandlerStaticFactory::TweenScale2D(Engine::RectTransform* target, glm::vec2 toValue, float duration,
                                                    TweenerPlayStyle style) {
    return TweenScale2D(OwnerOf(target), toValue, duration, style);
}

TweenHandle TweenHandlerStaticFactory::TweenScale2D(Engine::SceneObject* target, glm::vec2 toValue, float duration,
                                                    TweenerPlayStyle style) {
    Required(target);
    return Vector<TweenScaleStrategy>(target, glm::vec2(target->GetTransform().LocalScale()), toValue, duration, style);
}

TweenHandle TweenHandlerStaticFactory::TweenAlpha(Engine::Graphic* target, float toValue, float duration,
                                                  TweenerPlayStyle style) {
    // Needed although GetAlpha accepts null: it would give 0 and a tween without a target would be
    // built.
    Required(target);
    const float from = GraphicExtend::GetAlpha(target);
    auto state = std::make_shared<TweenSharedState<float>>(from, toValue, duration);
    return Start<TweenAlphaStrategy, float, FloatValueModifier>(state, style, target, from);
}

TweenHandle TweenHandlerStaticFactory::TweenScroll(Engine::ScrollRect* scrollRect, ScrollOrientation direction,
                                                   float toValue, float duration, TweenerPlayStyle style) {
    Required(scrollRect);
    // Any direction other than Horizontal, None included, starts from the vertical position.
    const float from = direction == ScrollOrientation::Horizontal ? scrollRect->HorizontalNormalizedPosition()
                                                                  : scrollRect->VerticalNormalizedPosition();
    auto state = std::make_shared<TweenSharedState<float>>(from, toValue, duration);
    return Start<TweenScrollToStrategy, float, FloatValueModifier>(state, style, scrollRect, direction);
}

TweenHandle TweenHandlerStaticFactory::TweenRotate2D(Engine::SceneObject* target, glm::vec3 toValue, float duration,
                                                     TweenerPlayStyle style) {
    Required(target);
    // An object turned by -10 degrees therefore starts from 350.
    const glm::vec3 from = target->GetTransform().LocalEulerAngles(); // each in 0..360
    auto state = std::make_shared<TweenQuaternionSharedState>(from, toValue, duration);
    return Start<TweenRotationStrategy, glm::quat, QuaternionValueModifier>(state, style, target,
                                                                            target->GetTransform().LocalRotation());
}

void TweenHelper::WhenAll(const std::vector<TweenHandle>& tweeners, TweenCallback callback) {
    struct Waiting {
        std::unordered_set<uint64_t> ids;
        bool called = false;
        TweenCallback callback;
    };
    auto waiting = std::make_shared<Waiting>();
    waiting->callback = std::move(callback);
    // All ids are gathered before any callback is attached. Null handles are skipped, so a list of
    // nothing but nulls behaves like an empty one.
    for (const auto& tween : tweeners)
        if (tween)
            waiting->ids.insert(tween->Id());
    for (const auto& tween : tweeners) {
        if (!tween)
            continue;
        // Captures the id and not the handle: the handle stores this callback, so holding it here
        // would make it keep itself alive.
        auto done = [waiting, id = tween->Id()] {
            // Only the first ending of a tween erases its id. With tweens 4 and 5, completing 4
            // leaves {5}, killing 4 afterwards erases nothing, and killing 5 empties the set and
            // calls back. A handle listed twice is harmless for the same reason.
            if (waiting->ids.erase(id) == 0 || !waiting->ids.empty() || waiting->called)
                return;
            waiting->called = true;
            if (waiting->callback)
                waiting->callback();
        };
        // Hooked to both endings, since a killed tween may never complete; an endless one counts
        // only through its kill.
        tween->OnComplete(done).OnKill(done);
    }
}

} // namespace HobrenfelLab
