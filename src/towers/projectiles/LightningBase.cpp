/*
 * Flies a pooled object to a moving target in two stages. SeekTarget works out the speed and
 * starts the rise; when that tween completes, the child's zigzag and the Travel coroutine start
 * side by side, and Travel follows the target frame by frame. The flight ends in HitTarget or,
 * with the target gone, in DisableBolt. Travel does nothing after HitTarget, so an override has to
 * call DisableBolt itself to return the bolt to the pool.
 */
#include "towers/projectiles/LightningBase.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace Quillmoor {

namespace {
constexpr float HitEffectLifetime = 1.0f; // seconds of game time before a spark goes back to the pool
constexpr float MinStep = 0.00001f;       // a shorter way to the target is not walked
} // namespace

void LightningBase::Describe(Engine::Fields<LightningBase>& fields) {
    fields("_particleObject", &LightningBase::_particleObject);
    fields("_hitParticlesPrefab", &LightningBase::_hitParticlesPrefab);
    fields("_moveTime", &LightningBase::_moveTime);
    fields("_hitTargetOffset", &LightningBase::_hitTargetOffset);
    fields("_zapMinMultiplier", &LightningBase::_zapMinMultiplier);
    fields("_zapMaxMultiplier", &LightningBase::_zapMaxMultiplier);
    fields("_zapMinDuration", &LightningBase::_zapMinDuration);
    fields("_zapMaxDuration", &LightningBase::_zapMaxDuration);
}

void LightningBase::SeekTarget(Engine::SceneObject* targetToShoot) {
    _targetToShoot = targetToShoot;
    _cachedTransform = &GetTransform();
    // A rise left from an earlier call would otherwise complete as well and start a second Travel
    // on the same bolt.
    _riseTween.Kill();
    _riseTween =
        Engine::Tween::MoveY(&Owner(), _cachedTransform->Position().y + RiseHeight, _moveTime).OnComplete([this] {
            OnRiseDone();
        });
    if (!targetToShoot) {
        _riseTween.Kill();
        DisableBolt();
        return;
    }
    const glm::vec3 aim = targetToShoot->GetTransform().Position() + _hitTargetOffset;
    // With the default move time of 0.25, a target 0.1 away counts as 0.5 away and gives a speed
    // of 2 units per second instead of 0.4. A move time of zero gives speed 0 rather than a
    // division by zero.
    const float distance = std::max(glm::distance(_cachedTransform->Position(), aim), MinFlightDistance);
    _currentMoveSpeed = _moveTime > 0 ? distance / _moveTime : 0;
}

void LightningBase::OnRiseDone() {
    Zap();
    _travel = StartCoroutine(Travel());
}

void LightningBase::Zap() {
    if (!_particleObject)
        return;
    static constexpr std::array<glm::vec3, 4> Directions{glm::vec3{0, 1, 0}, glm::vec3{0, -1, 0}, glm::vec3{-1, 0, 0},
                                                         glm::vec3{1, 0, 0}};
    Engine::Random& random = Engine::Random::Cosmetic();
    const glm::vec3 direction = Directions.at(size_t(random.Range(0, int(Directions.size()))));
    const float factor = random.Range(_zapMinMultiplier, _zapMaxMultiplier);
    const float duration = random.Range(_zapMinDuration, _zapMaxDuration);
    _zapTweener = Engine::Tween::LocalMove(_particleObject, direction * factor, duration).OnComplete([this] {
        // Each leg starts the next one on completion, and the chain ends once the bolt is
        // inactive.
        if (Owner().ActiveInHierarchy())
            Zap();
    });
}

Engine::Routine LightningBase::Travel() {
    while (true) {
        // The target is looked up anew each frame because it may vanish between two of them.
        Engine::SceneObject* target = _targetToShoot.Get();
        if (!target) {
            DisableBolt(); // the target is gone: no hit
            co_return;
        }
        const float step = _currentMoveSpeed * Engine::Time::DeltaTime();
        const glm::vec3 way = target->GetTransform().Position() - _cachedTransform->Position();
        const float distance = glm::length(way);
        // Dividing by a length near zero would give a useless direction, so the bolt stays put for
        // this frame.
        if (distance >= MinStep)
            _cachedTransform->SetPosition(_cachedTransform->Position() + way / distance * step);
        co_await Engine::NextFrame();
        // Both values date from before the move and the wait. With a step of 0.03 and 0.02 left,
        // the bolt moves 0.01 past the target, stays there for a frame, and then hits.
        if (step > distance) {
            HitTarget();
            co_return;
        }
    }
}

void LightningBase::DisableBolt() {
    _zapTweener.Kill();
    Engine::Pool::Despawn(&Owner());
}

// A bolt can be disabled without passing through DisableBolt; killing the rise here keeps its
// completion from starting Travel on an inactive object.
void LightningBase::OnDisable() {
    _zapTweener.Kill();
    _riseTween.Kill();
}

void LightningBase::SpawnHitParticles(glm::vec3 position) {
    if (_hitParticlesPrefab.Empty())
        return;
    Engine::SceneObject* effect =
        Engine::Pool::Spawn(_hitParticlesPrefab, Engine::Placement{nullptr, position, glm::quat(1, 0, 0, 0)});
    if (effect)
        Engine::Pool::Despawn(effect, HitEffectLifetime);
}

void TowerDeactivationBolt::Describe(Engine::Fields<TowerDeactivationBolt>& fields) {
    fields.Base<LightningBase>();
}

void TowerDeactivationBolt::HitTarget() {
    Engine::SceneObject* target = _targetToShoot.Get();
    // The place is read before the bolt goes back to the pool, and the bolt's own position serves
    // if the target is gone.
    const glm::vec3 where = target ? target->GetTransform().Position() : GetTransform().Position();
    DisableBolt();
    SpawnHitParticles(where);
}

} // namespace Quillmoor
