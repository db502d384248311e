/*
 * Raises the tongue's damage with each repeated hit on one target, up to a limit, and drops back
 * when the target changes. DealDamage compares the target with the one remembered from the last
 * hit, raises or resets the damage in _attackDetails, and then lets the base tongue strike with
 * it. _writtenDamage holds what the stack last stored there, so a difference found later counts as
 * an outside change.
 */
#include "towers/chameleon/ChameleonStackDamageComponent.h"

#include "units/BasicUnit.h"

namespace Quillmoor {

void ChameleonStackDamageComponent::InitComponent(float upgradedDamage, float upgradedCritChance,
                                                  DamageType dataDamageType, float dataAttackSpeed,
                                                  int dataAbilityChance, float damageStackAmount,
                                                  ISoundService& soundService) {
    // The base call fills _attackDetails, from which the starting damage is read below.
    ChameleonDamageComponent::InitComponent(upgradedDamage, upgradedCritChance, dataDamageType, dataAttackSpeed,
                                            dataAbilityChance, damageStackAmount, soundService);
    _damageStackAmount = damageStackAmount;
    _defaultDamageAmount = _attackDetails.DamageAmount;
    _writtenDamage = _defaultDamageAmount;
    _outsideBoost = 0;
    _currentStackValue = 0;
    _currentStackTarget = nullptr;
}

bool ChameleonStackDamageComponent::SameTarget() const {
    return _target.Get() == _currentStackTarget.Get();
}

void ChameleonStackDamageComponent::TakeInOutsideChanges() {
    _outsideBoost += _attackDetails.DamageAmount - _writtenDamage;
}

void ChameleonStackDamageComponent::CheckDamageStack() {
    if (_currentStackValue >= DAMAGE_STACK_LIMIT)
        return;
    TakeInOutsideChanges();
    // The increase compounds: with a share of 0.1, a damage of 100 becomes 110, 121, 133.1 and
    // 146.41, where the limit stops it.
    _attackDetails.DamageAmount += _attackDetails.DamageAmount * _damageStackAmount;
    _writtenDamage = _attackDetails.DamageAmount;
    ++_currentStackValue;
}

void ChameleonStackDamageComponent::ResetDamageStack() {
    // A totem's boost stays through the reset: dropping it here would have its later removal lower the damage
    // below the grade's for good.
    TakeInOutsideChanges();
    _currentStackTarget = _target;
    _attackDetails.DamageAmount = _defaultDamageAmount + _outsideBoost;
    _writtenDamage = _attackDetails.DamageAmount;
    _currentStackValue = 0;
}

void ChameleonStackDamageComponent::DealDamage() {
    if (SameTarget())
        CheckDamageStack();
    else
        ResetDamageStack();
    ChameleonDamageComponent::DealDamage();
    _currentStackTarget = _target;
}

} // namespace Quillmoor
