/*
 * Runs a tower whose continuous beam hurts a single target, with an idle patrol of the head in
 * between. On a tick the tower asks its detector for a target and passes it to the shoot
 * component, which waits _shootDelay and then activates the Laser; the Laser's coroutines draw the
 * line and deal the hits until the target is gone or the beam object is switched off. Much of the
 * control goes through that switching: OnDisable ends the line, the sound and the patrol. Init
 * must precede Construct, which uses the components Init finds.
 */
#include "towers/beam/SpamBeamTower.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ITalentService.h"
#include "units/BasicUnit.h"
#include "units/HealthComponent.h"
#include "units/effects/BurnComponent.h"
#include "units/enemies/EnemyUnit.h"

#include <stdexcept>

namespace Quillmoor {

// ---- the tower ----

void SpamBeamBaseTower::Init() {
    TowerEntity::Init();
    _shootComponent = Owner().GetComponent<SpamBeamTowerShootComponent>();
    _detectComponent = Owner().GetComponent<ClosestTargetDetectComponent>();
    _animComponent = Owner().GetComponent<SpamBeamControlAnimComponent>();
    _followerComponent = Owner().GetComponent<SpamTargetFollowerComponent>();
}

void SpamBeamBaseTower::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                                  ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<SpamBeamControlStaticData*>(&staticData);
    if (!record)
        throw std::invalid_argument("a beam tower needs a beam record");
    // The boosts are worked in before anything is handed out, so the shooter and the detector
    // receive upgraded values, not the record's own.
    const auto [damage, critChance, range] = StatExtensions::UpgradedRangeCritStats(*record, statsBoost);
    if (auto* shooter = _shootComponent.Get())
        shooter->InitComponent(damage, critChance, record->DamageType(), soundService);
    if (auto* detector = _detectComponent.Get())
        detector->Construct(range, record->WhatCanBeDetected());
}

// Called on every tick that has a target, not just for a new one, so each step must bear
// repetition; StartAttack returns early for the target it already has. The patrol stays off while
// the follower tracks the target.
void SpamBeamBaseTower::StartAttackTarget(BasicUnit* target) {
    _isShooting = true;
    if (auto* anim = _animComponent.Get())
        anim->SetEnabled(false);
    if (auto* follower = _followerComponent.Get())
        follower->FollowTarget(target);
    if (auto* shooter = _shootComponent.Get())
        shooter->StartAttack(target);
}

void SpamBeamBaseTower::StopShooting() {
    if (auto* anim = _animComponent.Get())
        anim->SetEnabled(true);
    if (auto* shooter = _shootComponent.Get())
        shooter->StopAttack();
    _isShooting = false;
}

void SpamBeamBaseTower::ChangeActiveStateFromVirus(bool active) {
    TowerEntity::ChangeActiveStateFromVirus(active);
    if (Sold())
        return;
    if (!active)
        StopShooting();
    // StopShooting switches the patrol on, so this must come after it; in the other order a tower
    // held by the virus would go on patrolling.
    if (auto* anim = _animComponent.Get())
        anim->SetEnabled(active);
}

void SpamBeamTower::Tick() {
    auto* detector = _detectComponent.Get();
    if (!detector)
        return;
    detector->Tick();
    if (BasicUnit* target = detector->CurrentUnitTarget())
        StartAttackTarget(target);
    else if (_isShooting)
        StopShooting();
}

// ---- the opening tower with its flash ----

void SpamBeamAnimatedTower::Describe(Engine::Fields<SpamBeamAnimatedTower>& fields) {
    fields.Base<SpamBeamBaseTower>();
}

SpamBeamAnimatedTower::SpamBeamAnimatedTower() : Open(Engine::Animator::StringToHash("Open")) {}

void SpamBeamAnimatedTower::Init() {
    SpamBeamBaseTower::Init();
    _animator = Owner().GetComponent<Engine::Animator>();
}

