/*
 * Fires a bolt at the closest target and lets it leap between enemies. Tick moves between waiting
 * for the detector's target and attacking it; UpdateAttack starts a Shot, which creates one
 * BoltHitDetails that all bolts of that shot share. Each bolt reports back to OnTargetHit, which
 * deals the damage, picks the next unit and sends another bolt with the same details, until the
 * jumps or the candidates run out.
 */
#include "towers/trashold/LightningTrasholdTower.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/helpers/Utils.h"
#include "towers/components/DetectComponent.h"
#include "units/IDamageable.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

#include <glm/geometric.hpp>

#include <limits>
#include <stdexcept>

namespace Quillmoor {

// ---- the shooter ----

void LightningShootComponent::Describe(Engine::Fields<LightningShootComponent>& fields) {
    fields.Base<AttackSpeedDamageComponent>();
    fields("_boltPrefab", &LightningShootComponent::_boltPrefab);
    fields("_firePoint", &LightningShootComponent::_firePoint);
    fields("_flashParticles", &LightningShootComponent::_flashParticles);
    fields("_shotSound", &LightningShootComponent::_shotSound);
    fields("_boltJumpSounds", &LightningShootComponent::_boltJumpSounds);
}

void LightningShootComponent::InitComponent(float upgradedDamage, float upgradedCritChance,
                                            Quillmoor::DamageType damageType, float attackSpeed, int jumpAmount,
                                            float aoeDamageRange, float aoeDamageRatio, float stunTime,
                                            float upgradedStunChance, Engine::LayerMask whatCanBeDetected,
                                            ISoundService& soundService) {
    _soundService = &soundService;
    _basicDamage = upgradedDamage;
    _baseAttackSpeed = attackSpeed;
    _attackSpeed = attackSpeed;
    _dataWhatCanBeDetected = whatCanBeDetected;
    _dataStunTime = stunTime;
    _upgradedStunChance = upgradedStunChance;
    _dataAoeDamageRange = aoeDamageRange;
    _jumpAmount = jumpAmount;
    _attackDetails = {};
    _attackDetails.DamageAmount = upgradedDamage;
    _attackDetails.CritChance = upgradedCritChance;
    _attackDetails.DamageType = damageType;
    _aoeAttackDetails = {};
    // With 40 damage and a ratio of 0.5, the first unit is dealt 40 and each unit reached by a
    // jump 20, with no crit chance.
    _aoeAttackDetails.DamageAmount = upgradedDamage * aoeDamageRatio;
    _aoeAttackDetails.CritChance = 0;
    _aoeAttackDetails.DamageType = damageType;
}

void LightningShootComponent::UpdateAttack(EnemyUnit* targetToShoot) {
    // The countdown falls only while there is a target to attack. If 0.3 seconds are left when a
    // target is lost, the next one has to wait out those 0.3 seconds.
    if (_fireCountdown < 0)
        StartCoroutine(Shot(Engine::Ref<EnemyUnit>(targetToShoot)));
    _fireCountdown -= Engine::Time::DeltaTime();
}

Engine::Routine LightningShootComponent::Shot(Engine::Ref<EnemyUnit> target) {
    if (Engine::SceneObject* flash = _flashParticles.Get())
        flash->SetActive(true);
    // Set before the wait: as long as the countdown stays below zero, every UpdateAttack would
    // start another shot. The speed is read afresh here for each shot.
    _fireCountdown = 1.0f / _attackSpeed - FlashLead;
    co_await Engine::Seconds(FlashLead);

    auto details = std::make_shared<BoltHitDetails>();
    details->JumpAmount = _jumpAmount;
    EnemyUnit* enemy = target.Get();
    Engine::SceneObject* point = _firePoint.Get();
    if (!enemy || !point)
        co_return; // the target is gone: the shot is lost
    SendBolt(point->GetTransform().Position(), *enemy, details);
    if (_soundService)
        _soundService->PlaySound(_shotSound);
}

BoltHitHandler LightningShootComponent::Handler() {
    // A bolt in flight may outlast the shooter, so the handler holds a Ref and does nothing once
    // the shooter is gone.
    Engine::Ref<LightningShootComponent> self = this;
    return [self](std::shared_ptr<BoltHitDetails> details) {
        if (LightningShootComponent* shooter = self.Get())
            shooter->OnTargetHit(std::move(details));
    };
}

void LightningShootComponent::SendBolt(glm::vec3 from, EnemyUnit& target, std::shared_ptr<BoltHitDetails> details) {
    if (_boltPrefab.Empty())
        return;
    // The fire point lends its rotation to every bolt, but the start is the caller's: the fire
    // point for the first bolt, the place of the last hit for a jump.
    Engine::SceneObject* point = _firePoint.Get();
    const glm::quat rotation = point ? point->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
    auto* bolt = Engine::Pool::Spawn<LightningBolt>(_boltPrefab, Engine::Placement{nullptr, from, rotation});
    if (bolt)
        bolt->SeekTarget(&target.Owner(), Handler(), std::move(details));
}

void LightningShootComponent::OnTargetHit(std::shared_ptr<BoltHitDetails> details) {
    if (!details)
        return;
    EnemyUnit* target = details->Target.Get();
    // An untouched count marks the shot's first hit, since it is lowered only when a jump is sent.
    // With _jumpAmount 3, hits arrive with 3, 2, 1 and 0: the first deals full damage and may
    // stun, the other three deal the splash share, and the last sends nothing on.
    if (details->JumpAmount == _jumpAmount) {
        if (target) {
            Engine::Ref<EnemyUnit> struck = target;
            if (IDamageable* damageable = target->Damageable())
                damageable->TakeDamage(_attackDetails);
            if (EnemyUnit* alive = struck.Get())
                if (StunComponent* stun = alive->GetStunComponent())
                    stun->Stun(_upgradedStunChance, _dataStunTime);
        }
        // Stored on the first hit only, even if the unit died of it; this point stays the centre
        // of the jump range for the whole chain.
        if (details->BoltTransform)
            details->FirstHitPosition = details->BoltTransform->Position();
    } else if (target) {
        if (IDamageable* damageable = target->Damageable())
            damageable->TakeDamage(_aoeAttackDetails);
    }
    if (details->JumpAmount <= 0)
        return;

    // Walk a copy: the hits above may have taken units out of the registry.
    const std::vector<EnemyUnit*> enemies = UnitCollector::AliveEnemies();
    // The details are shared along the chain, so the candidates of the previous hit are still in
    // the list.
    details->EnemiesAvailableToJump.clear();
    for (EnemyUnit* enemy : enemies) {
        if (!enemy || details->Target == Engine::Ref<EnemyUnit>(enemy))
            continue;
        if (!Utils::IsLayerMaskHasLayer(_dataWhatCanBeDetected, enemy->Owner().Layer()))
            continue;
        // Reach is measured from the first hit, not from the bolt. With a range of 3 and units in
        // a line at 0, 2.5 and 3.5, the chain goes from 0 to 2.5 and ends: the last unit is only 1
        // farther on but 3.5 from the start.
        if (Utils::DistanceToTarget(details->FirstHitPosition, enemy->GetTransform().Position()) <= _dataAoeDamageRange)
            details->EnemiesAvailableToJump.emplace_back(enemy);
    }

    const glm::vec3 boltPosition =
        details->BoltTransform ? details->BoltTransform->Position() : details->FirstHitPosition;
    EnemyUnit* next = nullptr;
    float nextDistance = std::numeric_limits<float>::infinity();
    for (const auto& candidate : details->EnemiesAvailableToJump) {
        EnemyUnit* enemy = candidate.Get();
        if (!enemy)
            continue;
        // HitTarget lists a unit as zapped before it reports the hit, so no unit is struck twice
        // by one shot and the chain cannot bounce back.
        bool struck = false;
        for (const auto& zapped : details->ZappedEnemies)
            struck = struck || zapped == candidate;
        if (struck)
            continue;
        const float distance = Utils::DistanceToTarget(boltPosition, enemy->GetTransform().Position());
        // The nearest unit to the bolt wins; at equal distance the one met first in the registry
        // keeps its place.
        if (distance < nextDistance) {
            nextDistance = distance;
            next = enemy;
        }
    }
    if (!next)
        return;
    // Lowered before the bolt leaves, so that its hit is taken for a jump and not for another
    // first hit.
    details->JumpAmount -= 1;
    SendBolt(boltPosition, *next, details);
    if (_soundService && !_boltJumpSounds.empty())
        _soundService->PlaySound(
            _boltJumpSounds[size_t(Engine::Random::Cosmetic().Range(0, int(_boltJumpSounds.size())))]);
}

// ---- the tower ----

void LightningTrasholdTower::Describe(Engine::Fields<LightningTrasholdTower>& fields) {
    fields.Base<TowerEntity>();
}

void LightningTrasholdTower::Init() {
    TowerEntity::Init();
    _detectComponent = Owner().GetComponent<ClosestTargetDetectComponent>();
    _shootComponent = Owner().GetComponent<LightningShootComponent>();
}

void LightningTrasholdTower::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                                       ISoundService& soundService, bool constructWihSound) {
    // The base class has already been constructed when a record of the wrong kind makes this
    // throw.
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<LightningTrasholdStaticData*>(&staticData);
    if (!record)
        throw std::invalid_argument("a lightning tower needs a lightning record");
    const StatExtensions::TrasholdStats stats = StatExtensions::UpgradedTrasholdStats(*record, statsBoost);
    if (auto* detector = _detectComponent.Get())
        detector->Construct(record->Range(), record->WhatCanBeDetected());
    if (auto* shooter = _shootComponent.Get())
        shooter->InitComponent(stats.Damage, stats.CritChance, record->DamageType(), record->AttackSpeed(),
                               record->JumpAmount(), record->AoeDamageRange(), record->AoeDamageRatio(),
                               record->StunTime(), stats.StunChance, record->WhatCanBeDetected(), soundService);
}

void LightningTrasholdTower::Tick() {
    auto* detector = _detectComponent.Get();
    auto* shooter = _shootComponent.Get();
    if (!detector || !shooter)
        return;
    switch (_currentState) {
    case State::Idle:
        // Finding, switching and firing take separate steps: one tick finds the target, the next
        // changes the state, and the one after that calls UpdateAttack.
        if (!detector->CurrentUnitTarget())
            detector->Tick();
        else
            _currentState = State::Attack; // the attack starts on the next step
        return;
    case State::Attack:
        if (BasicUnit* target = detector->CurrentUnitTarget())
            shooter->UpdateAttack(dynamic_cast<EnemyUnit*>(target));
        else
            _currentState = State::Idle;
        // The detector runs after the attack, so a change of target takes effect on the next step.
        detector->Tick();
        return;
    }
}

} // namespace Quillmoor
