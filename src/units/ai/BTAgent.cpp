/*
 * Gives the agent an empty tree and keeps the tree's latest answer.
 */
#include "units/ai/BTAgent.h"

namespace Quillmoor {

void BTAgent::Init() {
    tree = std::make_unique<BehaviourTree>();
}

void BTAgent::Tick() {
    if (tree && !tree->children.empty())
        treeStatus = tree->Process();
}

} // namespace Quillmoor
