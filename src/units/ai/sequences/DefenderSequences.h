#pragma once
// How the defenders decide each frame: a frightened defender runs home, one with a foe fights it, and any other
// waits at its wait point. The melee moderators (the terminator too) and the flying moderator each have their
// decision node and the factory that builds its three leaves.

#include "units/ai/AiSequences.h"

namespace Quillmoor {

class FlyingGuardNode;
class GuardNode;
class ModeratorAttackNode;
class ModeratorUnit;
class RangeModeratorAttackNode;
class RangeModeratorUnit;
class ScaryNode;

/// Guard, melee attack, scare.
class ModeratorSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

/// Flying guard, shot, scare.
class RangeModeratorSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

class ModeratorAiSequence : public AiSequence {
public:
    explicit ModeratorAiSequence(BasicUnit& aiBtAgent);
    /// "Idle" off, "Attack" 0, "CanAttack" off.
    void ResetStates() override;
    Status Process() override;

private:
    ModeratorAttackNode* _attackNode = nullptr;
    GuardNode* _guardNode = nullptr;
    ScaryNode* _scaryNode = nullptr;
    ModeratorUnit* _defenderOwner = nullptr;
};

class RangeModeratorAiSequence : public AiSequence {
public:
    explicit RangeModeratorAiSequence(BasicUnit& aiBtAgent);
    /// "Idle" off, "Attack" 0.
    void ResetStates() override;
    Status Process() override;

private:
    RangeModeratorAttackNode* _attackNode = nullptr;
    FlyingGuardNode* _guardNode = nullptr;
    ScaryNode* _scaryNode = nullptr;
    RangeModeratorUnit* _defenderOwner = nullptr;
};

} // namespace Quillmoor
