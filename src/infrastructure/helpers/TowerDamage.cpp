/*
 * Tries the record against each tower family in turn with dynamic_cast and reads the damage type
 * from the first that matches. A null pointer fails every cast, so it ends at nullopt just like a
 * family not listed here.
 */
#include "infrastructure/helpers/TowerDamage.h"

#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UnitStaticData.h"

namespace Quillmoor {

std::optional<DamageType> DamageTypeOf(const PrefabStaticData* family) {
    if (auto* spam = dynamic_cast<const SpamControlStaticData*>(family))
        return spam->DamageType();
    if (auto* beam = dynamic_cast<const SpamBeamControlStaticData*>(family))
        return beam->DamageType();
    if (auto* chameleon = dynamic_cast<const ChameleonBaseStaticData*>(family))
        return chameleon->DamageType();
    if (auto* trashold = dynamic_cast<const TrasholdStaticData*>(family))
        return trashold->DamageType();
    if (auto* firewall = dynamic_cast<const FirewallStaticData*>(family))
        return firewall->DamageType();
    // A moderator record without defender data also falls through to nullopt.
    if (auto* moderator = dynamic_cast<const ModeratorTowerStaticData*>(family))
        if (moderator->DefenderStaticData())
            return moderator->DefenderStaticData()->DamageType();
    return std::nullopt;
}

} // namespace Quillmoor
