/*
 * Builds a melee enemy in stages and lands its blows. Init finds the stealth component and picks a
 * sound, Construct reads the numbers from the unit's record, and OnSpawn hangs the AI branch on
 * the tree. DealDamage is registered as a named action for the attack clip; it hurts whichever
 * defender the combat component targets at that moment and stamps the time into _attackData. Init
 * has to come before Construct, which hands the stealth reset time only to a component already
 * found.
 */
#include "units/enemies/FakeUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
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
#include "units/effects/StealthComponent.h"

namespace Quillmoor {

namespace {
constexpr float FakeGrowIn = 0.65f; // seconds
constexpr float FakeStoppingDistance = 0.65f;
} // namespace

void FakeUnit::Describe(Engine::Fields<FakeUnit>& fields) {
    fields.Base<EnemyUnit>();
    fields("_attackPosition", &FakeUnit::_attackPosition);
    fields("_hitParticles", &FakeUnit::_hitParticles);
    fields("_attackSounds", &FakeUnit::_attackSounds);
    fields.Action("DealDamage", &FakeUnit::DealDamage);
}

void FakeUnit::Init() {
    EnemyUnit::Init();
    _stealthComponent = Owner().GetComponent<StealthComponent>();
    _attackSound = AnyClip(_attackSounds);
}

void FakeUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(baseUnitStaticData, soundService);
    // The pointer form of dynamic_cast gives null for a record of another kind, so a mismatched
    // unit stops with an error before any of its numbers are read.
    _staticData = dynamic_cast<const FakeStaticData*>(&baseUnitStaticData);
    if (!_staticData)
        throw std::logic_error(DebugName() + ": a fake needs a fake record, not " +
                               std::string(baseUnitStaticData.KindName()));
    _attackData = std::make_unique<AttackData>(*this, _staticData->AttackSpeed(), _animator);
    // Filled once and reused for each blow; a later change in the record does not reach a fake
    // already constructed.
    _attackDetails = {_staticData->DamageToUnits(), 0, _staticData->DamageType(), Damageable()};
    _scaleTweenDuration = FakeGrowIn;
    _stoppingDistance = FakeStoppingDistance;
    if (_stealthComponent)
        _stealthComponent->Construct(_staticData->StealthResetTime());
}

void FakeUnit::OnSpawn() {
    EnemyUnit::OnSpawn();
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<FakeAiSequence>(*this));
}

void FakeUnit::OnDamageTaken(AttackDetails attackDetails) {
    EnemyUnit::OnDamageTaken(attackDetails);
    if (_stealthComponent)
        _stealthComponent->OnDamageTaken();
}

void FakeUnit::DealDamage() {
    if (_soundService && _attackSound)
        _soundService->PlaySound(*_attackSound);
    EnemyCombatComponent* combat = CombatComponent();
    // The target is looked up at the hit, not when the clip began. If there is none by then, the
    // effect and damage are skipped, yet the sound has played and the attack time is still
    // stamped.
    if (DefenderUnit* defender = combat ? combat->TargetDefender() : nullptr) {
        if (!_hitParticles.Empty()) {
            // Without an attack position the effect appears at the fake's own position.
            const glm::vec3 fist =
                _attackPosition.Get() ? _attackPosition->GetTransform().Position() : GetTransform().Position();
            Engine::Pool::Spawn(_hitParticles, Engine::Placement{nullptr, fist, glm::quat(1, 0, 0, 0)});
        }
        if (HealthComponent* health = defender->GetHealthComponent())
            health->TakeDamage(_attackDetails);
    }
    if (_attackData)
        _attackData->AttackStartTime = float(Engine::Time::GameTime());
}

} // namespace Quillmoor
