/*
 * Plays the spirit's exit. Start leaves fog behind and begins the rise, the swell or both, each a
 * tween sequence that waits, moves and then calls Remove. Remove schedules the end of the object,
 * and OnDestroy stops both sequences and leaves a burst.
 */
#include "units/bosses/ExUnitSpirit.h"

#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Quillmoor {

namespace {
constexpr float FogLifetime = 5;   // seconds the fog lingers after the spirit leaves the body
constexpr float BurstLifetime = 1; // seconds of the burst when the spirit is gone
} // namespace

void ExUnitSpirit::Describe(Engine::Fields<ExUnitSpirit>& fields) {
    fields("_affectYPos", &ExUnitSpirit::_affectYPos);
    fields("_targetYValue", &ExUnitSpirit::_targetYValue);
    fields("_affectScale", &ExUnitSpirit::_affectScale);
    fields("_scaleCoef", &ExUnitSpirit::_scaleCoef);
    fields("_duration", &ExUnitSpirit::_duration);
    fields("_delay", &ExUnitSpirit::_delay);
    fields("_deathDelay", &ExUnitSpirit::_deathDelay);
    fields("_deathParticles", &ExUnitSpirit::_deathParticles);
    fields("_fogParticles", &ExUnitSpirit::_fogParticles);
    fields("_particleOffset", &ExUnitSpirit::_particleOffset);
}

void ExUnitSpirit::Start() {
    if (!_fogParticles.Empty()) {
        // Spawned without a parent, so the fog does not end with the spirit. With the default
        // timings the movement is over after 0 + 2 = 2 seconds, while the fog stays for 5.
        if (Engine::SceneObject* fog = Engine::Pool::Spawn(
                _fogParticles, Engine::Placement{nullptr, GetTransform().Position(), glm::quat(1, 0, 0, 0)}))
            Engine::Pool::Despawn(fog, FogLifetime);
    }
    // The two flags are independent, but at least one must be set for the spirit to remove itself,
    // since Remove is called only at the end of a movement.
    if (_affectYPos)
        StartFlyAnimation();
    if (_affectScale)
        StartScaleAnimation();
}

void ExUnitSpirit::StartFlyAnimation() {
    Engine::Ref<Engine::SceneObject> self = Owner();
    _flySequence = Engine::Sequence::Create();
    // InExpo barely moves at first and does most of the climb near the end of the duration.
    _flySequence.AppendInterval(_delay)
        .Append(Engine::Tween::MoveY(self, _targetYValue, _duration).SetEase(Engine::Ease::InExpo))
        .AppendCallback([self = Engine::Ref<ExUnitSpirit>(*this)] {
            // The callback holds a Ref instead of this, so a component that is already gone gives
            // null and is left alone.
            if (ExUnitSpirit* spirit = self.Get())
                spirit->Remove();
        });
    _flySequence.BindTo(self);
}

void ExUnitSpirit::StartScaleAnimation() {
    Engine::Ref<Engine::SceneObject> self = Owner();
    // Relative to the scale at the start: 0.5 with the default factor 1.7 swells to 0.85.
    const glm::vec3 target = GetTransform().LocalScale() * _scaleCoef;
    _scaleSequence = Engine::Sequence::Create();
    _scaleSequence.AppendInterval(_delay)
        .Append(Engine::Tween::Scale(self, target, _duration))
        .AppendCallback([self = Engine::Ref<ExUnitSpirit>(*this)] {
            if (ExUnitSpirit* spirit = self.Get())
                spirit->Remove();
        });
    _scaleSequence.SetEase(Engine::Ease::Linear);
    _scaleSequence.BindTo(self);
}

void ExUnitSpirit::Remove() {
    GetWorld().Destroy(&Owner(), _deathDelay);
}

void ExUnitSpirit::OnDestroy() {
    // Stopped before the early return below, so no tween keeps running when there is no burst to
    // show.
    _flySequence.Kill();
    _scaleSequence.Kill();
    if (_deathParticles.Empty())
        return;
    if (Engine::SceneObject* burst =
            Engine::Pool::Spawn(_deathParticles, Engine::Placement{nullptr, GetTransform().Position() + _particleOffset,
                                                                   glm::quat(1, 0, 0, 0)}))
        Engine::Pool::Despawn(burst, BurstLifetime);
}

} // namespace Quillmoor
