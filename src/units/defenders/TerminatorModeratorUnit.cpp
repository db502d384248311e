/*
 * Adds a blast on death to the melee moderator. Init requires the explosion component and
 * Construct loads it from the record, so that it is ready when the unit falls. Both forms of
 * KilledInBattle meet in the one taking a flag, which lets the first death through and decides
 * whether the blast follows.
 */
#include "units/defenders/TerminatorModeratorUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/UnitStaticData.h"
#include "units/defenders/ExplosionComponent.h"

#include <stdexcept>

namespace Quillmoor {

void TerminatorModeratorUnit::Describe(Engine::Fields<TerminatorModeratorUnit>& fields) {
    fields.Base<ModeratorUnit>();
}

void TerminatorModeratorUnit::Init() {
    ModeratorUnit::Init();
    _explosionComponent = Owner().GetComponent<ExplosionComponent>();
    if (!_explosionComponent)
        throw std::logic_error(DebugName() + ": a terminator needs its explosion");
}

void TerminatorModeratorUnit::Construct(const BaseUnitStaticData& baseUnitStaticData,
                                        const std::vector<UpgradableStat>& statBoost, ISoundService& soundService,
                                        ITalentService& talentService) {
    ModeratorUnit::Construct(baseUnitStaticData, statBoost, soundService, talentService);
    // Unlike the base class's unchecked cast, this one is tested, since the blast figures exist
    // only in this kind of record. A wrong record throws and names its kind.
    const auto* record = dynamic_cast<const ExplodeModeratorStaticData*>(&baseUnitStaticData);
    if (!record)
        throw std::logic_error(DebugName() + ": a terminator needs an exploding defender's record, not " +
                               std::string(baseUnitStaticData.KindName()));
    _explosionComponent->Construct(record->ExplodeDamage(), record->ExplodeRange(), record->DamageType(),
                                   record->WhatCanBeDamaged(), soundService);
}

// A death reported without a cause counts as an ordinary one, so it ends in the blast.
void TerminatorModeratorUnit::KilledInBattle() {
    KilledInBattle(false);
}

void TerminatorModeratorUnit::KilledInBattle(bool infected) {
    if (HasFallen())
        return; // a second death neither queues nor explodes again
    // The qualified name calls the base version directly. A plain KilledInBattle() would dispatch
    // to the override above and come back here. The HasFallen test must stay ahead of this call,
    // so that it sees the state from before this death.
    ModeratorUnit::KilledInBattle();
    if (!infected && _explosionComponent)
        _explosionComponent->Explode();
}

} // namespace Quillmoor
