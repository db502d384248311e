/*
 * Flattens the body to a sliver when the component starts, then tweens it back to its own scale,
 * which must be read before the squash.
 */
#include "towers/components/TowerParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Quillmoor {

void TowerBuildAnimation::Start() {
    Engine::SceneObject* body = _body ? _body.Get() : &Owner();
    const glm::vec3 full = body->GetTransform().LocalScale();
    body->GetTransform().SetLocalScale(glm::vec3(full.x * 0.6f, full.y * 0.05f, full.z * 0.6f));
    Engine::Tween::Scale(body, full, _duration).SetEase(Engine::Ease::OutBack);
}

} // namespace Quillmoor
