/*
 * Builds the action nodes of the walking and fighting enemies and picks one of them each frame. A
 * factory puts the walk at index 0 and, except for the piggy, a second action at index 1; the
 * sequence constructor calls Build() and stores the nodes by these indexes. Where a sequence has
 * flags to reset, that happens before the chosen node runs, so what the node sets is not wiped in
 * the same frame. A missing combat or detect component leads to the walk, while missing attack
 * data stops a factory that needs it with an exception.
 */
#include "units/ai/sequences/EnemySequences.h"

#include "engine/animation/Animator.h"
#include "units/MeleeCombat.h"
#include "units/ai/AttackNodes.h"
#include "units/ai/MoveNodes.h"
#include "units/effects/StealthComponent.h"
#include "units/effects/UnitSpeedController.h"
#include "units/enemies/BearMoveData.h"
#include "units/enemies/BearUnit.h"
#include "units/enemies/CheesyUnit.h"
#include "units/enemies/EnemyDetectComponents.h"
#include "units/enemies/FakeUnit.h"
#include "units/enemies/TrollUnit.h"

#include <stdexcept>

namespace Quillmoor {

namespace {

// The attack nodes are built from a reference, so missing data throws here, before a node is made
// from it.
AttackData& AttackDataOf(BasicUnit& unit) {
    AttackData* attackData = unit.GetAttackData();
    if (!attackData)
        throw std::logic_error(unit.DebugName() + " has no attack data");
    return *attackData;
}

template <class T>
T& KindOf(BasicUnit& unit, const char* kind) {
    auto* typed = dynamic_cast<T*>(&unit);
    if (!typed)
        throw std::logic_error(unit.DebugName() + " is not a " + kind);
    return *typed;
}

// A reordered factory shows up here as null, since the type is checked as well as the index.
template <class T>
T* ChildAs(const std::vector<std::unique_ptr<Node>>& children, size_t index) {
    return index < children.size() ? dynamic_cast<T*>(children[index].get()) : nullptr;
}

// An animator without a controller counts as absent.
void SetBoolIfPresent(Engine::Animator* animator, int id, bool value) {
    if (animator && animator->HasController())
        animator->SetBool(id, value);
}

int Hash(const char* name) {
    return Engine::Animator::StringToHash(name);
}

} // namespace

// ---- factories ----

std::vector<std::unique_ptr<Node>> BearSequenceFactory::CreateSequence(BasicUnit& aiAgent) const {
    auto& bear = KindOf<BearUnit>(aiAgent, "teddy");
    // The walk and the attack are both given this one record, which also holds the ids of the
    // flags that ResetStates() clears.
    auto* moveData = dynamic_cast<BearMoveData*>(bear.GetMoveData());
    if (!moveData)
        throw std::logic_error(bear.DebugName() + " walks without a teddy's path record");
    AttackData& attackData = AttackDataOf(bear);
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<BearMoveNode>(bear.DetectComponent(), attackData, *moveData));
    nodes.push_back(std::make_unique<BearAttackNode>(bear.DetectComponent(), attackData, *moveData));
    return nodes;
}

std::vector<std::unique_ptr<Node>> PiggySequenceFactory::CreateSequence(BasicUnit&) const {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<SimpleMoveNode>());
    return nodes;
}

std::vector<std::unique_ptr<Node>> TrollSequenceFactory::CreateSequence(BasicUnit& aiAgent) const {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<SimpleMoveNode>());
    nodes.push_back(std::make_unique<CloseRangeEnemyAttackNode>(AttackDataOf(aiAgent), nullptr));
    return nodes;
}

std::vector<std::unique_ptr<Node>> FakeSequenceFactory::CreateSequence(BasicUnit& aiAgent) const {
    auto& fake = KindOf<FakeUnit>(aiAgent, "fake");
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<MoveNode>());
    // The combat component is handed on without a check here, unlike the attack data.
    nodes.push_back(std::make_unique<FakeCloseRangeAttackNode>(AttackDataOf(fake), nullptr, fake.CombatComponent()));
    return nodes;
}

std::vector<std::unique_ptr<Node>> CheesySequenceFactory::CreateSequence(BasicUnit& aiAgent) const {
    auto& cheesy = KindOf<CheesyUnit>(aiAgent, "cheesy");
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<MoveNode>());
    nodes.push_back(std::make_unique<ScarecrowNode>(cheesy.DetectComponent(), cheesy.SpeedController()));
    return nodes;
}

// ---- the teddy ----

BearAiSequence::BearAiSequence(BasicUnit& aiBtAgent) : AiSequence("BearAiSequence", aiBtAgent) {
    Build();
    _bearOwner = dynamic_cast<BearUnit*>(&aiBtAgent);
    _bearMoveNode = ChildAs<BearMoveNode>(children, 0);
    _bearAttackNode = ChildAs<BearAttackNode>(children, 1);
}

void BearAiSequence::ResetStates() {
    // The flag ids live in the move record, so without it there is nothing to clear.
    auto* moveData = dynamic_cast<BearMoveData*>(owner->GetMoveData());
    if (!moveData)
        return;
    SetBoolIfPresent(owner->GetAnimator(), moveData->WalkGood, false);
    SetBoolIfPresent(owner->GetAnimator(), moveData->WalkAndShoot, false);
}

Node::Status BearAiSequence::Process() {
    ResetStates();
    EnemyCombatComponent* combat = _bearOwner->CombatComponent();
    if (combat && combat->TargetDefender()) {
        // The defender that holds the teddy comes before a distant one, so the far target is
        // dropped before the attack node runs.
        if (BearCombatComponent* bearCombat = _bearOwner->GetBearCombatComponent())
            bearCombat->TakeFarTarget(nullptr);
        return _bearAttackNode->Process();
    }
    return _bearMoveNode->Process();
}

