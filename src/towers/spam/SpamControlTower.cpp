/*
 * Runs a turret tower frame by frame: detect a target, stop the idle spin, turn the head, then let
 * the shooter work. The tower looks up its sibling components in Init, and Construct feeds them
 * the record's upgraded stats, so Init has to come first. Detection decides who moves the head:
 * the spin component is enabled while there is no target, the follower turns the head while there
 * is one. Recoil stands apart from that loop and reacts to the shooter's OnShot event. Component
 * references are tested at each use, so a prefab without one of them loses just that behaviour.
 */
#include "towers/spam/SpamControlTower.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "towers/components/DetectComponent.h"
#include "units/BasicUnit.h"
#include "units/enemies/EnemyUnit.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

namespace {
glm::quat LinearTurn(glm::quat from, glm::quat to, float t) {
    if (glm::dot(from, to) < 0)
        to = -to;
    // The vec4 carries w first, matching the constructor order of glm::quat, so r.x below is w.
    // The clamp stops a long frame from overshooting: at a speed of 10, a 0.15 s frame asks for
    // 1.5 and gets 1, which lands exactly on the goal.
    const glm::vec4 r = glm::mix(glm::vec4(from.w, from.x, from.y, from.z), glm::vec4(to.w, to.x, to.y, to.z),
                                 std::clamp(t, 0.0f, 1.0f));
    return glm::normalize(glm::quat(r.x, r.y, r.z, r.w));
}
} // namespace

// ---- the tower ----

void SpamControlTower::Init() {
    TowerEntity::Init();
    _animComponent = Owner().GetComponent<SpamControlAnimComponent>();
    _detectComponent = Owner().GetComponent<ClosestTargetDetectComponent>();
    _followerComponent = Owner().GetComponent<SpamTargetFollowerComponent>();
    _shootComponent = Owner().GetComponent<BurstShootComponent>();
}

void SpamControlTower::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                                 ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<SpamControlStaticData*>(&staticData);
    // The base class has already been constructed when this throws, so a wrong record leaves the
    // tower half set up.
    if (!record)
        throw std::invalid_argument("a spam-control tower needs a spam-control record");
    // Damage and crit chance go to the shooter and range to the detector; the other values come
    // from the record without the player's upgrades.
    const auto [damage, critChance, range] = StatExtensions::UpgradedRangeCritStats(*record, statsBoost);
    if (auto* shooter = _shootComponent.Get())
        shooter->InitComponent(damage, critChance, record->DamageType(), record->AttackSpeed(), record->TimeBtwShots(),
                               record->BurstShotCount(), soundService);
    if (auto* detector = _detectComponent.Get())
        detector->Construct(range, record->WhatCanBeDetected());
}

void SpamControlTower::Tick() {
    auto* detector = _detectComponent.Get();
    if (!detector)
        return;
    // The detector ticks before its target is read, so the choice below belongs to this frame.
    detector->Tick();
    BasicUnit* target = detector->CurrentUnitTarget();
    auto* anim = _animComponent.Get();
    if (!target) {
        if (anim)
            anim->SetEnabled(true);
        return;
    }
    // The spin goes off before the follower writes a rotation; otherwise a running tween and the
    // follower could both set the head's rotation in one frame.
    if (anim)
        anim->SetEnabled(false);
    if (auto* follower = _followerComponent.Get())
        follower->FollowTarget(target);
    // The follower takes any BasicUnit but the shooter takes enemies only, so another kind of unit
    // would be tracked without being fired at. Nothing here waits for the head to finish turning.
    if (auto* shooter = _shootComponent.Get())
        if (auto* enemy = dynamic_cast<EnemyUnit*>(target))
            shooter->UpdateAttack(enemy);
}

void SpamControlTower::ChangeActiveStateFromVirus(bool active) {
    TowerEntity::ChangeActiveStateFromVirus(active);
    if (Sold())
        return;
    // Waking the tower turns the spin back on even if an enemy is in range; the next Tick that
    // finds a target turns it off again.
    if (auto* anim = _animComponent.Get())
        anim->SetEnabled(active);
}

// ---- the turret ----

void SpamTargetFollowerComponent::Awake() {
    // Cached once, so a part assigned after Awake is not picked up. Without a part the pointer
    // stays null and FollowTarget does nothing.
    _thisTransform = _partToRotate ? &_partToRotate->GetTransform() : nullptr;
}

