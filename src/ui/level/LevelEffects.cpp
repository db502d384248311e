/*
 * Spawns short-lived effects from the engine's pool and runs the life of the tap markers. The
 * container views turn a template key into a pooled object at a world position, and do nothing
 * when the key is unset. A marker drives itself: Awake stores its authored scale, OnEnable
 * restarts the grow and fade from that scale, and the end of the sequence hands the object back to
 * the pool.
 */
#include "ui/level/LevelEffects.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmoor {

void EnemyEffectsContainerView::SpawnCritEffect(glm::vec3 position) {
    if (_critEffectParticles)
        Engine::Pool::Spawn(_critEffectParticles, Engine::Placement{nullptr, position, std::nullopt});
}

void EnemyEffectsContainerView::SpawnDopamineEffect(glm::vec3 position) {
    if (_dopamineEffectParticles)
        Engine::Pool::Spawn(_dopamineEffectParticles, Engine::Placement{nullptr, position, std::nullopt});
}

glm::vec3 ActionMarkerContainerView::GetSpawnPosition() const {
    Engine::Camera* camera = Engine::Camera::Main();
    const glm::vec2 pointer = Engine::Input::MousePosition();
    if (!camera)
        return {pointer, 0};
    // The third coordinate is a depth from the camera: with the near plane at 0.3 the marker lands
    // 10.3 units away.
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->NearClipPlane() + 10});
}

void ActionMarkerContainerView::SpawnCheckMarker() {
    if (_checkMarkerPrefab)
        Engine::Pool::Spawn(_checkMarkerPrefab, Engine::Placement{nullptr, GetSpawnPosition(), std::nullopt});
}

void ActionMarkerContainerView::SpawnCrossMarker() {
    if (_crossMarkerPrefab)
        Engine::Pool::Spawn(_crossMarkerPrefab, Engine::Placement{nullptr, GetSpawnPosition(), std::nullopt});
}

void ActionMarker::Awake() {
    if (!_spriteRenderer)
        _spriteRenderer =
            Engine::Ref<Engine::SpriteRenderer>(Owner().GetComponentInChildren<Engine::SpriteRenderer>(true));
    // Must be read before the first OnEnable, which sets the scale to 0; read later, the marker
    // would grow to nothing.
    if (auto* sprite = _spriteRenderer.Get())
        _defaultScale = sprite->Owner().GetTransform().LocalScale();
}

void ActionMarker::OnEnable() {
    auto* sprite = _spriteRenderer.Get();
    if (!sprite)
        return;
    Engine::Ref<Engine::SpriteRenderer> target(sprite);
    Engine::Ref<Engine::SceneObject> object(sprite->Owner());
    sprite->Owner().GetTransform().SetLocalScale(glm::vec3(0));
    glm::vec4 color = sprite->Color();
    // A reused marker comes back with the alpha 0 its last fade left, so it is made opaque again.
    color.a = 1;
    sprite->SetColor(color);
    Engine::Ref<Engine::SceneObject> self(Owner());
    _sequence.Kill();
    _sequence = Engine::Sequence::Create();
    // With the default times it grows for 0.2 s, fades for 0.5 s and despawns at about 0.7 s.
    _sequence.Append(Engine::Tween::Scale(object, _defaultScale, _openCloseTime))
        .Append(Engine::Tween::To<float>(
            target, [target] { return target ? target->Color().a : 0.0f; },
            [target](float alpha) {
                if (auto* s = target.Get()) {
                    glm::vec4 c = s->Color();
                    c.a = alpha;
                    s->SetColor(c);
                }
            },
            0.0f, _fadeTime))
        .AppendCallback([self] { Engine::Pool::Despawn(self.Get()); });
}

void ActionMarker::OnDisable() {
    // Stops a marker that was disabled early from despawning later, when the pool may have handed
    // it out again.
    _sequence.Kill();
}

} // namespace Quillmoor
