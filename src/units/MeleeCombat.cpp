/*
 * Stores who fights whom and answers with the narrower unit type the caller needs. TakeTarget and
 * TakeFarTarget write the references, and the getters resolve them on each call, so callers must
 * test the answer for null every time. The bear's far target is held apart from its melee foe, so
 * changing one leaves the other alone.
 */
#include "units/MeleeCombat.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/defenders/DefenderUnit.h"
#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

void MeleeCombatComponent::TakeTarget(BasicUnit* target) {
    _targetUnit = target;
}

BasicUnit* MeleeCombatComponent::TargetUnit() const {
    return _targetUnit.Get();
}

void EnemyCombatComponent::Describe(Engine::Fields<EnemyCombatComponent>& fields) {
    fields.Base<MeleeCombatComponent>();
}

DefenderUnit* EnemyCombatComponent::TargetDefender() const {
    // A missing foe casts to null as well, so one test covers both cases before the component
    // lookup.
    auto* defender = dynamic_cast<DefenderUnit*>(TargetUnit());
    // Only the melee defenders have a place in front of them to fight at.
    return defender && defender->Owner().GetComponent<ModeratorCombatComponent>() ? defender : nullptr;
}

void BearCombatComponent::Describe(Engine::Fields<BearCombatComponent>& fields) {
    fields.Base<EnemyCombatComponent>();
}

void BearCombatComponent::TakeFarTarget(BasicUnit* farTarget) {
    _farTargetDefender = dynamic_cast<DefenderUnit*>(farTarget);
}

DefenderUnit* BearCombatComponent::FarTargetDefender() const {
    return _farTargetDefender.Get();
}

void ModeratorCombatComponent::Describe(Engine::Fields<ModeratorCombatComponent>& fields) {
    fields.Base<MeleeCombatComponent>();
    fields("_enemyPlacePosition", &ModeratorCombatComponent::_enemyPlacePosition);
}

glm::vec3 ModeratorCombatComponent::GetEnemyPlacePosition() const {
    // Without a place object the enemy is sent to the defender's own position.
    Engine::SceneObject* place = _enemyPlacePosition.Get();
    return place ? place->GetTransform().Position() : GetTransform().Position();
}

EnemyUnit* ModeratorCombatComponent::TargetEnemy() const {
    return dynamic_cast<EnemyUnit*>(TargetUnit());
}

} // namespace Quillmoor
