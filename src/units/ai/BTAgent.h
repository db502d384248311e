#pragma once
// A component that owns a behaviour tree and evaluates it once a frame; the base of every unit.

#include "engine/scene/Component.h"
#include "units/ai/BehaviourTree.h"

#include <memory>

namespace Quillmoor {

class BTAgent : public Engine::Component {
public:
    /// A fresh, empty tree named "Tree".
    virtual void Init();
    /// Processes the tree when it has a branch; an empty tree keeps the last status.
    virtual void Tick();

    BehaviourTree& Tree() { return *tree; }
    Node::Status TreeStatus() const { return treeStatus; }

protected:
    std::unique_ptr<BehaviourTree> tree = std::make_unique<BehaviourTree>();
    Node::Status treeStatus = Node::Status::RUNNING;
};

} // namespace Quillmoor