void SpamBeamAnimatedTower::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                                      ISoundService& soundService, bool constructWihSound) {
    SpamBeamBaseTower::Construct(staticData, statsBoost, soundService, constructWihSound);
    _flashComponent = Owner().GetComponent<FlashComponent>();
    FlashComponent* flash = _flashComponent.Get();
    // The flash is optional: without the component the tower works as a plain beam tower and needs
    // no flash record.
    if (!flash)
        return;
    auto* record = dynamic_cast<SpamBeamFlashStaticData*>(&staticData);
    if (!record)
        throw std::invalid_argument("a beam tower with a flash needs a flash record");
    // flash->Init subscribes at once, so the flash counts down from Construct on, before
    // TowerReady adds the tower's own tick. Inject must have run by now, or the flash gets neither
    // its numbers nor the hub.
    if (_updateBehaviourService)
        flash->Init(*record, *_updateBehaviourService);
}

void SpamBeamAnimatedTower::SetOpen(bool open) {
    if (auto* animator = _animator.Get(); animator && animator->HasController())
        animator->SetBool(Open, open);
}

void SpamBeamAnimatedTower::Tick() {
    auto* detector = _detectComponent.Get();
    if (!detector)
        return;
    detector->Tick();
    if (BasicUnit* target = detector->CurrentUnitTarget()) {
        StartAttackTarget(target);
        SetOpen(true);
    } else if (_isShooting) {
        StopShooting();
        SetOpen(false);
    }
}

void SpamBeamAnimatedTower::ChangeActiveStateFromVirus(bool active) {
    SpamBeamBaseTower::ChangeActiveStateFromVirus(active);
    // Tested again because the base call merely returns for a sold tower; without it Activate
    // could put the flash back on the hub.
    if (Sold())
        return;
    if (auto* flash = _flashComponent.Get()) {
        if (active)
            flash->Activate();
        else
            flash->DeactivateByVirus();
    }
}

// ---- aiming the beam ----

void SpamBeamTowerShootComponent::InitComponent(float damage, float critChance, Quillmoor::DamageType damageType,
                                                ISoundService& soundService) {
    _basicDamage = damage;
    _attackDetails = {};
    // Each hit carries a quarter of the damage and of the crit chance: 20 damage and 8 crit become
    // 5 and 2 per hit. _basicDamage keeps the full figure.
    _attackDetails.DamageAmount = damage * 0.25f;
    _attackDetails.CritChance = critChance * 0.25f;
    _attackDetails.DamageType = damageType;
    _soundService = &soundService;
    // The beam is on while it is set up, so that it finds its line.
    SetBeamActive(true);
    if (auto* laser = _laserBeam.Get()) {
        Engine::Transform* point = _shootPoint ? &_shootPoint->GetTransform() : &Owner().GetTransform();
        laser->Init(point, this, _talentService, _soundService, _shotSound, _achievementsService);
    }
    SetBeamActive(false);
}

void SpamBeamTowerShootComponent::SetBeamActive(bool active) {
    if (auto* laser = _laserBeam.Get())
        laser->Owner().SetActive(active);
}

void SpamBeamTowerShootComponent::StartAttack(BasicUnit* targetToShoot) {
    // The same target returns at once, so the per-tick calls neither restart the delay nor
    // interrupt a beam that is on.
    if (targetToShoot == _currentTarget.Get())
        return;
    // For a new target the beam goes off first: Laser::OnDisable ends the old target's hits, line
    // and sound before the new delay begins.
    SetBeamActive(false);
    _currentTarget = targetToShoot;
    StartCoroutine(StartShooting(Engine::Ref<BasicUnit>(targetToShoot)));
}

// The Ref is resolved after the wait: a unit destroyed during the delay comes out as null, and
// Activate then returns without a line, a hit or a sound.
Engine::Routine SpamBeamTowerShootComponent::StartShooting(Engine::Ref<BasicUnit> targetToShoot) {
    co_await Engine::Seconds(_shootDelay);
    StartShootingTarget(targetToShoot.Get());
}

void SpamBeamTowerShootComponent::StartShootingTarget(BasicUnit* targetToShoot) {
    SetBeamActive(true);
    if (auto* leg = _legBeam.Get())
        leg->SetActive(true);
    if (auto* laser = _laserBeam.Get())
        laser->Activate(targetToShoot);
}

// Forgetting the target lets the same unit be attacked afresh later. Ending the coroutines drops a
// shot still waiting out _shootDelay, which would otherwise switch the beam back on after the
// stop.
void SpamBeamTowerShootComponent::StopAttack() {
    _currentTarget = nullptr;
    SetBeamActive(false);
    if (auto* leg = _legBeam.Get())
        leg->SetActive(false);
    StopAllCoroutines();
}

