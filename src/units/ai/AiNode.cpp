/*
 * Passes the unit and its agent down the tree, a parent before its children.
 */
#include "units/ai/AiNode.h"

#include "units/BasicUnit.h"

#include <typeinfo>

namespace Quillmoor {

void AiNode::Init(BasicUnit& aiBtAgent) {
    owner = &aiBtAgent;
    agent = aiBtAgent.Agent();
    for (auto& child : children)
        dynamic_cast<AiNode&>(*child).Init(*owner);
}

} // namespace Quillmoor
