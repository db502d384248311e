/*
 * Runs a tower that strikes with a tongue, one attack at a time, while its head opens, closes and
 * looks about. Each Tick updates the detector and passes its target to the tongue, the head and
 * the follower. An attack moves the tip to the target frame by frame, deals the damage, shrinks
 * the tongue with a tween and ends in FinishRoutine, which sets the next cooldown. When the target
 * is lost, the head waits, closes the jaw, turns back to rest and lets the eyes wander again.
 * Routine ids double as busy flags, with 0 meaning idle.
 */
#include "towers/chameleon/ChameleonTower.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/services/ITalentService.h"
#include "units/BasicUnit.h"
#include "units/HealthComponent.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "world/road/RoadCollector.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quillmoor {

namespace {
constexpr float TipAtTarget = 0.00001f;     // the tip counts as on the target
constexpr float HeadRotateTime = 0.35f;     // seconds back to the head's rest
constexpr float InDefaultTolerance = 0.01f; // degrees

/// Degrees in 0..360, as the engine reads angles back.
glm::vec3 Wrapped(glm::vec3 euler) {
    for (int i = 0; i < 3; ++i) {
        euler[i] = std::fmod(euler[i], 360.0f);
        // std::fmod keeps the sign of its input, so -30 is still -30 here and becomes 330, while
        // 725 has already come down to 5.
        if (euler[i] < 0)
            euler[i] += 360.0f;
    }
    return euler;
}
} // namespace

// ---- the tower ----

void ChameleonTower::Init() {
    // Tick, Construct and the virus switch reach the parts through these references and test each
    // for null, so a part the object lacks just leaves its share of the work undone.
    _followerComponent = Owner().GetComponent<TargetFollowerComponent>();
    _detectComponent = Owner().GetComponent<ClosestTargetDetectComponent>();
    _damageComponent = Owner().GetComponent<ChameleonDamageComponent>();
    _headAnimatorComponent = Owner().GetComponent<ChameleonHeadAnimatorComponent>();
    if (auto* mesh = _rotationMesh.Get())
        RoadCollector::RotateMeshToClosestRoad(mesh->GetTransform(), FIND_ROAD_RANGE);
    TowerEntity::Init();
}

void ChameleonTower::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                               ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    // The ability chance and stack amount read below come from the chameleon record, so a record
    // of another type throws. The base construction has already run by then.
    auto* record = dynamic_cast<ChameleonBaseStaticData*>(&staticData);
    if (!record)
        throw std::invalid_argument("a chameleon tower needs a chameleon record");
    const auto [damage, critChance, range] = StatExtensions::UpgradedRangeCritStats(*record, statsBoost);
    // The head takes its present angles as its rest pose, so this belongs before the first Tick
    // that could open or turn it.
    if (auto* head = _headAnimatorComponent.Get())
        head->Init();
    if (auto* tongue = _damageComponent.Get())
        tongue->InitComponent(damage, critChance, record->DamageType(), record->AttackSpeed(), record->AbilityChance(),
                              record->DamageStackAmount(), soundService);
    if (auto* detector = _detectComponent.Get())
        detector->Construct(range, record->WhatCanBeDetected());
}

void ChameleonTower::Tick() {
    auto* detector = _detectComponent.Get();
    if (!detector)
        return;
    // The detector goes first so that the tongue, the head and the follower all work with the
    // target it holds after this frame's update.
    detector->Tick();
    if (auto* tongue = _damageComponent.Get())
        tongue->UpdateAttack(detector->CurrentUnitTarget());
    UpdateHeadAnimation();
    UpdateTargetFollow();
}

void ChameleonTower::UpdateHeadAnimation() {
    auto* head = _headAnimatorComponent.Get();
    auto* detector = _detectComponent.Get();
    if (!head || !detector)
        return;
    // One of the two calls is made every frame, so both have to put up with being repeated while
    // their motion is already under way.
    if (detector->CurrentUnitTarget())
        head->OpenHead();
    else
        head->StartReturnHeadRoutine();
}

void ChameleonTower::UpdateTargetFollow() {
    auto* tongue = _damageComponent.Get();
    // No follow call goes out while the tongue shrinks back. FinishRoutine clears the flag, and
    // following resumes with the next Tick.
    if (tongue && tongue->TongueIsDecreasing())
        return;
    if (auto* follower = _followerComponent.Get())
        if (auto* detector = _detectComponent.Get())
            follower->FollowTarget(detector->CurrentUnitTarget());
}

