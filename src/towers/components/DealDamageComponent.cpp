/*
 * Keeps the services and base stats, and applies boosts as plain additions to the current values.
 */
#include "towers/components/DealDamageComponent.h"

namespace Quillmoor {

void DealDamageComponent::Construct(ITalentService& talentService, IAchievementsService& achievementsService) {
    _talentService = &talentService;
    _achievementsService = &achievementsService;
}

void DealDamageComponent::ChangeDamageBoost(float boostPercent, bool active) {
    // Taken from the base, not from the boosted amount, so boosts add up instead of compounding:
    // base 10 with 0.2 applied twice gives 14, not 14.4. Removal needs the same percentage and
    // base.
    const float change = _basicDamage * boostPercent;
    _attackDetails.DamageAmount += active ? change : -change;
}

void DealDamageComponent::ChangeCritBoost(float boostPercent, bool active) {
    _attackDetails.CritChance += active ? boostPercent : -boostPercent;
}

void AttackSpeedDamageComponent::InitBaseStats(float upgradedDamage, float attackSpeed) {
    _basicDamage = upgradedDamage;
    _baseAttackSpeed = attackSpeed;
}

void AttackSpeedDamageComponent::ChangeStatBoost(float boostPercent, bool active) {
    const float change = _baseAttackSpeed * boostPercent;
    _attackSpeed += active ? change : -change;
}

} // namespace Quillmoor
