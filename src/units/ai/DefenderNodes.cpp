/*
 * Each tick, a node reads its pace or goal from the record or component it was built with, steers
 * the nav agent or turns the unit, and sets the animator. Attack nodes start a swing when that
 * source allows it, while the guard and scare nodes send the unit to a point. Height is changed by
 * coroutines running on the unit across frames, and the node's routine id, zero when idle, keeps a
 * second one from starting.
 */
#include "units/ai/DefenderNodes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/Utils.h"
#include "towers/components/DetectComponent.h"
#include "units/MeleeCombat.h"
#include "units/ai/AiData.h"
#include "units/defenders/DefenderUnit.h"
#include "units/defenders/RangeModeratorShootComponent.h"
#include "units/defenders/RangeModeratorUnit.h"
#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

namespace {

int CanAttackHash() {
    static const int hash = Engine::Animator::StringToHash("CanAttack");
    return hash;
}

// Picks one of the swings (1 .. variants) and starts it.
void StartSwing(BasicUnit& owner, int variants) {
    Engine::Animator* animator = owner.GetAnimator();
    if (!animator)
        return;
    // The upper bound is exclusive, so three variants give 1, 2 or 3. The number is set before the
    // trigger so that the animator already knows which swing to play.
    animator->SetInteger(AttackNode::AttackAnimHash(), Engine::Random::Game().Range(1, variants + 1));
    animator->SetTrigger(CanAttackHash());
}

} // namespace

ModeratorAttackNode::ModeratorAttackNode(AttackData& attackData, DetectComponent* detectComponent,
                                         ModeratorCombatComponent& moderatorUnitCombatComponent)
    : AttackNode(attackData, detectComponent), _moderatorUnitCombatComponent(&moderatorUnitCombatComponent) {}

int ModeratorAttackNode::AnimCanAttackHash() {
    return CanAttackHash();
}

// Within the stopping distance the unit halts and may strike; otherwise it walks on. The
// destination is renewed each tick because the enemy may be moving.
void ModeratorAttackNode::TryToAttack() {
    EnemyUnit* enemy = _moderatorUnitCombatComponent->TargetEnemy();
    if (!enemy)
        return; // the decision node runs this only while an enemy is paired
    const glm::vec3 enemyPosition = enemy->GetTransform().Position();
    const bool onMesh = agent && agent->IsOnNavMesh();
    if (Utils::DistanceToTarget(owner->GetTransform().Position(), enemyPosition) < owner->StoppingDistance()) {
        // Stop orders go only to an agent on the mesh; a strike needs just the distance and the
        // cooldown.
        if (onMesh)
            agent->SetStopped(true);
        if (_attackData->CanAttack())
            Attack();
    } else if (onMesh) {
        agent->SetStopped(false);
        agent->SetDestination(enemyPosition);
    }
    // Runs in both branches, so the defender also faces the enemy while walking and between
    // strikes.
    owner->LookAt(enemyPosition);
}

void ModeratorAttackNode::Attack() {
    StartSwing(*owner, 3);
    // Stamped with game time at the start of the swing, so the cooldown counts from here and not
    // from the hit.
    _attackData->AttackStartTime = float(Engine::Time::GameTime());
}

RangeModeratorAttackNode::RangeModeratorAttackNode(AttackData& attackData, DetectComponent* detectComponent,
                                                   RangeModeratorShootComponent& shootComponent)
    : AttackNode(attackData, detectComponent), _shootComponent(&shootComponent) {}

int RangeModeratorAttackNode::AnimCanAttackHash() {
    return CanAttackHash();
}

void RangeModeratorAttackNode::TryToAttack() {
    // The shot depends on the countdown alone; the target is looked up separately and only decides
    // where the unit faces.
    if (_shootComponent->CanAttack())
        Attack();
    if (BasicUnit* target = _detectComponent ? _detectComponent->CurrentUnitTarget() : nullptr)
        owner->LookAt(target->GetTransform().Position());
}

void RangeModeratorAttackNode::Attack() {
    // No start time: the shooter's countdown, restarted by the shot, sets the pace.
    StartSwing(*owner, 2);
}

int GuardNode::Idle() {
    static const int hash = Engine::Animator::StringToHash("Idle");
    return hash;
}

Node::Status GuardNode::Process() {
    const bool onMesh = agent && agent->IsOnNavMesh();
    // Lifts a stop left by an earlier fight or arrival, otherwise the unit could not walk back.
    if (onMesh)
        agent->SetStopped(false);
    if (Engine::Animator* animator = owner->GetAnimator())
        animator->SetBool(Idle(), true);
    Engine::SceneObject* point = _guardData->GuardPoint.Get();
    // A wait point that has moved away from where the defender stands (the player or a closed road moved the
    // collection point) is walked to again, rather than standing at the old place for good.
    const bool pointMoved =
        point && agent &&
        Utils::DistanceToTarget(point->GetTransform().Position(), agent->Destination()) >= agent->StoppingDistance();
    // Stops only when the agent's destination still matches the wait point and the unit is near
    // it. With a stopping distance of 0.5, a point moved by 2 counts as moved, so the unit walks
    // again even though it stands at its old goal.
    if (agent && !pointMoved &&
        Utils::DistanceToTarget(owner->GetTransform().Position(), agent->Destination()) < agent->StoppingDistance()) {
        agent->SetStopped(true);
    } else if (point && onMesh) {
        agent->SetDestination(point->GetTransform().Position());
    }
    return Status::RUNNING;
}

