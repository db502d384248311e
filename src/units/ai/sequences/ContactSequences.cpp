/*
 * Gives the contact enemies one node to run each frame, the walk. A factory returns the nodes in a
 * fixed order, and the matching sequence calls Build() in its constructor and then picks its nodes
 * out of children by index. Process() calls the picked pointer directly, so the order in the
 * factory and the indexes in the constructor must change together.
 */
#include "units/ai/sequences/ContactSequences.h"

#include "engine/animation/Animator.h"
#include "units/BasicUnit.h"
#include "units/ai/AttackNodes.h"
#include "units/ai/MoveNodes.h"
#include "units/enemies/EnemyUnit.h"

#include <stdexcept>

namespace Quillmoor {

namespace {

std::vector<std::unique_ptr<Node>> JustWalk() {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<SimpleMoveNode>());
    return nodes;
}

// A missing child gives null instead of reading past the end.
Node* ChildAt(const std::vector<std::unique_ptr<Node>>& children, size_t index) {
    return index < children.size() ? children[index].get() : nullptr;
}

} // namespace

std::vector<std::unique_ptr<Node>> SmileSequenceFactory::CreateSequence(BasicUnit&) const {
    return JustWalk();
}

std::vector<std::unique_ptr<Node>> VirusMinionSequenceFactory::CreateSequence(BasicUnit&) const {
    return JustWalk();
}

std::vector<std::unique_ptr<Node>> VirusBossSequenceFactory::CreateSequence(BasicUnit&) const {
    return JustWalk();
}

std::vector<std::unique_ptr<Node>> ExSequenceFactory::CreateSequence(BasicUnit& aiAgent) const {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<MoveNode>());
    // Attack data is required here: without it the build throws and no node list is returned.
    AttackData* attackData = aiAgent.GetAttackData();
    if (!attackData)
        throw std::logic_error(aiAgent.DebugName() + " has no attack data");
    nodes.push_back(std::make_unique<CloseRangeEnemyAttackNode>(*attackData, nullptr));
    return nodes;
}

SmileAiSequence::SmileAiSequence(BasicUnit& aiBtAgent) : AiSequence("SmileAiSequence", aiBtAgent) {
    Build();
    // SimpleMoveNode derives from MoveNode, so the cast finds it; a node of an unrelated kind at
    // index 0 would give null.
    _smileMoveNode = dynamic_cast<MoveNode*>(ChildAt(children, 0));
}

Node::Status SmileAiSequence::Process() {
    return _smileMoveNode->Process();
}

VirusMinionAiSequence::VirusMinionAiSequence(BasicUnit& aiBtAgent) : AiSequence("VirusMinionAiSequence", aiBtAgent) {
    Build();
    _moveNode = dynamic_cast<MoveNode*>(ChildAt(children, 0));
}

Node::Status VirusMinionAiSequence::Process() {
    return _moveNode->Process();
}

VirusBossAiSequence::VirusBossAiSequence(BasicUnit& aiBtAgent) : AiSequence("VirusBossAiSequence", aiBtAgent) {
    Build();
    _moveNode = dynamic_cast<MoveNode*>(ChildAt(children, 0));
}

Node::Status VirusBossAiSequence::Process() {
    return _moveNode->Process();
}

ExAiSequence::ExAiSequence(BasicUnit& aiBtAgent) : AiSequence("ExAiSequence", aiBtAgent) {
    Build();
    _moveNode = dynamic_cast<MoveNode*>(ChildAt(children, 0));
    _closeRangeAttackNode = dynamic_cast<CloseRangeEnemyAttackNode*>(ChildAt(children, 1));
    _enemyOwner = dynamic_cast<EnemyUnit*>(&aiBtAgent);
}

void ExAiSequence::ResetStates() {
    if (Engine::Animator* animator = owner->GetAnimator(); animator && animator->HasController())
        animator->SetBool("Walk", false);
}

Node::Status ExAiSequence::Process() {
    // The flag is cleared before the walk runs, so a value the node sets in this frame is not
    // wiped.
    ResetStates();
    return _moveNode->Process();
}

} // namespace Quillmoor
