/*
 * Drives how enemies strike and what the bear and the cheesy do around it. An attack node's
 * Process calls TryToAttack, which handles movement and cooldown and calls Attack when a strike is
 * due; Attack stamps the unit's AttackData and sets the animation. The bear's move and attack
 * nodes hold such nodes as children and run them by the target kept in its combat component.
 * Owners are cast to a concrete enemy class, so a node must be initialised with the kind of unit
 * it is meant for.
 */
#include "units/ai/AttackNodes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/helpers/Utils.h"
#include "units/MeleeCombat.h"
#include "units/ai/AiData.h"
#include "units/defenders/DefenderUnit.h"
#include "units/effects/UnitSpeedController.h"
#include "units/enemies/BearMoveData.h"
#include "units/enemies/BearUnit.h"
#include "units/enemies/EnemyUnit.h"

#include <glm/geometric.hpp>

namespace Quillmoor {

int AttackNode::AttackAnimHash() {
    static const int hash = Engine::Animator::StringToHash("Attack");
    return hash;
}

// An attack has no end of its own, so the node reports RUNNING whether or not it struck.
Node::Status AttackNode::Process() {
    TryToAttack();
    return Status::RUNNING;
}

void CloseRangeEnemyAttackNode::TryToAttack() {
    // Unchecked cast: this node may only drive an EnemyUnit.
    auto* enemy = static_cast<EnemyUnit*>(owner);
    EnemyCombatComponent* combat = enemy->CombatComponent();
    DefenderUnit* defender = combat ? combat->TargetDefender() : nullptr;
    if (!defender)
        return; // the decision node runs this only while a defender holds the enemy
    auto* defenderCombat = defender->Owner().GetComponent<ModeratorCombatComponent>();
    const glm::vec3 place =
        defenderCombat ? defenderCombat->GetEnemyPlacePosition() : defender->GetTransform().Position();
    const float distance = Utils::HorizontalDistanceToTarget(owner->GetTransform().Position(), place);
    // Off the mesh the agent gets no orders, yet the enemy still turns to its foe and can strike
    // if it is near enough.
    const bool onMesh = agent && agent->IsOnNavMesh();
    if (onMesh)
        agent->SetDestination(place);
    owner->LookAt(defender->GetTransform().Position());
    const bool inPlace = distance < PlaceReachedRange;
    if (onMesh)
        agent->SetStopped(inPlace);
    // Both must hold. With a start of 10 and a cooldown of 0.5, an enemy in place strikes again
    // only after 10.5, and one still walking waits however long ago it struck.
    if (inPlace && float(Engine::Time::GameTime()) > _attackData->AttackStartTime + _attackData->AttackCooldownTime)
        Attack();
}

// Starts the strike but deals no damage in this method. The one time stamp begins the cooldown and
// also goes to the unit as the start of its anger.
void CloseRangeEnemyAttackNode::Attack() {
    const float now = float(Engine::Time::GameTime());
    _attackData->AttackStartTime = now;
    if (Engine::Animator* animator = owner->GetAnimator())
        animator->SetTrigger(AttackAnimHash());
    owner->SetAngryStartTime(now);
}

// ---- the fake ----

FakeCloseRangeAttackNode::FakeCloseRangeAttackNode(AttackData& attackData, DetectComponent* detectComponent,
                                                   EnemyCombatComponent*)
    : CloseRangeEnemyAttackNode(attackData, detectComponent) {}

int FakeCloseRangeAttackNode::AnimCanAttackHash() {
    static const int hash = Engine::Animator::StringToHash("CanAttack");
    return hash;
}

// Replaces the common attack instead of extending it, so changes there do not reach the fake. Here
// "Attack" is an integer that selects the variant and "CanAttack" is the trigger, so the number is
// set first.
void FakeCloseRangeAttackNode::Attack() {
    if (Engine::Animator* animator = owner->GetAnimator()) {
        animator->SetInteger(AttackAnimHash(), Engine::Random::Game().Range(1, AttackVariants + 1));
        animator->SetTrigger(AnimCanAttackHash());
    }
    _attackData->AttackStartTime = float(Engine::Time::GameTime());
}

// ---- the teddy ----

namespace {
// Writes both flags each time, so that one from the earlier walk does not linger.
void SetBearWalk(Engine::Animator* animator, const BearMoveData& moveData, bool walkGood, bool walkAndShoot) {
    if (!animator)
        return;
    animator->SetBool(moveData.WalkGood, walkGood);
    animator->SetBool(moveData.WalkAndShoot, walkAndShoot);
}
} // namespace

BearCloseRangeAttackNode::BearCloseRangeAttackNode(AttackData& attackData, BearMoveData& moveData,
                                                   DetectComponent* detectComponent)
    : CloseRangeEnemyAttackNode(attackData, detectComponent), _moveData(&moveData) {}

void BearCloseRangeAttackNode::TryToAttack() {
    // The shooting walk is shown only while the bear really moves; when it stands at its place,
    // both flags are off.
    const bool walking = agent && glm::length(agent->Velocity()) > WalkingSpeed;
    SetBearWalk(owner->GetAnimator(), *_moveData, false, walking);
    CloseRangeEnemyAttackNode::TryToAttack();
}

void BearCloseRangeAttackNode::Attack() {
    CloseRangeEnemyAttackNode::Attack();
    if (Engine::Animator* animator = owner->GetAnimator())
        animator->SetTrigger(AttackAnimHash());
    auto* bear = static_cast<BearUnit*>(owner);
    EnemyCombatComponent* combat = bear->CombatComponent();
    bear->Shoot(combat ? combat->TargetDefender() : nullptr);
}

// No target is tested here: the bear's move node runs this only while a far target is held, so the
// cooldown alone decides.
void FarRangeAttackNode::TryToAttack() {
    if (float(Engine::Time::GameTime()) > _attackData->AttackStartTime + _attackData->AttackCooldownTime)
        Attack();
}

void FarRangeAttackNode::Attack() {
    const float now = float(Engine::Time::GameTime());
    if (Engine::Animator* animator = owner->GetAnimator())
        animator->SetTrigger(AttackAnimHash());
    _attackData->AttackStartTime = now;
    owner->SetAngryStartTime(now);
}

BearFarRangeAttackNode::BearFarRangeAttackNode(DetectComponent* detectComponent, AttackData& attackData,
                                               BearMoveData& moveData)
    : FarRangeAttackNode(detectComponent, attackData), _moveData(&moveData) {}

void BearFarRangeAttackNode::TryToAttack() {
    // Undoes a stop left by the close attack, so the bear keeps walking while it shoots.
    if (agent && agent->IsOnNavMesh())
        agent->SetStopped(false);
    Engine::Animator* animator = owner->GetAnimator();
    SetBearWalk(animator, *_moveData, false, true);
    if (animator && animator->HasController())
        animator->ResetTrigger("Attack"); // the teddy's "Attack" is a trigger: clearing it is the flag's off
    FarRangeAttackNode::TryToAttack();
}

void BearFarRangeAttackNode::Attack() {
    FarRangeAttackNode::Attack();
    if (Engine::Animator* animator = owner->GetAnimator())
        animator->SetTrigger(AttackAnimHash());
    auto* bear = static_cast<BearUnit*>(owner);
    BearCombatComponent* combat = bear->GetBearCombatComponent();
    bear->Shoot(combat ? combat->FarTargetDefender() : nullptr);
}

BearMoveNode::BearMoveNode(DetectComponent* detectComponent, AttackData& attackData, BearMoveData& moveData)
    : _detectComponent(detectComponent), _moveData(&moveData), _attackData(&attackData) {}

void BearMoveNode::Init(BasicUnit& aiBtAgent) {
    // The check keeps a second Init from adding another attack node.
    if (children.empty()) {
        auto child = std::make_unique<BearFarRangeAttackNode>(_detectComponent, *_attackData, *_moveData);
        _bearFarRangeAttackNode = child.get();
        AddChild(std::move(child));
    }
    MoveNode::Init(aiBtAgent);
    _bearOwner = &dynamic_cast<BearUnit&>(aiBtAgent);
}

Node::Status BearMoveNode::Process() {
    BearCombatComponent* combat = _bearOwner->GetBearCombatComponent();
    if (combat && combat->FarTargetDefender())
        _bearFarRangeAttackNode->Process(); // it shoots while it walks
    else
        SetBearWalk(owner->GetAnimator(), *_moveData, true, false);
    // Runs in both cases, after the animation flags are chosen. Its status is dropped, as the walk
    // reports RUNNING throughout.
    MoveNode::Process();
    return Status::RUNNING;
}

BearAttackNode::BearAttackNode(DetectComponent* detectComponent, AttackData& attackData, BearMoveData& moveData)
    : AiNode("BearAttack"), _detectComponent(detectComponent), _moveData(&moveData), _attackData(&attackData) {}

void BearAttackNode::Init(BasicUnit& aiBtAgent) {
    if (children.empty()) {
        auto child = std::make_unique<BearCloseRangeAttackNode>(*_attackData, *_moveData, _detectComponent);
        _bearCloseRangeAttackNode = child.get();
        AddChild(std::move(child));
    }
    // The child is added beforehand because this call hands owner and agent to the children; a
    // node added later would have neither.
    AiNode::Init(aiBtAgent);
    _bearOwner = &dynamic_cast<BearUnit&>(aiBtAgent);
}

Node::Status BearAttackNode::Process() {
    EnemyCombatComponent* combat = _bearOwner->CombatComponent();
    if (combat && combat->TargetDefender())
        return _bearCloseRangeAttackNode->Process();
    // With no melee defender to fight, the node does nothing and waits.
    return Status::RUNNING;
}

// ---- the cheesy ----

ScarecrowNode::ScarecrowNode(CheesyDetectComponent* detectComponent, UnitSpeedController* speedController)
    : AiNode("Scarecrow"), _detectComponent(detectComponent), _speedController(speedController) {}

int ScarecrowNode::ScaryAnimHash() {
    static const int hash = Engine::Animator::StringToHash("Scary");
    return hash;
}

// This only switches the scare walk on: the speed ratio and the flag stay until other code changes
// them. Repeated calls write the same values.
Node::Status ScarecrowNode::Process() {
    if (_speedController)
        _speedController->UpdateDefaultSpeedRatio(ScareWalkRatio);
    if (Engine::Animator* animator = owner->GetAnimator())
        animator->SetBool(ScaryAnimHash(), true);
    status = Status::RUNNING;
    return Status::RUNNING;
}

} // namespace Quillmoor
