#pragma once
// Where interface tweens are made. Each operation reads the start value from its target now, starts the tween on
// the ticker and returns its handle. Durations are seconds of game time.
//
//     TweenHandlerStaticFactory::TweenAlpha(image, 0, 0.3f, TweenerPlayStyle::Once)->OnComplete([] { ... });

#include "toolkit/TweenInterfaces.h"

#include <glm/glm.hpp>

#include <memory>

namespace Engine {
class Graphic;
class RectTransform;
class SceneObject;
class ScrollRect;
} // namespace Engine

namespace HobrenfelLab {

class TweenHandlerStaticFactory {
public:
    /// The rect's local position x and y.
    static TweenHandle TweenMove2D(Engine::RectTransform* target, glm::vec2 toValue, float duration,
                                   TweenerPlayStyle style);
    static TweenHandle TweenMoveAnchored2D(Engine::RectTransform* target, glm::vec2 toValue, float duration,
                                           TweenerPlayStyle style);
    static TweenHandle TweenSizeDelta2D(Engine::RectTransform* target, glm::vec2 toValue, float duration,
                                        TweenerPlayStyle style);
    /// Local scale x and y; z stays.
    static TweenHandle TweenScale2D(Engine::RectTransform* target, glm::vec2 toValue, float duration,
                                    TweenerPlayStyle style);
    static TweenHandle TweenScale2D(Engine::SceneObject* target, glm::vec2 toValue, float duration,
                                    TweenerPlayStyle style);
    static TweenHandle TweenAlpha(Engine::Graphic* target, float toValue, float duration, TweenerPlayStyle style);
    static TweenHandle TweenScroll(Engine::ScrollRect* scrollRect, ScrollOrientation direction, float toValue,
                                   float duration, TweenerPlayStyle style);
    /// To Euler angles in degrees, turning about the screen axis from the z angle it has now.
    static TweenHandle TweenRotate2D(Engine::SceneObject* target, glm::vec3 toValue, float duration,
                                     TweenerPlayStyle style);
};

/// Throws for a style without a play style.
std::unique_ptr<ITweenPlayStyleStrategy> CreatePlayStyle(std::shared_ptr<ITweenSharedState> state,
                                                         TweenerPlayStyle style);

class TweenHelper {
public:
    /// Calls back once, when every listed tween has completed or been killed. An empty list never calls back, and
    /// a tween that ended before this call counts only if it is killed later.
    static void WhenAll(const std::vector<TweenHandle>& tweeners, TweenCallback callback);
};

} // namespace HobrenfelLab
