#pragma once
// The pulse of a red dot that says something new waits behind a button: it grows by a quarter and shrinks
// back, again and again, until its owner kills the sequence.

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace Quillmoor {

class NotificationTween {
public:
    static constexpr glm::vec3 ANIM_SCALE{1.25f, 1.25f, 1.25f};
    static constexpr float ANIM_DURATION = 0.4f; // seconds, each way

    /// Shows the dot and starts its endless pulse; the caller owns and kills the sequence.
    static Engine::Sequence StartRedDotAnimation(Engine::SceneObject& redDotImage);
};

} // namespace Quillmoor
