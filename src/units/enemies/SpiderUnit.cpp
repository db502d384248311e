/*
 * Runs a melee enemy whose bite is triggered from its attack clip through the named DealDamage
 * action. Init picks the sound, Construct turns the record into attack timing and damage, and
 * OnSpawn adds the AI branch. The bite strikes the combat component's current target, and its time
 * goes into _attackData, which is built on the same animator.
 */
#include "units/enemies/SpiderUnit.h"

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
#include "units/defenders/DefenderUnit.h"

namespace Quillmoor {

void SpiderUnit::Describe(Engine::Fields<SpiderUnit>& fields) {
    fields.Base<EnemyUnit>();
    fields("_attackPosition", &SpiderUnit::_attackPosition);
    fields("_hitParticles", &SpiderUnit::_hitParticles);
    fields("_attackSounds", &SpiderUnit::_attackSounds);
    fields.Action("DealDamage", &SpiderUnit::DealDamage);
}

void SpiderUnit::Init() {
    EnemyUnit::Init();
    // One clip is chosen here and kept for later bites. The pointer leads into _attackSounds, so
    // that vector must not be changed afterwards.
    _attackSound = AnyClip(_attackSounds);
}

void SpiderUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(baseUnitStaticData, soundService);
    _staticData = dynamic_cast<const SpideyStaticData*>(&baseUnitStaticData);
    if (!_staticData)
        throw std::logic_error(DebugName() + ": a spidey needs a spidey record, not " +
                               std::string(baseUnitStaticData.KindName()));
    _attackData = std::make_unique<AttackData>(*this, _staticData->AttackSpeed(), _animator);
    _attackDetails = {_staticData->DamageToUnits(), 0, _staticData->DamageType(), Damageable()};
}

void SpiderUnit::OnSpawn() {
    EnemyUnit::OnSpawn();
    // AddChild hands back the node through a more general type; the cast holds because the node
    // just added is a Sequence.
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<SpiderAiSequence>(*this));
}

void SpiderUnit::DealDamage() {
    if (_soundService && _attackSound)
        _soundService->PlaySound(*_attackSound);
    EnemyCombatComponent* combat = CombatComponent();
    // No combat component and no target end the same way: no effects and no damage, only the sound
    // and the time stamp.
    if (DefenderUnit* defender = combat ? combat->TargetDefender() : nullptr) {
        if (!_hitParticles.Empty()) {
            const glm::vec3 jaws =
                _attackPosition.Get() ? _attackPosition->GetTransform().Position() : GetTransform().Position();
            Engine::Pool::Spawn(_hitParticles, Engine::Placement{nullptr, jaws, glm::quat(1, 0, 0, 0)});
            // Both effects come before the damage, since the bite may kill the defender whose
            // position is read here.
            Engine::Pool::Spawn(_hitParticles,
                                Engine::Placement{nullptr, defender->GetTransform().Position(), glm::quat(1, 0, 0, 0)});
        }
        if (HealthComponent* health = defender->GetHealthComponent())
            health->TakeDamage(_attackDetails);
    }
    // The time is taken at the hit, not at the start of the clip, and a bite that found no target
    // counts too.
    if (_attackData)
        _attackData->AttackStartTime = float(Engine::Time::GameTime());
}

} // namespace Quillmoor
