#pragma once
// The small pulsing dot that says something is new: on a map button, a bestiary entry, the new-enemy alert. It is
// either off (hidden, still, at its own size) or on (shown and breathing in and out for as long as it is on).

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace Engine {
class Image;
}

namespace Quillmoor {

class NotificationDot : public Engine::Component {
public:
    static constexpr glm::vec3 ANIM_SCALE{1.35f, 1.35f, 1.35f};
    static constexpr float ANIM_DURATION = 0.75f; // seconds of each half of a breath

    static void Describe(Engine::Fields<NotificationDot>&) {}

    /// Takes the image of the dot's own object; the owner calls it before switching the dot.
    void Init();
    /// Shows the dot and starts its pulse; nothing more while it already pulses.
    void Enable();
    /// Stops the pulse where it stands, hides the dot and gives it back its own size.
    void Disable();
    bool NotificationEnabled() const { return _redDotSequence.IsActive(); }

protected:
    void OnDestroy() override { _redDotSequence.Kill(); }

private:
    Engine::Ref<Engine::Image> _redDotImage;
    Engine::Sequence _redDotSequence;
};

} // namespace Quillmoor