void SpamBeamTowerShootComponent::OnDisable() {
    StopAllCoroutines();
}

// ---- the beam ----

void Laser::Init(Engine::Transform* shooterPoint, SpamBeamTowerShootComponent* shooter, ITalentService* talentService,
                 ISoundService* soundService, SoundClip shotSound, IAchievementsService* achievementsService) {
    _startPoint = shooterPoint;
    _shooter = shooter;
    _soundService = soundService;
    _shotSound = std::move(shotSound);
    _achievementsService = achievementsService;
    if (auto* line = _lineRenderer.Get()) {
        line->SetStartWidth(_radius);
        line->SetEndWidth(_radius);
        line->SetUseWorldSpace(true);
    }
    CheckAvailableTalent(talentService);
}

void Laser::CheckAvailableTalent(ITalentService* talentService) {
    // Cleared first, so that a repeated Init without the talent does not keep the old burn.
    _talentData = nullptr;
    std::shared_ptr<DurationChanceTalentData> talent;
    if (!talentService || !talentService->HasTalent(TalentID::FIRE_EYE, talent) || !talent)
        return;
    _talentData = talent;
    _burnDetails = {};
    _burnDetails.DamageAmount = talent->TalentValue;
    _burnDetails.CritChance = 0;
    _burnDetails.DamageType = DamageType::Fire;
}

void Laser::OnEnable() {
    if (!_lineRenderer)
        _lineRenderer = Owner().GetComponent<Engine::LineRenderer>();
}

void Laser::OnDisable() {
    // Stopping the coroutines cuts LaserVFXAndSFX off before its own ReleaseLoop, so the sound is
    // released here. With the line at zero points, DrawLine returns until Activate sets two again.
    ReleaseLoop();
    StopAllCoroutines();
    if (auto* line = _lineRenderer.Get())
        line->SetPositionCount(0);
    StopHitParticles();
}

void Laser::StopHitParticles() {
    if (auto* particles = _hitParticles.Get())
        particles->Stop();
}

void Laser::Activate(BasicUnit* targetToShoot) {
    if (!targetToShoot)
        return;
    if (auto* line = _lineRenderer.Get())
        line->SetPositionCount(2);
    // The old effect is stopped before _hitParticles is overwritten below; after that the beam has
    // no hold on it.
    StopHitParticles();
    _targetTransform = targetToShoot;
    StartCoroutine(LaserShooting(Engine::Ref<BasicUnit>(targetToShoot)));
    StartCoroutine(LaserVFXAndSFX(Engine::Ref<BasicUnit>(targetToShoot)));
    if (!_hitParticlesPrefab.Empty()) {
        // The effect goes with the target: it is a child of the unit, never taken back by the beam.
        Engine::SceneObject& unit = targetToShoot->Owner();
        Engine::SceneObject* hit = Engine::Pool::Spawn(
            _hitParticlesPrefab, Engine::Placement{&unit, unit.GetTransform().Position(), glm::quat(1, 0, 0, 0)});
        _hitParticles = hit ? hit->GetComponent<Engine::ParticleSystem>() : nullptr;
    }
}

// The hit comes before the wait, so a new target is struck without first waiting out HitInterval.
// The Ref is tested again after each wait and ends the loop once the unit is gone.
Engine::Routine Laser::LaserShooting(Engine::Ref<BasicUnit> target) {
    while (target) {
        HitTarget(target.Get());
        co_await Engine::Seconds(HitInterval);
    }
}

// _holdingLoop pairs each PlaySound with one StopSound, though ReleaseLoop can be reached both
// from the coroutine and from OnDisable.
void Laser::HoldLoop() {
    if (_holdingLoop || !_soundService)
        return;
    _holdingLoop = true;
    _soundService->PlaySound(_shotSound);
}

void Laser::ReleaseLoop() {
    if (!_holdingLoop)
        return;
    _holdingLoop = false;
    if (_soundService)
        _soundService->StopSound(_shotSound);
}