void ChameleonTower::ChangeActiveStateFromVirus(bool active) {
    TowerEntity::ChangeActiveStateFromVirus(active);
    if (Sold())
        return;
    if (active) {
        if (auto* head = _headAnimatorComponent.Get())
            head->StartReturnHeadRoutine();
    } else if (auto* tongue = _damageComponent.Get()) {
        // Taking the target away ends a flight under way: CheckDistance turns false, the base
        // DealDamage finds nobody to hit, and the tongue retracts.
        tongue->UpdateAttack(nullptr);
    }
}

// ---- the tongue ----

void ChameleonDamageComponent::InitComponent(float upgradedDamage, float upgradedCritChance, DamageType dataDamageType,
                                             float dataAttackSpeed, int /*dataAbilityChance*/,
                                             float /*damageStackAmount*/, ISoundService& soundService) {
    // The ability chance and the stack amount stay unnamed because the plain tongue has no use for
    // them. The derived tongues call this first and then read them in their own overrides.
    _soundService = &soundService;
    _basicDamage = upgradedDamage;
    _baseAttackSpeed = _attackSpeed = dataAttackSpeed;
    _attackDetails = {};
    _attackDetails.DamageAmount = upgradedDamage;
    _attackDetails.CritChance = upgradedCritChance;
    _attackDetails.DamageType = dataDamageType;
    if (auto* tongue = _tongue.Get())
        _defaultTongueScale = tongue->GetTransform().LocalScale();
    // The tip's rest point is taken in world coordinates as it stands at this call, and
    // FinishRoutine returns the tip to that same point. The tongue's rest scale above is local.
    if (auto* tip = _tongueEndPoint.Get())
        _defaultTongueEndPosition = tip->GetTransform().Position();
    CheckAvailableTalent();
}

void ChameleonDamageComponent::CheckAvailableTalent() {
    // Cleared first, so that a null _talentData means the talent is not owned. CheckTalentAbility
    // relies on that.
    _talentData = nullptr;
    std::shared_ptr<DurationChanceTalentData> talent;
    if (_talentService && _talentService->HasTalent(TalentID::INTERFERENCE_ON_THE_LINE, talent))
        _talentData = talent;
}

void ChameleonDamageComponent::UpdateAttack(BasicUnit* target) {
    _attackCooldown -= Engine::Time::DeltaTime();
    // The target is replaced on every call, also during a flight, so the tip chases the newest one
    // and the hit lands on whoever is the target at that moment.
    _target = target;
    if (target && _attackCooldown <= 0)
        StartTongueAttack();
}

void ChameleonDamageComponent::StartTongueAttack() {
    if (_tongueAttackRoutine != 0)
        return;
    // Taking frame times from infinity leaves infinity, so UpdateAttack cannot start another
    // attack until FinishRoutine sets a finite cooldown.
    _attackCooldown = std::numeric_limits<float>::infinity();
    _tongueIsDecreasing = false;
    _tongueAttackRoutine = Engine::RoutineRunner::Id(-1); // in flight from here on, even if it lands at once
    const auto flight = StartCoroutine(FlyToTarget());
    // Without a tongue object the whole attack, FinishRoutine included, can end inside
    // StartCoroutine and set the id to 0. Storing the returned id then would make every later
    // attack look like one still in flight.
    if (_tongueAttackRoutine != 0)
        _tongueAttackRoutine = flight;
    // A target within reach is hit in the first step and the retraction has begun; growing the tongue then
    // would leave it stretched after the retraction.
    if (!_tongueIsDecreasing)
        _tongueSizeRoutine = StartCoroutine(TongueSizeRoutine());
}

BasicUnit* ChameleonDamageComponent::Target() const {
    return _target.Get();
}

// False means the flight is over, either because the tip is within MIN_HIT_VALUE of the target or
// because one of them is gone. FlyToTarget goes on to the hit in both cases.
bool ChameleonDamageComponent::CheckDistance() const {
    BasicUnit* target = _target.Get();
    Engine::SceneObject* tip = _tongueEndPoint.Get();
    if (!target || !tip)
        return false;
    return glm::distance(target->GetTransform().Position(), tip->GetTransform().Position()) > MIN_HIT_VALUE;
}

