#include "units/ai/AttackNodes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/helpers/Utils.h"
#include "units/MeleeCombat.h"
#include "units/ai/AiData.h"
#include "units/defenders/DefenderUnit.h"
#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

int AttackNode::AttackAnimHash() {
    static const int hash = Engine::Animator::StringToHash("Attack");
    return hash;
}

Node::Status AttackNode::Process() {
    TryToAttack();
    return Status::RUNNING;
}

void CloseRangeEnemyAttackNode::TryToAttack() {
    auto* enemy = static_cast<EnemyUnit*>(owner);
    EnemyCombatComponent* combat = enemy->CombatComponent();
    DefenderUnit* defender = combat ? combat->TargetDefender() : nullptr;
    if (!defender)
        return; // the decision node runs this only while a defender holds the enemy
    auto* defenderCombat = defender->Owner().GetComponent<ModeratorCombatComponent>();
    const glm::vec3 place =
        defenderCombat ? defenderCombat->GetEnemyPlacePosition() : defender->GetTransform().Position();
    const float distance = Utils::HorizontalDistanceToTarget(owner->GetTransform().Position(), place);
    const bool onMesh = agent && agent->IsOnNavMesh();
    if (onMesh)
        agent->SetDestination(place);
    owner->LookAt(defender->GetTransform().Position());
    const bool inPlace = distance < PlaceReachedRange;
    if (onMesh)
        agent->SetStopped(inPlace);
    if (inPlace && float(Engine::Time::GameTime()) > _attackData->AttackStartTime + _attackData->AttackCooldownTime)
        Attack();
}

void CloseRangeEnemyAttackNode::Attack() {
    const float now = float(Engine::Time::GameTime());
    _attackData->AttackStartTime = now;
    if (Engine::Animator* animator = owner->GetAnimator())
        animator->SetTrigger(AttackAnimHash());
    owner->SetAngryStartTime(now);
}

} // namespace Quillmoor
