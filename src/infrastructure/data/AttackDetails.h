#pragma once
// What one attack carries to the unit it hits: an amount before the target's resistance, a crit chance, the kind
// of damage and, for melee attackers, the attacker's own damage receiver so that a counter-strike can answer it.
// Copied on every hand-over, so a hit allocates nothing.

#include "infrastructure/data/Enums.h"

namespace Quillmoor {

class IDamageable;

struct AttackDetails {
    static constexpr float CRIT_DAMAGE_RATIO = 2; // a critical hit doubles the damage

    float DamageAmount = 0;
    float CritChance = 0; // percent: 0 never, 100 or more always
    Quillmoor::DamageType DamageType = DamageType::Physical;
    IDamageable* DamageSender = nullptr; // read at once by the one it hits, never kept
};

} // namespace Quillmoor
