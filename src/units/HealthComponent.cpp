/*
 * Keeps a unit's health and turns hits and heals into events for listeners. TakeDamage works on a
 * copy of the attack, takes the result off health and only then reports, so listeners read the new
 * value. Construct must come first, since it supplies the maximum and the resistances that damage
 * and respawn depend on.
 */
#include "units/HealthComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/helpers/DataExtensions.h"

#include <algorithm>

namespace Quillmoor {

void HealthComponent::Describe(Engine::Fields<HealthComponent>& fields) {
    fields("_maxHealth", &HealthComponent::_maxHealth);
}

void HealthComponent::Construct(float maxHealth, const std::vector<DefenceType>& defenceTypes) {
    _maxHealth = maxHealth;
    _defenceTypes.insert(_defenceTypes.end(), defenceTypes.begin(), defenceTypes.end());
    _isDead = false;
    _currentHealth = maxHealth;
}

void HealthComponent::TakeDamage(AttackDetails attackDetails, const std::function<void()>& killedByAttack) {
    if (_isDead)
        return;
    AttackDetails working = attackDetails;
    for (const DefenceType& defence : _defenceTypes) {
        if (defence.DamageType != working.DamageType)
            continue;
        // The ratio is what gets through: damage 10 at ratio 0.4 enters the crit check as 4. A
        // damage kind with no entry leaves health as it was, yet ReceivedDamage still goes out.
        working.DamageAmount *= defence.CurrentResistanceRatio;
        _currentHealth -= DataExtensions::CheckCritChance(working, [this] { OnCrit(); });
    }
    // Strictly below: health of exactly 1 survives, 0.9 dies.
    if (_currentHealth < DeathThreshold) {
        // Set before the news goes out, so that a hit from inside a handler finds the unit already dead.
        _isDead = true;
        ReceivedDamage(attackDetails);
        Death();
        if (killedByAttack)
            killedByAttack();
        return;
    }
    ReceivedDamage(attackDetails);
}

Engine::Transform& HealthComponent::Transform() const {
    return GetTransform();
}

void HealthComponent::TakeHeal(float hpCount) {
    _currentHealth = std::min(_currentHealth + hpCount, _maxHealth);
    Heal(hpCount);
}

void HealthComponent::Respawn() {
    _isDead = false;
    _currentHealth = _maxHealth;
}

} // namespace Quillmoor