void SpamTargetFollowerComponent::FollowTarget(BasicUnit* target) {
    if (!target || !_thisTransform)
        return;
    const glm::vec3 direction = target->GetTransform().Position() - _thisTransform->Position();
    // The limit is on the squared length, so it means about 0.00001 units. A direction that short
    // gives no usable heading, and the head keeps its rotation.
    if (glm::dot(direction, direction) < 1e-10f)
        return;
    const glm::quat look = Engine::Transform::LookRotation(direction);
    // The share of the remaining angle covered depends on the frame time: at 60 frames a second
    // and a speed of 10 it is about a sixth, so the head moves fast at first and eases in.
    const glm::quat turned =
        LinearTurn(_thisTransform->Rotation(), look, Engine::Time::DeltaTime() * _turretRotationSpeed);
    // Blending two rotations without roll can still produce some, so roll is removed after the
    // blend; pitch and yaw stay.
    glm::vec3 euler = Engine::Transform::ToEuler(turned);
    euler.z = 0;
    _thisTransform->SetRotation(Engine::Transform::FromEuler(euler));
}

// ---- the idle spin ----

void SpamControlAnimComponent::OnEnable() {
    // Enabling again while either stage runs leaves it alone, so the spin does not restart.
    if (_idleAnimTween.IsActive() || _returnLookTween.IsActive())
        return;
    Engine::SceneObject* head = _partToRotate.Get();
    if (!head)
        return;
    // The first stage takes 0.2 s to level the head, keeping its yaw and bringing pitch and roll
    // to zero. Starting the spin straight from an aiming pose would turn the head while tilted.
    const float yaw = head->GetTransform().EulerAngles().y;
    Engine::Ref<Engine::SceneObject> headRef = head;
    _returnLookTween = Engine::Tween::Rotate(headRef, glm::vec3(0, yaw, 0), 0.2f).OnComplete([this, headRef] {
        // The head may be gone or the component disabled by the time the levelling ends, so both
        // are checked before the endless spin is created.
        if (!headRef || !IsActiveAndEnabled())
            return;
        _idleAnimTween = Engine::Sequence::Create();
        // A relative full turn in 2 s is 180 degrees a second, and the linear ease keeps that
        // speed constant across the loop joint.
        _idleAnimTween.Append(Engine::Tween::LocalRotate(headRef, glm::vec3(0, 360, 0), 2, Engine::RotateMode::Euler)
                                  .SetRelative()
                                  .SetEase(Engine::Ease::Linear));
        _idleAnimTween.SetLoops(-1, Engine::LoopType::Incremental);
        _idleAnimTween.BindTo(Engine::Ref<Engine::Object>(this));
    });
    _returnLookTween.BindTo(Engine::Ref<Engine::Object>(this));
}

void SpamControlAnimComponent::OnDisable() {
    KillAllTweeners();
}

void SpamControlAnimComponent::KillAllTweeners() {
    // The levelling tween goes first because its completion is what creates the spin.
    _returnLookTween.Kill();
    _idleAnimTween.Kill();
}

// ---- recoil and muzzle flash ----

void SpamRecoilComponent::Start() {
    // The rest position is read once, before the handler is added, so no shot can be kicked from
    // an unset rest.
    if (auto* gun = _gun.Get())
        _gunRest = gun->GetTransform().LocalPosition();
    for (auto& flash : _flashes)
        if (auto* object = flash.Get())
            object->SetActive(false);
    if (auto* shooter = _shooter.Get())
        shooter->OnShot.Add(this, &SpamRecoilComponent::Kick);
}

void SpamRecoilComponent::Kick(int barrel) {
    if (auto* gun = _gun.Get()) {
        // A kick lasts 0.06 + 0.16 = 0.22 s and the next shot may come sooner. The old one is
        // dropped and the gun put back at rest, so each kick has its full travel. Both moves are
        // measured from _gunRest, not from the current position, so quick shots cannot walk the
        // gun backwards.
        _kick.Kill();
        gun->GetTransform().SetLocalPosition(_gunRest);
        Engine::Ref<Engine::SceneObject> gunRef = gun;
        const glm::vec3 rest = _gunRest;
        const float back = _kickDistance;
        auto sequence = Engine::Sequence::Create();
        sequence.Append(Engine::Tween::LocalMove(gunRef, rest - glm::vec3(0, 0, back), KickTime))
            .Append(Engine::Tween::LocalMove(gunRef, rest, ReturnTime));
        sequence.BindTo(Engine::Ref<Engine::Object>(this));
        _kick = sequence;
    }
    // Checked after the kick: a barrel without a flash of its own still moves the gun.
    if (barrel < 0 || size_t(barrel) >= _flashes.size())
        return;
    Engine::SceneObject* flash = _flashes[size_t(barrel)].Get();
    if (!flash)
        return;
    flash->SetActive(true);
    flash->GetTransform().SetLocalScale(glm::vec3(0.4f));
    Engine::Ref<Engine::SceneObject> flashRef = flash;
    // The flash grows from 0.4 to 1.2 in 0.06 s and is then hidden. The callback holds a reference
    // to the flash and not to this component, and tests it because the flash may be gone by then.
    Engine::Tween::Scale(flashRef, 1.2f, KickTime).SetEase(Engine::Ease::OutQuad).OnComplete([flashRef] {
        if (auto* object = flashRef.Get())
            object->SetActive(false);
    });
}

} // namespace Quillmoor
