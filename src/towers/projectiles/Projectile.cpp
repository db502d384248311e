/*
 * Moves pooled shots to their targets and reports each arrival through OnHit. SeekTarget arms a
 * shot by storing target and handler and setting _inFlight; NotifyHit disarms it, calls the
 * handler and returns the shot to the pool. BasicProjectile homes in from Update alone, while
 * HeavyProjectile first climbs in a coroutine and its Update waits until the state is FlyToTarget.
 * A target that vanishes in flight is reported as null, so handlers have to accept that.
 */
#include "towers/projectiles/Projectile.h"

#include "engine/core/Time.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "infrastructure/helpers/Utils.h"
#include "units/IDamageable.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Quillmoor {

namespace {
constexpr float HitEffectLifetime = 1; // seconds before a hit effect goes back to the pool
constexpr float MinStep = 0.00001f;

glm::quat LinearTurn(glm::quat from, glm::quat to, float t) {
    // Linear quaternion interpolation along the shorter way, normalised.
    if (glm::dot(from, to) < 0)
        to = -to;
    // The parts are packed w first because glm::quat's constructor takes them in that order.
    // Clamping matters on long frames: a delta of 0.1 at a turn speed of 15 gives 1.5, which
    // becomes 1 and ends exactly on the goal.
    const glm::vec4 r = glm::mix(glm::vec4(from.w, from.x, from.y, from.z), glm::vec4(to.w, to.x, to.y, to.z),
                                 std::clamp(t, 0.0f, 1.0f));
    return glm::normalize(glm::quat(r.x, r.y, r.z, r.w));
}
} // namespace

void Projectile::SeekTarget(Engine::SceneObject* targetToShoot, ProjectileHitHandler onTargetHit) {
    _targetTransform = targetToShoot;
    _hitDetails = {};
    // A pooled shot still carries its last flight's state, so the old handler must go before the
    // new one is added.
    OnHit.Clear();
    if (onTargetHit)
        OnHit.Add(std::move(onTargetHit));
    _inFlight = true;
}

IDamageable* Projectile::DamageableOf(Engine::SceneObject* target) {
    return target ? target->GetComponent<IDamageable>() : nullptr;
}

void Projectile::NotifyHit(IDamageable* target) {
    _hitDetails.Target = target;
    // Cleared before the handler runs, so that no later Update can report the same shot again.
    _inFlight = false;
    // Back to the pool whatever the handler does: a failing handler must not leave a shot hanging in the air.
    struct BackToPool {
        Projectile& projectile;
        ~BackToPool() {
            projectile.OnHit.Clear();
            Engine::Pool::Despawn(&projectile.Owner());
        }
    } backToPool{*this};
    // The shot is still out of the pool while the handler runs; the guard's destructor acts when
    // this method is left, by return or by exception.
    if (!OnHit.Empty())
        OnHit(_hitDetails);
}

void Projectile::NotifyHit(IDamageable* target, glm::vec3 projectilePosition) {
    // Shots reported through the other overload leave this position at the default that SeekTarget
    // set.
    _hitDetails.ProjectilePosition = projectilePosition;
    NotifyHit(target);
}

void Projectile::SpawnHitParticles() {
    if (_hitParticles.Empty())
        return;
    Engine::SceneObject* effect = Engine::Pool::Spawn(
        _hitParticles, Engine::Placement{nullptr, GetTransform().Position(), glm::quat(1, 0, 0, 0)});
    if (effect)
        Engine::Pool::Despawn(effect, HitEffectLifetime);
}

void BasicProjectile::Update() {
    if (!_inFlight)
        return;
    Engine::SceneObject* target = _targetTransform.Get();
    if (!target) {
        // With no target left the shot ends where it is, without a hit effect.
        NotifyHit(nullptr);
        return;
    }
    Engine::Transform& own = GetTransform();
    const glm::vec3 targetPosition = target->GetTransform().Position();
    const float distance = Utils::DistanceToTarget(own.Position(), targetPosition);
    const float step = _speed * Engine::Time::DeltaTime();
    // At speed 10 and a delta of 0.02 the step is 0.2, so a target 0.15 away is hit now instead of
    // being overshot.
    if (distance <= step) {
        IDamageable* damageable = DamageableOf(target);
        SpawnHitParticles();
        NotifyHit(damageable);
        return;
    }
    if (distance >= MinStep)
        own.SetPosition(own.Position() + (targetPosition - own.Position()) / distance * step);
    own.LookAt(targetPosition);
}

