/*
 * The factory hands out a list with one move node. HackerBossAiSequence builds its children,
 * remembers the first, and passes each Process call straight to it.
 */
#include "units/ai/sequences/HackerSequence.h"

#include "units/ai/MoveNodes.h"

namespace Quillmoor {

std::vector<std::unique_ptr<Node>> HackerSequenceFactory::CreateSequence(BasicUnit&) const {
    std::vector<std::unique_ptr<Node>> nodes;
    nodes.push_back(std::make_unique<SimpleMoveNode>());
    return nodes;
}

HackerBossAiSequence::HackerBossAiSequence(BasicUnit& aiBtAgent) : AiSequence("HackerBossAiSequence", aiBtAgent) {
    Build();
    // Borrowed pointer: children owns the node, so it must stay in the list.
    _moveNode = children.empty() ? nullptr : children[0].get();
}

Node::Status HackerBossAiSequence::Process() {
    return _moveNode->Process();
}

} // namespace Quillmoor
