#pragma once
// The spam-control tower: a turret that turns towards the closest enemy and fires bursts of projectiles, one
// from each of its barrels a moment apart. Without a target its head spins slowly. Its damage, crit chance and
// range are its record's plus what the player bought for the grade.

#include "towers/TowerEntity.h"
#include "towers/components/DetectComponent.h"
#include "towers/components/ProjectileShooters.h"
#include "towers/components/TowerParts.h"

#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace Quillmoor {

/// Turns the turret head towards the target, without roll.
class SpamTargetFollowerComponent : public TargetFollowerComponent {
public:
    static void Describe(Engine::Fields<SpamTargetFollowerComponent>& fields);
    void FollowTarget(BasicUnit* target) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _partToRotate;
    float _turretRotationSpeed = 10;
    Engine::Transform* _thisTransform = nullptr;
};

/// The head's slow idle spin, played while the component is enabled.
class SpamControlAnimComponent : public TowerAnimComponent {
public:
    static void Describe(Engine::Fields<SpamControlAnimComponent>& fields);
    void KillAllTweeners();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> _partToRotate;
    Engine::Tween _returnLookTween;
    Engine::Sequence _idleAnimTween;
};

/// The turret's kick and muzzle flash each time a barrel fires.
class SpamRecoilComponent : public Engine::Component {
public:
    static constexpr float KickTime = 0.06f;   // seconds back
    static constexpr float ReturnTime = 0.16f; // seconds forward again

    static void Describe(Engine::Fields<SpamRecoilComponent>& fields);
    void Kick(int barrel);

protected:
    void Start() override;

private:
    Engine::Ref<BurstShootComponent> _shooter;
    Engine::Ref<Engine::SceneObject> _gun;
    std::vector<Engine::Ref<Engine::SceneObject>> _flashes;
    float _kickDistance = 0.09f;
    glm::vec3 _gunRest{0};
    Engine::Tween _kick;
};

class SpamControlTower : public TowerEntity {
public:
    static void Describe(Engine::Fields<SpamControlTower>& fields);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void Tick() override;
    void ChangeActiveStateFromVirus(bool active) override;

    ClosestTargetDetectComponent* Detector() const { return _detectComponent.Get(); }
    BurstShootComponent* Shooter() const { return _shootComponent.Get(); }

private:
    Engine::Ref<SpamControlAnimComponent> _animComponent;
    Engine::Ref<ClosestTargetDetectComponent> _detectComponent;
    Engine::Ref<SpamTargetFollowerComponent> _followerComponent;
    Engine::Ref<BurstShootComponent> _shootComponent;
};

} // namespace Quillmoor
