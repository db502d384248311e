/*
 * Connects a ranged defender's detector, shooter and behaviour tree. Init finds both components,
 * Construct gives them their figures, and OnSpawn adds the sequence to the tree. Each frame
 * refreshes the countdown and the target before the base tick, and the shot itself comes through
 * Shoot, called by name from the animation. Init has to precede Construct, which uses both
 * components unchecked.
 */
#include "units/defenders/RangeModeratorUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/UnitStaticData.h"
#include "towers/components/DetectComponent.h"
#include "units/ai/AiData.h"
#include "units/ai/sequences/DefenderSequences.h"
#include "units/defenders/RangeModeratorShootComponent.h"

#include <stdexcept>

namespace Quillmoor {

void RangeModeratorUnit::Describe(Engine::Fields<RangeModeratorUnit>& fields) {
    fields.Base<DefenderUnit>();
    fields.Action("Shoot", &RangeModeratorUnit::Shoot);
}

void RangeModeratorUnit::Init() {
    DefenderUnit::Init();
    // Taken here, after the base Init because it reads the agent, so that the starting height
    // stays known if the offset is changed later.
    _defaultBaseOffset = _agent->BaseOffset();
    _detectComponent = Owner().GetComponent<FakeExposeDetectComponent>();
    _shootComponent = Owner().GetComponent<RangeModeratorShootComponent>();
    if (!_detectComponent || !_shootComponent)
        throw std::logic_error(DebugName() + ": a flying moderator needs its detector and its shooter");
}

void RangeModeratorUnit::Construct(const BaseUnitStaticData& baseUnitStaticData,
                                   const std::vector<UpgradableStat>& statBoost, ISoundService& soundService,
                                   ITalentService& talentService) {
    DefenderUnit::Construct(baseUnitStaticData, statBoost, soundService, talentService);
    const auto& record = static_cast<const DefenderStaticData&>(baseUnitStaticData);
    _detectComponent->Construct(record.DetectRange(), record.DetectMask());
    // The shooter takes its damage figures from the unit's _attackDetails, so the base Construct
    // must run first. Only the attack speed comes straight from the record.
    _shootComponent->Construct(_attackDetails.DamageAmount, _attackDetails.CritChance, _attackDetails.DamageType,
                               record.AttackSpeed(), soundService);
    StartCoroutine(_attackData->AttackDelayRoutine(_enemyDetectDelay));
}

void RangeModeratorUnit::OnSpawn() {
    DefenderUnit::OnSpawn();
    // The base OnSpawn goes first, as the tree must exist before a sequence can be added.
    auto& sequence = tree->AddChild(std::make_unique<Sequence>("AiSequence"));
    sequence.AddChild(std::make_unique<RangeModeratorAiSequence>(*this));
}

void RangeModeratorUnit::Tick() {
    _shootComponent->Tick();
    _detectComponent->Tick();
    DefenderUnit::Tick();
}

// The target is whatever the detector holds when the event fires, which may differ from the one
// the clip began with. If it is null, the shooter fires nothing and only restarts its wait.
void RangeModeratorUnit::Shoot(int attackPosition) {
    _shootComponent->ShootProjectile(_detectComponent->CurrentUnitTarget(), attackPosition);
}

} // namespace Quillmoor