void HeavyProjectile::SeekTarget(Engine::SceneObject* targetToShoot, ProjectileHitHandler onTargetHit) {
    Projectile::SeekTarget(targetToShoot, std::move(onTargetHit));
    if (targetToShoot)
        _lastEnemyPosition = targetToShoot->GetTransform().Position();
    _direction = _lastEnemyPosition - GetTransform().Position();
    // A climb still running from an earlier launch would move the rocket twice per frame and
    // switch it to FlyToTarget too early.
    StopCoroutine(_climb);
    _currentState = State::GainHeight;
    _climb = StartCoroutine(GainHeight());
}

Engine::Routine HeavyProjectile::GainHeight() {
    co_await Engine::Seconds(0.01);
    float turnTime = 0.3f;
    float climbTime = _gainHeightDuration;
    glm::vec3 velocity{0};
    while (climbTime > 0) {
        const float dt = Engine::Time::DeltaTime();
        climbTime -= dt;
        Engine::Transform& own = GetTransform();
        // The climb follows the rocket's own forward axis, so the rotation it was launched with
        // decides where it goes.
        own.SetPosition(own.Position() + own.Forward() * (_gainHeightSpeed * dt));
        co_await Engine::NextFrame();
    }
    // Update does not refresh _lastEnemyPosition during the climb, so this turns towards where the
    // target stood at launch.
    Engine::Tween::LookAt(&Owner(), _lastEnemyPosition, 0.35f);
    const glm::vec3 goal = _lastEnemyPosition * 2.0f;
    constexpr float smoothTime = 2.5f;
    while (turnTime > 0) {
        const float dt = Engine::Time::DeltaTime();
        turnTime -= dt;
        // Critically damped smoothing towards the goal.
        Engine::Transform& own = GetTransform();
        const glm::vec3 current = own.Position();
        // Omega is 2 / 2.5 = 0.8, so a delta of 0.02 gives x = 0.016 and a decay of about 0.984.
        // The polynomial stands in for e to the x, which keeps decay between 0 and 1 even on long
        // frames. Starting at rest, the first step closes only about 0.01 percent of the gap; the
        // velocity carried from frame to frame then builds up the pace.
        const float omega = 2.0f / smoothTime;
        const float x = omega * dt;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const glm::vec3 change = current - goal;
        const glm::vec3 temp = (velocity + omega * change) * dt;
        velocity = (velocity - omega * temp) * decay;
        own.SetPosition(goal + (change + temp) * decay);
        co_await Engine::NextFrame();
    }
    // From here Update moves the rocket; until now it returned early, so the two never steer at
    // once.
    _currentState = State::FlyToTarget;
}

void HeavyProjectile::Update() {
    if (!_inFlight || _currentState != State::FlyToTarget)
        return;
    Engine::Transform& own = GetTransform();
    // Once the target is gone the last known position stays, and the rocket flies on to it.
    if (Engine::SceneObject* target = _targetTransform.Get())
        _lastEnemyPosition = target->GetTransform().Position();
    const glm::vec3 aim = _lastEnemyPosition;
    _direction = aim - own.Position();
    const float dt = Engine::Time::DeltaTime();
    const float lengthSquared = glm::dot(_direction, _direction);
    // The squared limit stands for a length of 0.00001; below that there is no usable direction to
    // look along.
    if (lengthSquared >= 1e-10f)
        own.SetRotation(
            LinearTurn(own.Rotation(), Engine::Transform::LookRotation(_direction), dt * _rocketRotationSpeed));
    const float step = _speed * dt;
    const float length = std::sqrt(lengthSquared);
    if (length <= step) {
        HitTarget();
        return;
    }
    // The length is above the step here, so the division cannot be by zero.
    own.SetPosition(own.Position() + _direction / length * step);
}

void HeavyProjectile::HitTarget() {
    _currentState = State::Hit;
    SpawnHitParticles();
    // The target may be null by now, but the handler still learns where the rocket came down.
    NotifyHit(DamageableOf(_targetTransform.Get()), GetTransform().Position());
}

// Ends the climb and the flight together, so that a rocket disabled midway does not carry on when
// it is enabled again before its next SeekTarget.
void HeavyProjectile::OnDisable() {
    StopCoroutine(_climb);
    _climb = 0;
    _inFlight = false;
}

} // namespace Quillmoor
