#pragma once
// The melee pairing of an enemy with the defender it fights. The defender makes the pair; each side keeps the
// other here, and the enemy's attack node walks it up to the place in front of its defender.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class BasicUnit;
class DefenderUnit;
class EnemyUnit;

class MeleeCombatComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<MeleeCombatComponent>&) {}
    void TakeTarget(BasicUnit* target);
    /// None once the foe is gone.
    BasicUnit* TargetUnit() const;

private:
    Engine::Ref<BasicUnit> _targetUnit;
};

class EnemyCombatComponent : public MeleeCombatComponent {
public:
    static void Describe(Engine::Fields<EnemyCombatComponent>& fields);
    /// The foe when it is a melee defender (one that has a place for its enemy to stand), else none.
    DefenderUnit* TargetDefender() const;
};

/// The bear also keeps a defender it shoots at from afar while it walks.
class BearCombatComponent : public EnemyCombatComponent {
public:
    static void Describe(Engine::Fields<BearCombatComponent>& fields);
    /// Keeps the unit when it is a defender, else none.
    void TakeFarTarget(BasicUnit* farTarget);
    /// None once that defender is gone.
    DefenderUnit* FarTargetDefender() const;

private:
    Engine::Ref<DefenderUnit> _farTargetDefender;
};

class ModeratorCombatComponent : public MeleeCombatComponent {
public:
    static void Describe(Engine::Fields<ModeratorCombatComponent>& fields);
    /// Where an enemy stands to fight this defender.
    glm::vec3 GetEnemyPlacePosition() const;
    EnemyUnit* TargetEnemy() const;

private:
    Engine::Ref<Engine::SceneObject> _enemyPlacePosition;
};

} // namespace Quillmoor
