#pragma once
// The walking leaves: they feed the unit's navigation agent one path point after another and end the road past
// the last one. The simple kind also keeps the animator's "Walk" flag on while it runs.

#include "units/ai/AiNode.h"

namespace Quillmoor {

class MoveNode : public AiNode {
public:
    MoveNode() : AiNode("Move") {}
    /// Always RUNNING.
    Status Process() override;

protected:
    int walkAnimHash = 0;
};

class SimpleMoveNode : public MoveNode {
public:
    SimpleMoveNode();
    void Init(BasicUnit& aiBtAgent) override;
    Status Process() override;
};

} // namespace Quillmoor
