/*
 * Runs a melee defender that fights one enemy at a time. Init finds the components, Construct
 * feeds them from the unit's record, and OnSpawn hangs the behaviour sequence on the tree. In each
 * frame the detector supplies a candidate, CheckTarget settles the pairing, and the base tick
 * comes last. The chosen enemy lives in the combat component, where DealDamage reads it when the
 * attack clip fires its event. Init must come before Construct, which uses the detector without
 * checking it.
 */
#include "units/defenders/ModeratorUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/services/ITalentService.h"
#include "units/HealthComponent.h"
#include "units/IDamageable.h"
#include "units/MeleeCombat.h"
#include "units/ai/AiData.h"
#include "units/ai/sequences/DefenderSequences.h"
#include "units/defenders/ModeratorDetectComponent.h"
#include "units/enemies/EnemyUnit.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

void ModeratorUnit::Describe(Engine::Fields<ModeratorUnit>& fields) {
    fields.Base<DefenderUnit>();
    fields("_attackPosition", &ModeratorUnit::_attackPosition);
    fields("_hitParticles", &ModeratorUnit::_hitParticles);
    fields("_attackSounds", &ModeratorUnit::_attackSounds);
    // Registered by name so that the attack clip's event can reach the method; renaming one side
    // alone breaks the hit.
    fields.Action("DealDamage", &ModeratorUnit::DealDamage);
}

ModeratorUnit::ModeratorUnit() = default;
ModeratorUnit::~ModeratorUnit() = default;

void ModeratorUnit::Init() {
    DefenderUnit::Init();
    _detectComponent = Owner().GetComponent<ModeratorDetectComponent>();
    _moderatorCombatComponent = Owner().GetComponent<ModeratorCombatComponent>();
    if (!_detectComponent || !_moderatorCombatComponent)
        throw std::logic_error(DebugName() + ": a moderator needs its detector and its combat component");
    // One pick among as many clips as there are die clips at most, so the voice matches its death cry's set.
    const size_t choices = std::min(_attackSounds.size(), _dieSounds.size());
    // With five attack clips and three die clips the draw is bounded by 3. With no die clips the
    // index is 0, so at() still needs at least one attack clip and throws on an empty list.
    const size_t index = choices > 0 ? size_t(Engine::Random::Cosmetic().Range(0, int(choices))) : 0;
    _attackSound = &_attackSounds.at(index);
}

void ModeratorUnit::Construct(const BaseUnitStaticData& baseUnitStaticData,
                              const std::vector<UpgradableStat>& statBoost, ISoundService& soundService,
                              ITalentService& talentService) {
    DefenderUnit::Construct(baseUnitStaticData, statBoost, soundService, talentService);
    // An unchecked cast: the record passed in must be a DefenderStaticData.
    const auto& record = static_cast<const DefenderStaticData&>(baseUnitStaticData);
    // The base Construct has to run before this, as the guard data handed over here belongs to the
    // base. The detector keeps a plain pointer to it and measures from its guard point.
    _detectComponent->SetGuardData(_guardData.get());
    _detectComponent->Construct(record.DetectRange(), record.DetectMask());
    StartCoroutine(_attackData->AttackDelayRoutine(_enemyDetectDelay));
    // Cleared first so that a repeated Construct does not keep a talent the service no longer
    // reports.
    _talentData.reset();
    std::shared_ptr<SingleValueTalentData> talent;
    if (talentService.HasTalent<SingleValueTalentData>(TalentID::COUNTERSTRIKE, talent))
        _talentData = talent;
}

void ModeratorUnit::OnSpawn() {
    DefenderUnit::OnSpawn();
    auto& sequence = tree->AddChild(std::make_unique<Sequence>("AiSequence"));
    sequence.AddChild(std::make_unique<ModeratorAiSequence>(*this));
}

// The detector goes first because CheckTarget draws from it, and the base tick goes last so that
// it works with this frame's pairing. A scared moderator skips CheckTarget and lets go of its
// enemy.
void ModeratorUnit::Tick() {
    _detectComponent->Tick();
    if (!_scareData->IsScaried) {
        CheckTarget();
    } else if (_moderatorCombatComponent->TargetEnemy()) {
        _moderatorCombatComponent->TakeTarget(nullptr); // the enemy keeps its own target
    }
    DefenderUnit::Tick();
}

// An opponent that targets this moderator is kept; one that is busy with someone else is swapped
// for the candidate, if there is one. Say A already fights another moderator and B is free: the
// first frame takes A one-sidedly, the second draws B and pairs both ways, and the third keeps B.
void ModeratorUnit::CheckTarget() {
    EnemyUnit* candidate = _detectComponent->GetNextAvailableEnemy(); // drawn every frame, used or not
    if (EnemyUnit* enemy = _moderatorCombatComponent->TargetEnemy()) {
        EnemyCombatComponent* enemyCombat = enemy->CombatComponent();
        if (!_detectComponent->EnemyInRange(enemy)) {
            if (enemyCombat)
                enemyCombat->TakeTarget(nullptr);
            // Both sides are released, and the return leaves the choice of a new enemy to a later
            // frame.
            _moderatorCombatComponent->TakeTarget(nullptr);
            return;
        }
        if (enemyCombat && enemyCombat->TargetUnit() == this)
            return;
    }
    if (!candidate)
        return;
    _moderatorCombatComponent->TakeTarget(candidate);
    // An enemy that already has a target is not pulled away from it. The pairing then stays
    // one-sided, which lets a later candidate replace it.
    if (EnemyCombatComponent* candidateCombat = candidate->CombatComponent();
        candidateCombat && !candidateCombat->TargetUnit())
        candidateCombat->TakeTarget(this);
}

// The answer is a copy with a scaled amount, so the base still gets the original hit. With a
// TalentValue of 0.5, a hit of 20 is answered with 10. No answer goes out at zero health or when
// the hit names no sender.
void ModeratorUnit::OnDamageTaken(AttackDetails attackDetails) {
    if (_healthComponent->CurrentHealth() > 0 && _talentData && attackDetails.DamageSender) {
        AttackDetails answer = attackDetails;
        answer.DamageAmount *= _talentData->TalentValue;
        attackDetails.DamageSender->TakeDamage(answer);
    }
    DefenderUnit::OnDamageTaken(attackDetails);
}

// The target is read when the event fires, not when the swing starts. If it has been dropped
// meanwhile, the blow makes no particles, damage or sound.
void ModeratorUnit::DealDamage() {
    EnemyUnit* enemy = _moderatorCombatComponent ? _moderatorCombatComponent->TargetEnemy() : nullptr;
    if (!enemy)
        return;
    if (Engine::SceneObject* at = _attackPosition.Get(); at && !_hitParticles.Empty())
        Engine::Pool::Spawn(_hitParticles,
                            Engine::Placement{nullptr, at->GetTransform().Position(), glm::quat(1, 0, 0, 0)});
    if (IDamageable* damageable = enemy->Damageable())
        damageable->TakeDamage(_attackDetails);
    if (_soundService && _attackSound)
        _soundService->PlaySound(*_attackSound);
}

} // namespace Quillmoor