void ChameleonDamageComponent::ProceedTongueAttack() {
    BasicUnit* target = _target.Get();
    Engine::SceneObject* tip = _tongueEndPoint.Get();
    if (!target || !tip)
        return;
    const glm::vec3 from = tip->GetTransform().Position();
    const glm::vec3 to = target->GetTransform().Position();
    const float distance = glm::distance(from, to);
    if (distance <= TipAtTarget)
        return;
    const float step = _flySpeed * Engine::Time::DeltaTime();
    // The last step is cut short so the tip never overshoots: with a step of 0.2 and 0.15 left to
    // go, it lands exactly on the target.
    tip->GetTransform().SetPosition(step >= distance ? to : from + (to - from) / distance * step);
}

Engine::Routine ChameleonDamageComponent::FlyToTarget() {
    while (CheckDistance()) {
        ProceedTongueAttack();
        co_await Engine::NextFrame(); // one frame step of game time
    }
    if (_soundService)
        _soundService->PlaySound(_shotSound);
    // This call is virtual, so the stacking and ability rolls of the derived tongues happen here,
    // before the retraction. A flight that lost its target also passes through, which lets
    // FinishRoutine close the attack.
    DealDamage();
    DecreaseTongueSize();
}

Engine::Routine ChameleonDamageComponent::TongueSizeRoutine() {
    co_await Engine::FixedStep();
    // Growth goes by fixed steps while the tip moves by frames. The loop ends when the target is
    // gone or when DecreaseTongueSize stops the routine.
    while (_target) {
        IncreaseTongue();
        co_await Engine::FixedStep();
    }
}

void ChameleonDamageComponent::IncreaseTongue() {
    BasicUnit* target = _target.Get();
    Engine::SceneObject* tip = _tongueEndPoint.Get();
    const bool away =
        target && tip && glm::distance(tip->GetTransform().Position(), target->GetTransform().Position()) > TipAtTarget;
    IncreaseTongueSize(away ? INCREASE_SPEED : 0);
}

void ChameleonDamageComponent::IncreaseTongueSize(float scaleAmount) {
    Engine::SceneObject* tongue = _tongue.Get();
    if (!tongue)
        return;
    float parentScale = 1;
    if (auto* parent = _parentTower.Get())
        parentScale = parent->GetTransform().LossyScale().z;
    glm::vec3 scale = tongue->GetTransform().LocalScale();
    // The amount is divided by the parent's world scale, so 0.2 becomes 0.1 under a parent of
    // scale 2. A parent scale of zero adds nothing instead of dividing by it.
    scale.z = std::clamp(scale.z + (parentScale != 0 ? scaleAmount / parentScale : 0), 0.0f, MAX_TONGUE_SIZE);
    tongue->GetTransform().SetLocalScale(scale);
}

void ChameleonDamageComponent::DealDamage() {
    BasicUnit* target = _target.Get();
    if (!target)
        return;
    if (auto* health = target->Owner().GetComponent<HealthComponent>())
        health->TakeDamage(_attackDetails);
    // The cast gives null for a unit that is not an enemy, and the talent check then does nothing.
    CheckTalentAbility(dynamic_cast<EnemyUnit*>(target));
}

void ChameleonDamageComponent::CheckTalentAbility(EnemyUnit* target) {
    // The chance is tested last, so no roll is made without a talent or an enemy.
    if (!_talentData || !target || !DataExtensions::CheckRandomHit(_talentData->TriggerChance))
        return;
    if (auto* stun = target->GetStunComponent())
        stun->SlowForce(_talentData->Duration, _talentData->TalentValue);
}

void ChameleonDamageComponent::DecreaseTongueSize() {
    // Growth has to stop before the shrinking tween starts, since both write the tongue's z scale.
    if (_tongueSizeRoutine != 0)
        StopCoroutine(_tongueSizeRoutine);
    _tongueSizeRoutine = 0;
    _tongueIsDecreasing = true;
    _sizeTweener.Kill();
    Engine::SceneObject* tongue = _tongue.Get();
    if (!tongue) {
        // With no tongue there is no tween to call FinishRoutine on completion, and without that
        // call the attack would stay busy for good.
        FinishRoutine();
        return;
    }
    _sizeTweener = Engine::Tween::ScaleZ(tongue, _defaultTongueScale.z, TONGUE_DECREASE_TIME).OnComplete([this] {
        FinishRoutine();
    });
    _sizeTweener.BindTo(Engine::Ref<Engine::Object>(this));
}

