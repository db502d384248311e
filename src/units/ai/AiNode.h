#pragma once
// The base of every unit action node: it knows the unit it drives and that unit's navigation agent, and hands
// both down to its own children.

#include "units/ai/BehaviourTree.h"

namespace Engine {
class NavAgent;
}

namespace Quillmoor {

class BasicUnit;

class AiNode : public Node {
public:
    using Node::Node;
    /// Every child must be an AiNode: another kind throws std::bad_cast.
    virtual void Init(BasicUnit& aiBtAgent);

protected:
    BasicUnit* owner = nullptr;        // the unit owns the tree, so it outlives the node
    Engine::NavAgent* agent = nullptr; // the owner's
};

} // namespace Quillmoor
