/*
 * Slows every enemy in the living list whose layer is in the button's mask, then starts the
 * cooldown. Talents are kept as two separate boosts, which Duration() and SlowDownRatio() add to
 * the authored values at each use.
 */
#include "ui/level/abilities/DisconnectAbilityButton.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/services/ITalentService.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

void DisconnectAbilityButton::CheckAvailableTalent(ITalentService& talentService) {
    AbilityButtonBase::CheckAvailableTalent(talentService);
    std::shared_ptr<SingleValueTalentData> talent;
    // Without the talent, or with no data for it, the boost keeps its earlier value, 0 at first.
    if (talentService.HasTalent(TalentID::LOOSE_CONNECTION, talent) && talent)
        _slowRatioBoost = talent->TalentValue;
    if (talentService.HasTalent(TalentID::POWERFUL_ALGORITHM, talent) && talent)
        _durationBoost = talent->TalentValue;
}

void DisconnectAbilityButton::ActivateAbility() {
    // Slowing never adds or removes enemies, so the live list can be walked as it is.
    for (auto* enemy : UnitCollector::AliveEnemies()) {
        if (!enemy || !Engine::Layers::Contains(_affectLayerMask, enemy->Owner().Layer()))
            continue;
        // Enemies without a stun component are passed over; the cooldown starts even when none was
        // slowed.
        if (auto* stun = enemy->GetStunComponent())
            stun->SlowForce(Duration(), SlowDownRatio());
    }
    StartCooldown();
}

} // namespace Quillmoor
