/*
 * Builds a looping scale sequence on the dot, 0.4 s up and 0.4 s down, so one pulse lasts 0.8 s.
 */
#include "infrastructure/helpers/NotificationTween.h"

namespace Quillmoor {

Engine::Sequence NotificationTween::StartRedDotAnimation(Engine::SceneObject& redDotImage) {
    redDotImage.SetActive(true);
    Engine::Ref<Engine::SceneObject> dot(&redDotImage);
    auto sequence = Engine::Sequence::Create();
    // Ending at scale 1 lets Restart begin again without a visible jump.
    sequence.Append(Engine::Tween::Scale(dot, ANIM_SCALE, ANIM_DURATION))
        .Append(Engine::Tween::Scale(dot, glm::vec3(1), ANIM_DURATION))
        .SetLoops(-1, Engine::LoopType::Restart);
    sequence.BindTo(dot);
    sequence.Play();
    return sequence;
}

} // namespace Quillmoor
