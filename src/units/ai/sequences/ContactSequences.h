#pragma once
// The decision nodes of the enemies that fight by contact: the smile, the virus minion, the virus boss and the
// ex bosses. They all just walk; their collision systems do the fighting. The ex bosses carry a melee attack
// node that is never chosen.

#include "units/ai/AiSequences.h"

namespace Quillmoor {

class EnemyUnit;

/// Smile, virus minion, virus boss: one walk node.
class SmileSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};
class VirusMinionSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};
class VirusBossSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};
/// A plain walk and a melee attack on the unit's attack data.
class ExSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

class SmileAiSequence : public AiSequence {
public:
    explicit SmileAiSequence(BasicUnit& aiBtAgent);
    Status Process() override;

private:
    Node* _smileMoveNode = nullptr;
};

class VirusMinionAiSequence : public AiSequence {
public:
    explicit VirusMinionAiSequence(BasicUnit& aiBtAgent);
    Status Process() override;

private:
    Node* _moveNode = nullptr;
};

class VirusBossAiSequence : public AiSequence {
public:
    explicit VirusBossAiSequence(BasicUnit& aiBtAgent);
    Status Process() override;

private:
    Node* _moveNode = nullptr;
};

class ExAiSequence : public AiSequence {
public:
    explicit ExAiSequence(BasicUnit& aiBtAgent);
    /// "Walk" off.
    void ResetStates() override;
    /// Always the walk, whatever the combat component holds.
    Status Process() override;

private:
    Node* _closeRangeAttackNode = nullptr;
    Node* _moveNode = nullptr;
    EnemyUnit* _enemyOwner = nullptr;
};

} // namespace Quillmoor