void FlyingGuardNode::Init(BasicUnit& aiBtAgent) {
    // The base class goes first, since the agent is used below.
    AiNode::Init(aiBtAgent);
    _flyingOwner = dynamic_cast<RangeModeratorUnit*>(&aiBtAgent);
    if (agent)
        agent->SetBaseOffset(IN_HOME_OFFSET);
}

Node::Status FlyingGuardNode::Process() {
    // A routine that was stopped from outside never clears its own id; without this the node would
    // wait for ever and not guard.
    if (_flyFromHomeRoutine && !Engine::RoutineRunner::IsRunning(_flyFromHomeRoutine))
        _flyFromHomeRoutine = 0;
    const float flyingHeight = _flyingOwner ? _flyingOwner->DefaultBaseOffset() : IN_HOME_OFFSET;
    // The comparison includes equality, matching the climb's loop, which ends strictly above the
    // flying height; a finished climb is therefore not started again.
    if (agent && agent->BaseOffset() <= flyingHeight && !_flyFromHomeRoutine) {
        _flyFromHomeRoutine = owner->StartCoroutine(FlyFromHome(this));
        // The routine may already have ended when StartCoroutine returns, and the assignment then
        // overwrites the zero it stored.
        if (!Engine::RoutineRunner::IsRunning(_flyFromHomeRoutine))
            _flyFromHomeRoutine = 0;
    }
    // No guard orders are given until the climb is over.
    if (!_flyFromHomeRoutine)
        GuardNode::Process();
    return Status::RUNNING;
}

Engine::Routine FlyingGuardNode::FlyFromHome(FlyingGuardNode* node) {
    Engine::NavAgent* agent = node->agent;
    const float flyingHeight = node->_flyingOwner ? node->_flyingOwner->DefaultBaseOffset() : IN_HOME_OFFSET;
    while (agent->BaseOffset() <= flyingHeight) {
        // The same frame time scales the step and sets the wait, which keeps the climb at 10 per
        // second: a 0.02 s frame adds 0.2.
        const float frame = Engine::Time::DeltaTime();
        agent->SetBaseOffset(agent->BaseOffset() + frame * FLY_UP_SPEED);
        co_await Engine::Seconds(frame);
    }
    node->_flyFromHomeRoutine = 0;
}

int ScaryNode::Scared() {
    static const int hash = Engine::Animator::StringToHash("Scared");
    return hash;
}

// Counts the scare up by frame time and ends it once the time reaches the duration. Until then it
// renews the run home on each tick and, for a raised agent close to its goal, starts the descent.
Node::Status ScaryNode::Process() {
    _scaryData->TimePassed += Engine::Time::DeltaTime();
    Engine::Animator* animator = owner->GetAnimator();
    if (!(_scaryData->TimePassed < _scaryData->Duration)) {
        // Flag and animation are cleared together on the tick that answers SUCCESS.
        _scaryData->IsScaried = false;
        if (animator)
            animator->SetBool(Scared(), false);
        return Status::SUCCESS;
    }
    // Clears the id of a routine stopped before its last line, so that a later descent can start.
    if (_flyToHomeRoutine && !Engine::RoutineRunner::IsRunning(_flyToHomeRoutine))
        _flyToHomeRoutine = 0;
    auto* defender = static_cast<DefenderUnit*>(owner);
    if (agent) {
        agent->SetStopped(false);
        if (Engine::SceneObject* home = defender->Home())
            agent->SetDestination(home->GetTransform().Position());
    }
    if (animator)
        animator->SetBool(Scared(), true);
    // Checked after the destination was set to home, so the distance is measured to the tower and
    // not to an earlier goal. An agent at offset 1.0 or lower has nothing to descend.
    if (agent && agent->BaseOffset() > IN_HOME_OFFSET &&
        Utils::DistanceToTarget(owner->GetTransform().Position(), agent->Destination()) < MIN_DISTANCE &&
        !_flyToHomeRoutine) {
        _flyToHomeRoutine = owner->StartCoroutine(FlyToHome(this));
        if (!Engine::RoutineRunner::IsRunning(_flyToHomeRoutine))
            _flyToHomeRoutine = 0;
    }
    return Status::RUNNING;
}

Engine::Routine ScaryNode::FlyToHome(ScaryNode* node) {
    Engine::NavAgent* agent = node->agent;
    while (agent->BaseOffset() > IN_HOME_OFFSET) {
        const float frame = Engine::Time::DeltaTime();
        // The speed is negative, so adding it lowers the unit. The last step may pass the limit:
        // from 1.1, a 0.02 s frame ends at 0.9.
        agent->SetBaseOffset(agent->BaseOffset() + frame * FLY_DOWN_SPEED);
        co_await Engine::Seconds(frame);
    }
    node->_flyToHomeRoutine = 0;
}

} // namespace Quillmoor
