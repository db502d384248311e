/*
 * Runs an endless scale pulse on an image, reached through the reference that Init takes. Init has
 * to come before Enable, which otherwise finds no image and returns without starting anything.
 */
#include "ui/windows/NotificationDot.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace Quillmoor {

void NotificationDot::Init() {
    _redDotImage = Engine::Ref<Engine::Image>(Owner().GetComponent<Engine::Image>());
}

void NotificationDot::Enable() {
    auto* image = _redDotImage.Get();
    if (!image || _redDotSequence.IsActive())
        return;
    image->Owner().SetActive(true);
    Engine::Ref<Engine::SceneObject> dot(image->Owner());
    _redDotSequence = Engine::Sequence::Create();
    _redDotSequence.Append(Engine::Tween::Scale(dot, ANIM_SCALE, ANIM_DURATION).SetEase(Engine::Ease::Linear))
        .Append(Engine::Tween::Scale(dot, glm::vec3(1), ANIM_DURATION).SetEase(Engine::Ease::Linear));
    _redDotSequence.SetLoops(-1, Engine::LoopType::Restart);
    _redDotSequence.BindTo(Engine::Ref<Engine::Object>(this));
}

void NotificationDot::Disable() {
    _redDotSequence.Kill();
    _redDotSequence = {};
    if (auto* image = _redDotImage.Get()) {
        image->Owner().SetActive(false);
        // Killing the tween leaves the scale wherever the pulse had brought it, between 1 and
        // 1.35, and the next pulse would start from that odd size.
        image->Owner().GetTransform().SetLocalScale(glm::vec3(1));
    }
}

} // namespace Quillmoor