void ChameleonDamageComponent::FinishRoutine() {
    _tongueAttackRoutine = 0;
    // The retraction already used part of the interval. At 2 attacks a second and a retraction of
    // 0.1 seconds, 0.4 seconds remain, so the interval runs from the hit, not from the launch.
    _attackCooldown = 1 / _attackSpeed - TONGUE_DECREASE_TIME;
    _tongueIsDecreasing = false;
    if (auto* tip = _tongueEndPoint.Get())
        tip->GetTransform().SetPosition(_defaultTongueEndPosition);
}

void ChameleonDamageComponent::OnDestroy() {
    _sizeTweener.Kill();
}

// ---- the head ----

void ChameleonHeadAnimatorComponent::Init() {
    if (auto* head = _partToRotate.Get())
        _rotateDefaultPosition = Wrapped(head->GetTransform().LocalEulerAngles());
    if (auto* eye = _rEye.Get())
        _defaultRRotation = Wrapped(eye->GetTransform().LocalEulerAngles());
    if (auto* eye = _lEye.Get())
        _defaultLRotation = Wrapped(eye->GetTransform().LocalEulerAngles());
    DoEyeRotation();
}

void ChameleonHeadAnimatorComponent::DoEyeRotation() {
    // The id is held through the delay, the closing jaw and the turning head, and is released here
    // at the end of that chain, so no second return can start meanwhile.
    _returnHeadRoutine = 0;
    _eyesReturning = false;
    DoLeftEyeRotation();
    DoRightEyeRotation();
}

void ChameleonHeadAnimatorComponent::DoLeftEyeRotation() {
    WanderEye(true);
}

void ChameleonHeadAnimatorComponent::DoRightEyeRotation() {
    WanderEye(false);
}

void ChameleonHeadAnimatorComponent::WanderEye(bool left) {
    Engine::SceneObject* eye = (left ? _lEye : _rEye).Get();
    Engine::Tween& tween = left ? _lEyeRotationTweener : _rEyeRotationTweener;
    const glm::vec2 low = left ? _lEyeMinClamp : _rEyeMinClamp;
    const glm::vec2 high = left ? _lEyeMaxClamp : _rEyeMaxClamp;
    auto& random = Engine::Random::Cosmetic();
    const float x = random.Range(low.x, high.x);
    const float y = random.Range(low.y, high.y);
    tween.Kill();
    if (!eye)
        return;
    // Each finished turn picks the next one, so the eye wanders without end until
    // RotateEyesToDefaultPosition or OnDestroy kills its tween.
    tween = Engine::Tween::LocalRotate(eye, glm::vec3(x, y, 0), random.Range(2.0f, 3.0f)).OnComplete([this, left] {
        WanderEye(left);
    });
    tween.BindTo(Engine::Ref<Engine::Object>(this));
}

void ChameleonHeadAnimatorComponent::OpenHead() {
    // Called every frame with a target: a jaw already on its way open keeps its tween, else a tween restarted
    // each frame would never move it.
    if (_jawOpening && _headOpenCloseTweener.IsActive()) {
        DropHeadCoroutine();
        RotateEyesToDefaultPosition();
        return;
    }
    _headOpenCloseTweener.Kill();
    // The flag stays set after the tween has ended, until CloseHead clears it, and so tells
    // StartReturnHeadRoutine that there is a jaw to close.
    _jawOpening = true;
    if (auto* jaw = _headOpen.Get()) {
        _headOpenCloseTweener = Engine::Tween::LocalRotate(jaw, glm::vec3(OPEN_HEAD_ANGLE, 0, 0), OPEN_HEAD_TIME);
        _headOpenCloseTweener.BindTo(Engine::Ref<Engine::Object>(this));
    }
    DropHeadCoroutine();
    RotateEyesToDefaultPosition();
}

