#pragma once
// The health of a unit. It takes every hit through the damageable interface, applies the unit's resistance to the
// attack's kind of damage, rolls a crit, and declares death once health falls below 1. A dead unit ignores further
// hits, so whatever hits a dying unit finds it gone once.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/UnitStaticData.h"
#include "units/IDamageable.h"

#include <vector>

namespace Quillmoor {

class HealthComponent : public Engine::Component, public IDamageable {
public:
    static void Describe(Engine::Fields<HealthComponent>& fields);

    static constexpr float DeathThreshold = 1; // a unit dies below this much health, not at 0

    void Construct(float maxHealth, const std::vector<DefenceType>& defenceTypes);
    void TakeDamage(AttackDetails attackDetails, const std::function<void()>& killedByAttack = {}) override;
    Engine::Transform& Transform() const override;
    /// Never above the maximum; Heal carries the amount asked for.
    void TakeHeal(float hpCount);
    void Respawn();

    float MaxHealth() const { return _maxHealth; }
    float CurrentHealth() const { return _currentHealth; }
    /// The self-heal writes health directly by the same rule as TakeHeal.
    void SetCurrentHealth(float health) { _currentHealth = health; }
    bool IsDead() const { return _isDead; }

    Engine::Event<> Death;
    Engine::Event<AttackDetails> ReceivedDamage; // as the attacker sent it
    Engine::Event<> OnCrit;
    Engine::Event<float> Heal;

private:
    float _maxHealth = 3;
    float _currentHealth = 3;
    std::vector<DefenceType> _defenceTypes;
    bool _isDead = false;
};

} // namespace Quillmoor