// ---- the cheesy ----

int CheesyAiSequence::ScaryAnimHash() {
    // The hash is worked out on the first call and kept for later ones.
    static const int hash = Hash("Scary");
    return hash;
}

CheesyAiSequence::CheesyAiSequence(BasicUnit& aiBtAgent, DetectComponent* detectComponent,
                                   UnitSpeedController* unitSpeedController)
    : AiSequence("CheesyAiSequence", aiBtAgent) {
    Build();
    // A null or another kind of detector becomes null here, and Process() then always walks.
    _detectComponent = dynamic_cast<CheesyDetectComponent*>(detectComponent);
    _moveNode = ChildAs<MoveNode>(children, 0);
    _scarecrowNode = ChildAs<ScarecrowNode>(children, 1);
    _speedController = unitSpeedController;
}

void CheesyAiSequence::ResetStates() {
    // The ratio goes back to 1 each frame before a node runs, so a ratio set through this call
    // during a scare does not carry over into the walk.
    if (_speedController)
        _speedController->UpdateDefaultSpeedRatio(1);
    SetBoolIfPresent(owner->GetAnimator(), ScaryAnimHash(), false);
}

Node::Status CheesyAiSequence::Process() {
    ResetStates();
    // One defender in the detector's list is enough for the scare; an empty list means the plain
    // walk.
    if (_detectComponent && !_detectComponent->DefenderUnits().empty())
        return _scarecrowNode->Process();
    return _moveNode->Process();
}

// ---- the fake ----

FakeAiSequence::FakeAiSequence(BasicUnit& aiBtAgent) : AiSequence("FakeAiSequence", aiBtAgent) {
    Build();
    _moveNode = ChildAs<MoveNode>(children, 0);
    _closeRangeAttackNode = ChildAs<FakeCloseRangeAttackNode>(children, 1);
    _enemyOwner = dynamic_cast<FakeUnit*>(&aiBtAgent);
}

void FakeAiSequence::ResetStates() {
    static const int idle = Hash("Idle");
    static const int attack = Hash("Attack");
    Engine::Animator* animator = owner->GetAnimator();
    if (!animator || !animator->HasController())
        return;
    animator->SetBool(idle, false);
    animator->SetInteger(attack, 0);
    animator->ResetTrigger("CanAttack");
}

Node::Status FakeAiSequence::Process() {
    ResetStates();
    EnemyCombatComponent* combat = _enemyOwner->CombatComponent();
    if (combat && combat->TargetDefender()) {
        // Stealth ends before the attack node runs. Nothing in this sequence switches it back on
        // when the defender is gone.
        if (StealthComponent* stealth = _enemyOwner->GetStealthComponent())
            stealth->DisableStealth();
        return _closeRangeAttackNode->Process();
    }
    return _moveNode->Process();
}

// ---- the piggy ----

PiggyAiSequence::PiggyAiSequence(BasicUnit& aiBtAgent) : AiSequence("PiggyAiSequence", aiBtAgent) {
    Build();
    _smileMoveNode = ChildAs<MoveNode>(children, 0);
}

// The piggy's sequence has no flags of its own to reset, so a frame is just the walk.
Node::Status PiggyAiSequence::Process() {
    return _smileMoveNode->Process();
}

// ---- the troll ----

TrollAiSequence::TrollAiSequence(BasicUnit& aiBtAgent) : TrollAiSequence("TrollAiSequence", aiBtAgent) {}

// Shared with the troll boss, which passes its own node name and reads its nodes by the same
// indexes.
TrollAiSequence::TrollAiSequence(std::string nodeName, BasicUnit& aiBtAgent)
    : AiSequence(std::move(nodeName), aiBtAgent) {
    Build();
    _moveNode = ChildAs<MoveNode>(children, 0);
    _closeRangeAttackNode = ChildAs<CloseRangeEnemyAttackNode>(children, 1);
    _enemyOwner = dynamic_cast<EnemyUnit*>(&aiBtAgent);
}

void TrollAiSequence::ResetStates() {
    static const int walk = Hash("Walk");
    Engine::Animator* animator = owner->GetAnimator();
    if (!animator || !animator->HasController())
        return;
    // Here "Attack" is a trigger, whereas for the fake it is an integer, so the two resets are not
    // interchangeable.
    animator->ResetTrigger("Attack");
    animator->SetBool(walk, false);
}

Node::Status TrollAiSequence::Process() {
    ResetStates();
    // A unit that is not an EnemyUnit has no combat component to ask and just walks.
    EnemyCombatComponent* combat = _enemyOwner ? _enemyOwner->CombatComponent() : nullptr;
    if (combat && combat->TargetDefender())
        return _closeRangeAttackNode->Process();
    return _moveNode->Process();
}

TrollBossAiSequence::TrollBossAiSequence(BasicUnit& aiBtAgent, RatingReducerSkillComponent* playerRatingReducerSkill)
    : TrollAiSequence("TrollBossAiSequence", aiBtAgent), _playerRatingReducerSkill(playerRatingReducerSkill) {}

Node::Status TrollBossAiSequence::Process() {
    // This test comes before the troll's own step: while the skill runs, neither ResetStates() nor
    // a child node is called, so this sequence leaves the animator flags as they were.
    if (TrollUnit::SkillIsRunning(_playerRatingReducerSkill))
        return Status::RUNNING;
    return TrollAiSequence::Process();
}

} // namespace Quillmoor