void ChameleonHeadAnimatorComponent::DropHeadCoroutine() {
    // A target that turns up during the delay thus keeps the jaw from closing, and the cleared id
    // lets the next loss of a target schedule a new return.
    if (_returnHeadRoutine != 0)
        StopCoroutine(_returnHeadRoutine);
    _returnHeadRoutine = 0;
}

void ChameleonHeadAnimatorComponent::RotateEyesToDefaultPosition() {
    if (_eyesReturning)
        return; // already on their way back
    // OpenHead comes here every frame, and the flag keeps these tweens from being restarted each
    // time. DoEyeRotation clears it when wandering resumes.
    _eyesReturning = true;
    _lEyeRotationTweener.Kill();
    _rEyeRotationTweener.Kill();
    auto& random = Engine::Random::Cosmetic();
    if (auto* eye = _lEye.Get()) {
        _lEyeRotationTweener = Engine::Tween::LocalRotate(eye, _defaultLRotation, random.Range(0.25f, 1.0f));
        _lEyeRotationTweener.BindTo(Engine::Ref<Engine::Object>(this));
    }
    if (auto* eye = _rEye.Get()) {
        _rEyeRotationTweener = Engine::Tween::LocalRotate(eye, _defaultRRotation, random.Range(0.25f, 1.0f));
        _rEyeRotationTweener.BindTo(Engine::Ref<Engine::Object>(this));
    }
}

void ChameleonHeadAnimatorComponent::StartReturnHeadRoutine() {
    // A head that never had to turn still has its jaw open, and is closed like any other.
    if ((InDefaultPosition() && !_jawOpening) || _returnHeadRoutine != 0)
        return;
    _returnHeadRoutine = Engine::RoutineRunner::Id(-1); // pending from here on
    const auto routine = StartCoroutine(ReturnHeadRoutine());
    // An id already back at 0 means the chain ran through to DoEyeRotation at once, and storing
    // the finished routine would block later returns.
    if (_returnHeadRoutine != 0)
        _returnHeadRoutine = routine;
}

Engine::Routine ChameleonHeadAnimatorComponent::ReturnHeadRoutine() {
    co_await Engine::Seconds(RETURN_HEAD_DELAY);
    CloseHead();
}

bool ChameleonHeadAnimatorComponent::InDefaultPosition() const {
    Engine::SceneObject* head = _partToRotate.Get();
    if (!head)
        return true;
    // The shorter way round, so a head turned either side of its rest is closed again.
    const float yaw = Wrapped(head->GetTransform().LocalEulerAngles()).y;
    float difference = std::fabs(yaw - _rotateDefaultPosition.y);
    // With a rest of 350 and a yaw of 5 the plain difference is 345, and the shorter way is 15.
    difference = std::min(difference, 360.0f - difference);
    return difference <= InDefaultTolerance;
}

void ChameleonHeadAnimatorComponent::CloseHead() {
    _headOpenCloseTweener.Kill();
    _jawOpening = false;
    Engine::SceneObject* jaw = _headOpen.Get();
    // A missing jaw, like a missing head in the next step, is skipped rather than ending the
    // chain, because DoEyeRotation at its end must still release the return id.
    if (!jaw) {
        RotateHeadToDefault();
        return;
    }
    _headOpenCloseTweener =
        Engine::Tween::LocalRotate(jaw, glm::vec3(0), OPEN_HEAD_TIME).OnComplete([this] { RotateHeadToDefault(); });
    _headOpenCloseTweener.BindTo(Engine::Ref<Engine::Object>(this));
}

void ChameleonHeadAnimatorComponent::RotateHeadToDefault() {
    _headRotateTweener.Kill();
    Engine::SceneObject* head = _partToRotate.Get();
    if (!head) {
        DoEyeRotation();
        return;
    }
    _headRotateTweener = Engine::Tween::LocalRotate(head, _rotateDefaultPosition, HeadRotateTime).OnComplete([this] {
        DoEyeRotation();
    });
    _headRotateTweener.BindTo(Engine::Ref<Engine::Object>(this));
}

void ChameleonHeadAnimatorComponent::OnDestroy() {
    // Completion callbacks of these tweens capture this component, so none may run on after it.
    _headOpenCloseTweener.Kill();
    _headRotateTweener.Kill();
    _rEyeRotationTweener.Kill();
    _lEyeRotationTweener.Kill();
}

} // namespace Quillmoor
