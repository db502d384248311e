/*
 * Runs both the plain troll and the boss, told apart by the _isBoss field. Init finds the
 * components and subscribes to the skill, Construct prepares two sets of damage, and OnSpawn
 * chooses the AI branch and starts the boss's skill. DealDamage, called by name from the attack
 * clip, gives the full blow to the fought defender and the reduced one to others in range. Leaving
 * undoes the subscription and stops the skill, whatever the cause.
 */
#include "units/enemies/TrollUnit.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/Utils.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "units/HealthComponent.h"
#include "units/MeleeCombat.h"
#include "units/ai/AiData.h"
#include "units/ai/AiSequences.h"
#include "units/ai/sequences/EnemySequences.h"
#include "units/defenders/DefenderUnit.h"
#include "units/effects/SpeedAccelerationComponent.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

void TrollUnit::Describe(Engine::Fields<TrollUnit>& fields) {
    fields.Base<EnemyUnit>();
    fields("_attackPosition", &TrollUnit::_attackPosition);
    fields("_hitParticles", &TrollUnit::_hitParticles);
    fields("_fireWaveParticles", &TrollUnit::_fireWaveParticles);
    fields("_attackSounds", &TrollUnit::_attackSounds);
    fields("_isBoss", &TrollUnit::_isBoss);
    fields.Action("DealDamage", &TrollUnit::DealDamage);
    fields.Action("PlayRatingReduceSkillAnimation", &TrollUnit::PlayRatingReduceSkillAnimation);
    fields.Inject(&TrollUnit::InjectDevice);
}

void TrollUnit::InjectDevice(Engine::Device& device) {
    _device = &device;
}

void TrollUnit::Init() {
    EnemyUnit::Init();
    _attackSound = AnyClip(_attackSounds);
    _reducePlayerRatingAnimHash = Engine::Animator::StringToHash("ReducePlayerRating");
    _speedAccelerationComponent = Owner().GetComponent<SpeedAccelerationComponent>();
    FindSkill();
    // Paired with the removal in OnUnitDestroyed. It does not depend on _isBoss: any troll with
    // the component listens.
    ListenToSkill(true);
}

void TrollUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(baseUnitStaticData, soundService);
    _staticData = dynamic_cast<const TrollStaticData*>(&baseUnitStaticData);
    if (!_staticData)
        throw std::logic_error(DebugName() + ": a troll needs a troll record, not " +
                               std::string(baseUnitStaticData.KindName()));
    _attackData = std::make_unique<AttackData>(*this, _staticData->AttackSpeed(), _animator);
    _attackDetails = {_staticData->DamageToUnits(), 0, _staticData->DamageType(), Damageable()};
    // With a damage of 40 and a ratio of 0.5, the fought defender takes 40 and each other defender
    // in range takes 20.
    _aoeAttackDetails = {_staticData->DamageToUnits() * _staticData->AoeDamageRatio(), 0, _staticData->DamageType(),
                         Damageable()};
    _aoeRadius = _staticData->AoeDamageRange();
    // _isBoss is a described field, so it must hold its value before Construct runs; a boss then
    // needs the richer record as well as the plain one checked above.
    if (_isBoss) {
        auto* bossData = dynamic_cast<const TrollBossStaticData*>(_staticData);
        if (!bossData)
            throw std::logic_error(DebugName() + ": a troll boss needs a troll boss record");
        InitSkill(*bossData);
        if (_speedAccelerationComponent)
            _speedAccelerationComponent->Init(bossData->SpeedAccelerationTimeInterval(),
                                              bossData->SpeedAccelerationStepValue(), SpeedController());
    }
}

void TrollUnit::OnSpawn() {
    EnemyUnit::OnSpawn();
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    if (!_isBoss) {
        sequence.AddChild(std::make_unique<TrollAiSequence>(*this));
        return;
    }
    // The skill pointer may be null here, for a boss without the component; SkillIsRunning answers
    // false for it.
    sequence.AddChild(std::make_unique<TrollBossAiSequence>(*this, _ratingReducerSkillComponent));
    // Relies on InitSkill having run in Construct.
    StartSkill();
    // Only bosses get this far. The phone buzzes if a device was injected and the player's
    // settings allow it.
    if (_device && Settings() && Settings()->vibro)
        _device->Vibrate();
}

void TrollUnit::DealDamage() {
    if (_soundService && _attackSound)
        _soundService->PlaySound(*_attackSound);
    if (!_fireWaveParticles.Empty()) {
        // Falls back to the troll's own object, so origin can be dereferenced without a check.
        Engine::SceneObject* origin = _attackPosition.Get() ? _attackPosition.Get() : &Owner();
        Engine::Pool::Spawn(_fireWaveParticles,
                            Engine::Placement{origin, origin->GetTransform().Position(), glm::quat(1, 0, 0, 0)});
    }
    EnemyCombatComponent* combat = CombatComponent();
    // Kept for the loop below, which must tell this defender from the rest.
    DefenderUnit* fought = combat ? combat->TargetDefender() : nullptr;
    if (fought)
        if (HealthComponent* health = fought->GetHealthComponent())
            health->TakeDamage(_attackDetails);
    // The splash is centred on the troll and reaches the others near it, whether or not it fights one.
    const glm::vec3 position = GetTransform().Position();
    const std::vector<DefenderUnit*> defenders = UnitCollector::AliveDefenders(); // a copy: hits may kill
    for (DefenderUnit* defender : defenders) {
        // The fought defender already took the full blow and must not take the splash on top; only
        // its address is compared. A defender at exactly _aoeRadius is still hit, as only greater
        // distances are skipped.
        if (defender == fought || Utils::DistanceToTarget(position, defender->GetTransform().Position()) > _aoeRadius)
            continue;
        if (!_hitParticles.Empty())
            Engine::Pool::Spawn(_hitParticles,
                                Engine::Placement{nullptr, defender->GetTransform().Position(), glm::quat(1, 0, 0, 0)});
        if (HealthComponent* health = defender->GetHealthComponent())
            health->TakeDamage(_aoeAttackDetails);
    }
    // Stamped even when the blow reached nobody, so a miss costs the same wait as a hit.
    if (_attackData)
        _attackData->AttackStartTime = float(Engine::Time::GameTime());
}

void TrollUnit::KilledInBattle() {
    // Stands ahead of the boss steps, so that a boss already gone does not add to the achievement
    // again.
    if (HasLeft())
        return;
    if (_isBoss) {
        StopSkill();
        if (_soundService)
            _soundService->StopBossMusic();
        if (_achievementsService)
            _achievementsService->IncreaseAchievementProgress(AchievementID::TROLL_SLAYER);
    }
    EnemyUnit::KilledInBattle();
}

void TrollUnit::PlayRatingReduceSkillAnimation() {
    // The trigger is skipped when the animator has no controller to receive it.
    if (_animator && _animator->HasController())
        _animator->SetTrigger(_reducePlayerRatingAnimHash);
}

void TrollUnit::OnUnitDestroyed() {
    // Unsubscribed before the stop, so nothing raised while the skill winds down can start the
    // animation on a troll that is leaving. The stop also covers a boss that leaves without being
    // killed in battle.
    ListenToSkill(false);
    StopSkill();
    EnemyUnit::OnUnitDestroyed();
}

} // namespace Quillmoor
