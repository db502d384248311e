/*
 * Picks one of three leaves for a defender each frame, in a fixed order of priority: fear, then a
 * target, then guarding. Process() first clears the animator flags and then runs the chosen leaf,
 * so flags from the last choice do not linger. The factories check the unit's parts and return
 * guard, attack and scare at indexes 0, 1 and 2, the same indexes the sequence constructors read
 * after Build().
 */
#include "units/ai/sequences/DefenderSequences.h"

#include "engine/animation/Animator.h"
#include "towers/components/DetectComponent.h"
#include "units/MeleeCombat.h"
#include "units/ai/AiData.h"
#include "units/ai/DefenderNodes.h"
#include "units/defenders/ModeratorDetectComponent.h"
#include "units/defenders/ModeratorUnit.h"
#include "units/defenders/RangeModeratorShootComponent.h"
#include "units/defenders/RangeModeratorUnit.h"

#include <stdexcept>

namespace Quillmoor {

namespace {

// Turns a missing part into an exception that names the unit, so a node that takes a reference is
// not built on null.
template <class T>
T& Need(T* part, const BasicUnit& unit, const char* what) {
    if (!part)
        throw std::logic_error(unit.DebugName() + " has no " + what);
    return *part;
}

// Null when the index is past the end or the node there is of another type.
template <class T>
T* ChildAt(std::vector<std::unique_ptr<Node>>& children, size_t index) {
    return index < children.size() ? dynamic_cast<T*>(children[index].get()) : nullptr;
}

// canAttack is true for the melee moderators only; the flying one leaves the "CanAttack" trigger
// alone. A unit without an animator or controller is skipped.
void ResetDefenderFlags(BasicUnit& owner, bool canAttack) {
    Engine::Animator* animator = owner.GetAnimator();
    if (!animator || !animator->HasController())
        return;
    animator->SetBool(GuardNode::Idle(), false);
    animator->SetInteger(AttackNode::AttackAnimHash(), 0);
    if (canAttack)
        animator->ResetTrigger("CanAttack");
}

} // namespace

std::vector<std::unique_ptr<Node>> ModeratorSequenceFactory::CreateSequence(BasicUnit& aiAgent) const {
    auto& moderator = Need(dynamic_cast<ModeratorUnit*>(&aiAgent), aiAgent, "moderator parts");
    auto& defender = static_cast<DefenderUnit&>(moderator);
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<GuardNode>(Need(defender.GetGuardData(), aiAgent, "guard data")));
    // The detect component is handed over as it is, null included, while the other parts must
    // exist.
    nodes.push_back(std::make_unique<ModeratorAttackNode>(
        Need(aiAgent.GetAttackData(), aiAgent, "attack data"), moderator.DetectComponent(),
        Need(moderator.GetModeratorCombatComponent(), aiAgent, "moderator combat component")));
    nodes.push_back(std::make_unique<ScaryNode>(Need(defender.ScareData(), aiAgent, "scare data")));
    return nodes;
}

std::vector<std::unique_ptr<Node>> RangeModeratorSequenceFactory::CreateSequence(BasicUnit& aiAgent) const {
    auto& moderator = Need(dynamic_cast<RangeModeratorUnit*>(&aiAgent), aiAgent, "flying moderator parts");
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<FlyingGuardNode>(Need(moderator.GetGuardData(), aiAgent, "guard data")));
    nodes.push_back(std::make_unique<RangeModeratorAttackNode>(
        Need(aiAgent.GetAttackData(), aiAgent, "attack data"), moderator.DetectComponent(),
        Need(moderator.ShootComponent(), aiAgent, "shoot component")));
    nodes.push_back(std::make_unique<ScaryNode>(Need(moderator.ScareData(), aiAgent, "scare data")));
    return nodes;
}

ModeratorAiSequence::ModeratorAiSequence(BasicUnit& aiBtAgent) : AiSequence("ModeratorAiSequence", aiBtAgent) {
    Build();
    _guardNode = ChildAt<GuardNode>(children, 0);
    _attackNode = ChildAt<ModeratorAttackNode>(children, 1);
    _scaryNode = ChildAt<ScaryNode>(children, 2);
    _defenderOwner = dynamic_cast<ModeratorUnit*>(&aiBtAgent);
}

void ModeratorAiSequence::ResetStates() {
    ResetDefenderFlags(*owner, true);
}

Node::Status ModeratorAiSequence::Process() {
    ResetStates();
    // Fear is tested first, so a frightened moderator does not attack even with a target.
    // ScareData() is read without a check because the factory refuses a unit that has none.
    if (_defenderOwner->ScareData()->IsScaried)
        return _scaryNode->Process();
    ModeratorCombatComponent* combat = _defenderOwner->GetModeratorCombatComponent();
    if (combat && combat->TargetEnemy())
        return _attackNode->Process();
    return _guardNode->Process();
}

RangeModeratorAiSequence::RangeModeratorAiSequence(BasicUnit& aiBtAgent)
    : AiSequence("RangeModeratorAiSequence", aiBtAgent) {
    Build();
    _guardNode = ChildAt<FlyingGuardNode>(children, 0);
    _attackNode = ChildAt<RangeModeratorAttackNode>(children, 1);
    _scaryNode = ChildAt<ScaryNode>(children, 2);
    _defenderOwner = dynamic_cast<RangeModeratorUnit*>(&aiBtAgent);
}

void RangeModeratorAiSequence::ResetStates() {
    ResetDefenderFlags(*owner, false);
}

Node::Status RangeModeratorAiSequence::Process() {
    ResetStates();
    if (_defenderOwner->ScareData()->IsScaried)
        return _scaryNode->Process();
    // The flying moderator takes its target from the detector, not from a combat component as the
    // melee one does; without a detector it guards.
    DetectComponent* detector = _defenderOwner->DetectComponent();
    if (detector && detector->CurrentUnitTarget())
        return _attackNode->Process();
    return _guardNode->Process();
}

} // namespace Quillmoor
