#pragma once
// The decision node of each unit kind: every frame it clears the animator flags it owns and runs exactly one of
// its action nodes, chosen from the unit's situation. The action nodes come from the kind's factory, picked by
// the decision node's class.

#include "units/ai/AiNode.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quillmoor {

class EnemyUnit;

class AiSequence : public Node {
public:
    /// Fills its children from the kind's factory and initialises them for the unit.
    AiSequence(std::string nodeName, BasicUnit& aiBtAgent);
    virtual void ResetStates() {}

protected:
    void Build();
    BasicUnit* owner;
};

class ISequenceCreator {
public:
    virtual ~ISequenceCreator() = default;
    virtual std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const = 0;
};

/// The spider walks its road and fights the defender that holds it.
class SpiderSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

class AiSequenceFactory {
public:
    /// Nothing for a missing sequence or a class no factory serves.
    static std::optional<std::vector<std::unique_ptr<Node>>> CreateSequence(const Node* sequence, BasicUnit& aiAgent);
};

class SpiderAiSequence : public AiSequence {
public:
    explicit SpiderAiSequence(BasicUnit& aiBtAgent);
    /// The agent released; "Walk" off.
    void ResetStates() override;
    /// The attack node while a defender holds the spider, else the walk.
    Status Process() override;

private:
    Node* _closeRangeAttackNode = nullptr;
    Node* _spiderMoveNode = nullptr;
    EnemyUnit* _enemyUnit = nullptr;
};

} // namespace Quillmoor
