#pragma once
// Pooled shots that a shooter sends after one target. On arrival a projectile reports the hit to its shooter
// through one callback and goes back to the pool; the shooter, not the projectile, deals the damage. The basic
// kind homes straight in; the heavy kind climbs, turns and flies on to where its target was last seen.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Quillmoor {

class EnemyUnit;
class IDamageable;

/// What a projectile reports: the damageable it reached (none when its target was gone) and, for the heavy
/// kind, where it was when it hit.
struct ProjectileHitDetails {
    IDamageable* Target = nullptr;
    glm::vec3 ProjectilePosition{0};
};

/// What travels with a chain-lightning bolt from one unit to the next.
class BoltHitDetails {
public:
    // Units are weak: the details outlive a frame while the bolts of one shot fly, and a struck unit may be gone.
    Engine::Ref<EnemyUnit> Target;
    Engine::Transform* BoltTransform = nullptr; // the striking bolt, set just before its hit is reported
    std::vector<Engine::Ref<EnemyUnit>> EnemiesAvailableToJump;
    std::vector<Engine::Ref<EnemyUnit>> ZappedEnemies;
    glm::vec3 FirstHitPosition{0};
    int JumpAmount = 0;
};

using ProjectileHitHandler = std::function<void(ProjectileHitDetails)>;

class Projectile : public Engine::Component {
public:
    static void Describe(Engine::Fields<Projectile>& fields);

    /// Sends the projectile after the target; handler becomes its only hit handler. The target must exist now.
    virtual void SeekTarget(Engine::SceneObject* targetToShoot, ProjectileHitHandler onTargetHit);

    float Speed() const { return _speed; }
    Engine::Event<ProjectileHitDetails> OnHit;

protected:
    void NotifyHit(IDamageable* target);
    void NotifyHit(IDamageable* target, glm::vec3 projectilePosition);
    /// The hit effect from the pool at the projectile, back to the pool a second later.
    void SpawnHitParticles();
    static IDamageable* DamageableOf(Engine::SceneObject* target);

    float _speed = 15; // world units per second
    Engine::AssetKey<Engine::Template> _hitParticles;
    ProjectileHitDetails _hitDetails;
    Engine::Ref<Engine::SceneObject> _targetTransform;
    bool _inFlight = false;
};

/// Flies straight at its target, turning to face it, and hits as soon as a frame's step would reach it.
class BasicProjectile : public Projectile {
public:
    static void Describe(Engine::Fields<BasicProjectile>& fields);

protected:
    void Update() override;
};

class HeavyProjectile : public Projectile {
public:
    enum class State { GainHeight = 0, FlyToTarget = 1, Hit = 2 };

    static void Describe(Engine::Fields<HeavyProjectile>& fields);
    void SeekTarget(Engine::SceneObject* targetToShoot, ProjectileHitHandler onTargetHit) override;
    State CurrentState() const { return _currentState; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    Engine::Routine GainHeight();
    void HitTarget();

    float _gainHeightDuration = 0.75f; // seconds
    float _gainHeightSpeed = 2;        // world units per second
    State _currentState = State::Hit;
    float _rocketRotationSpeed = 30;
    glm::vec3 _direction{0};
    glm::vec3 _lastEnemyPosition{0};
    Engine::RoutineRunner::Id _climb = 0;
};

} // namespace Quillmoor