Engine::Routine Laser::LaserVFXAndSFX(Engine::Ref<BasicUnit> target) {
    HoldLoop();
    while (true) {
        if (!target) {
            ReleaseLoop();
            co_return;
        }
        DrawLine();
        co_await Engine::NextFrame();
    }
}

void Laser::DrawLine() {
    auto* line = _lineRenderer.Get();
    BasicUnit* target = _targetTransform.Get();
    if (!line || !target || line->PositionCount() < 2)
        return;
    line->SetPosition(0, _startPoint ? _startPoint->Position() : Owner().GetTransform().Position());
    line->SetPosition(1, target->GetTransform().Position());
}

void Laser::HitTarget(BasicUnit* enemy) {
    if (!enemy)
        return;
    SpamBeamTowerShootComponent* shooter = _shooter.Get();
    if (!shooter)
        return;
    const Quillmoor::AttackDetails attack = shooter->AttackDetails();
    // The damage may destroy the unit, so the raw pointer is not used after TakeDamage; the Ref
    // then gives null and CheckTalentAbility returns.
    Engine::Ref<BasicUnit> enemyRef = enemy;
    if (auto* health = enemy->Owner().GetComponent<HealthComponent>())
        health->TakeDamage(attack);
    if (_achievementsService)
        _achievementsService->ValidateDeathRay(attack.DamageAmount);
    CheckTalentAbility(enemyRef.Get());
}

void Laser::CheckTalentAbility(BasicUnit* target) {
    // The roll is made on every hit, so the chance is quartered like the crit chance: a
    // TriggerChance of 20 rolls at 5.
    if (!target || !_talentData || !DataExtensions::CheckRandomHit(_talentData->TriggerChance * 0.25f))
        return;
    auto* enemy = target->Owner().GetComponent<EnemyUnit>();
    // A boss neither burns nor counts towards the achievement, even when the roll succeeds.
    if (enemy && enemy->IsBoss())
        return;
    if (enemy && enemy->GetBurnComponent())
        enemy->GetBurnComponent()->StartBurning(_burnDetails, _talentData->Duration);
    if (_achievementsService)
        _achievementsService->IncreaseAchievementProgress(AchievementID::PLAYING_FIRE);
}

// ---- the idle patrol ----

void SpamBeamControlAnimComponent::OnEnable() {
    PlayIdleAnimation();
}

void SpamBeamControlAnimComponent::OnDisable() {
    _partrollingSequence.Kill();
    KillAllTweeners();
}

void SpamBeamControlAnimComponent::KillAllTweeners() {
    _idleAnimTween.Kill();
    _returnLookTween.Kill();
}

void SpamBeamControlAnimComponent::PlayIdleAnimation() {
    Engine::SceneObject* head = _partToRotate.Get();
    if (!head)
        return;
    const float yaw = head->GetTransform().EulerAngles().y;
    // Levels the head but keeps its heading: (20, 130, 0) turns to (0, 130, 0) in 0.2 seconds, and
    // then the patrol begins.
    _returnLookTween = Engine::Tween::Rotate(_partToRotate, glm::vec3(0, yaw, 0), 0.2f).OnComplete([this] {
        if (IsActiveAndEnabled())
            RotateTowerHead();
    });
    _returnLookTween.BindTo(Engine::Ref<Engine::Object>(this));
}

// Each leg waits 1 second, turns for 2.75 and calls this method again, so a new heading is picked
// about every 3.75 seconds until the component is disabled. Pitch and roll stay as they were.
void SpamBeamControlAnimComponent::RotateTowerHead() {
    Engine::SceneObject* head = _partToRotate.Get();
    if (!head)
        return;
    // Drawn from Cosmetic, not from Game, which the flash check rolls on.
    _randomNumber = Engine::Random::Cosmetic().Range(35, 360);
    const glm::vec3 euler = head->GetTransform().EulerAngles();
    _partrollingSequence = Engine::Sequence::Create();
    _partrollingSequence.AppendInterval(1)
        .Append(Engine::Tween::Rotate(_partToRotate, glm::vec3(euler.x, float(_randomNumber), euler.z), 2.75f))
        .AppendCallback([this] {
            if (IsActiveAndEnabled())
                RotateTowerHead();
        });
    _partrollingSequence.BindTo(Engine::Ref<Engine::Object>(this));
}

} // namespace Quillmoor
