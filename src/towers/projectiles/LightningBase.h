#pragma once
// A pooled bolt of lightning: it rises a little, then flies to its target while its visual child zigzags, and on
// arrival calls HitTarget, which each kind of bolt fills in. A bolt whose target is gone returns to the pool
// without a hit. The deactivation bolt that a virus skill sends to a tower is the plainest kind: it only shows
// the strike, with a spark where it lands.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Quillmoor {

class LightningBase : public Engine::Component {
public:
    static void Describe(Engine::Fields<LightningBase>& fields);

    /// Sends the bolt after the target (its position plus the hit offset); a target that is gone sends the
    /// bolt back to the pool at once.
    void SeekTarget(Engine::SceneObject* targetToShoot);

    float MoveTime() const { return _moveTime; }
    float CurrentMoveSpeed() const { return _currentMoveSpeed; }
    glm::vec3 HitTargetOffset() const { return _hitTargetOffset; }
    Engine::SceneObject* Target() const { return _targetToShoot.Get(); }

    static constexpr float RiseHeight = 0.2f; // world units the bolt climbs before it travels
    // The flight speed is measured as if the target stood at least this far away (world units): a bolt that
    // starts beside its target would otherwise crawl after a walking unit and never reach it.
    static constexpr float MinFlightDistance = 0.5f;

protected:
    void OnDisable() override;
    virtual void HitTarget() {}
    /// Back to the pool, the zigzag stopped.
    void DisableBolt();
    void SpawnHitParticles(glm::vec3 position);

    Engine::Ref<Engine::SceneObject> _particleObject; // the zigzagging visual child
    Engine::AssetKey<Engine::Template> _hitParticlesPrefab;
    float _moveTime = 0.25f; // seconds of the rise, and of the flight at the speed it sets
    Engine::Ref<Engine::SceneObject> _targetToShoot;
    Engine::Transform* _cachedTransform = nullptr;
    glm::vec3 _hitTargetOffset{0};
    Engine::Tween _zapTweener;
    float _currentMoveSpeed = 0;
    float _zapMinMultiplier = 0.25f;
    float _zapMaxMultiplier = 0.5f;
    float _zapMinDuration = 0;
    float _zapMaxDuration = 0.0015f;

private:
    void OnRiseDone();
    void Zap();
    Engine::Routine Travel();

    Engine::Tween _riseTween;
    Engine::RoutineRunner::Id _travel = 0;
};

/// The bolt a virus skill sends to the tower it switches off; it deals nothing.
class TowerDeactivationBolt : public LightningBase {
public:
    static void Describe(Engine::Fields<TowerDeactivationBolt>& fields);
    TowerDeactivationBolt() { _hitTargetOffset = {0, 0.3f, 0}; }

protected:
    void HitTarget() override;
};

} // namespace Quillmoor
