/*
 * Turns talents into boosts stored beside a defender's authored figures and reports the boosted
 * stats.
 */
#include "infrastructure/data/UnitStaticData.h"

#include "infrastructure/data/MetaStaticData.h"

namespace Quillmoor {

void DefenderStaticData::ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) {
    const float v = talentData.TalentValue;
    switch (talentID) {
    case TalentID::LAUGHTER_DEATH:
        _respawnBoost = v; // a negative value shortens the respawn
        break;
    case TalentID::PROTEIN_SHAKE:
        // Taken from the authored damage, so a repeated talent does not compound: 10 with 0.2
        // stores 2, and DamageToUnits returns 12. The respawn boost is the plain value, not a
        // share.
        _damageBoost = _damageToUnits * v;
        break;
    case TalentID::BIG_UPDATE:
        _healthBoost = _health * v;
        break;
    default:
        break;
    }
}

std::vector<UpgradableStat> DefenderStaticData::GetUpgradableStats() const {
    return {UpgradableStat(StatName::Damage, _damageToUnits + _damageBoost),
            UpgradableStat(StatName::Health, _health + _healthBoost),
            UpgradableStat(StatName::RespawnTime, _respawnDelay + _respawnBoost)};
}

} // namespace Quillmoor
