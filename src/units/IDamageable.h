#pragma once
// The one way anything hurts a unit: towers, projectiles, beams, burning, explosions and melee enemies all hand an
// attack to the target's damageable.

#include "infrastructure/data/AttackDetails.h"

#include <functional>

namespace Engine {
class Transform;
}

namespace Quillmoor {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    /// killedByAttack runs after the death news when this very hit kills; it may be empty.
    virtual void TakeDamage(AttackDetails attackDetails, const std::function<void()>& killedByAttack = {}) = 0;
    /// The damaged unit's transform: attackers reach its position and its other components through it.
    virtual Engine::Transform& Transform() const = 0;
};

} // namespace Quillmoor
