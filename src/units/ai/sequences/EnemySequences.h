#pragma once
// The decision nodes of the enemy kinds that walk and fight (teddy, cheesy, fake, piggy, troll and troll boss) and
// the factories that build their action nodes. Each frame a decision node clears the flags it owns and runs one
// child, chosen from whether a defender holds the enemy or, for the cheesy, whether defenders stand near it.

#include "units/ai/AiSequences.h"

namespace Quillmoor {

class BearUnit;
class CheesyDetectComponent;
class DetectComponent;
class FakeUnit;
class RatingReducerSkillComponent;
class UnitSpeedController;

class BearSequenceFactory : public ISequenceCreator {
public:
    /// Needs a teddy.
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

class PiggySequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

/// Builds the troll's nodes, for the troll boss too.
class TrollSequenceFactory : public ISequenceCreator {
public:
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

class FakeSequenceFactory : public ISequenceCreator {
public:
    /// Needs a fake.
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

class CheesySequenceFactory : public ISequenceCreator {
public:
    /// Needs a cheesy.
    std::vector<std::unique_ptr<Node>> CreateSequence(BasicUnit& aiAgent) const override;
};

class BearAiSequence : public AiSequence {
public:
    explicit BearAiSequence(BasicUnit& aiBtAgent);
    /// "WalkGood" and "WalkAndShoot" off.
    void ResetStates() override;
    /// Held by a defender: the far target is dropped and the teddy fights; otherwise it walks and shoots.
    Status Process() override;

private:
    BearUnit* _bearOwner = nullptr;
    Node* _bearAttackNode = nullptr;
    Node* _bearMoveNode = nullptr;
};

class CheesyAiSequence : public AiSequence {
public:
    CheesyAiSequence(BasicUnit& aiBtAgent, DetectComponent* detectComponent, UnitSpeedController* unitSpeedController);
    /// Full speed; "Scary" off.
    void ResetStates() override;
    /// The scare walk while unscared defenders stand near; otherwise the walk.
    Status Process() override;

    static int ScaryAnimHash();

private:
    CheesyDetectComponent* _detectComponent = nullptr;
    Node* _moveNode = nullptr;
    Node* _scarecrowNode = nullptr;
    UnitSpeedController* _speedController = nullptr;
};

class FakeAiSequence : public AiSequence {
public:
    explicit FakeAiSequence(BasicUnit& aiBtAgent);
    /// "Idle" off, "Attack" 0, "CanAttack" off.
    void ResetStates() override;
    /// Held by a defender: the fake loses its stealth and fights; otherwise it walks.
    Status Process() override;

private:
    Node* _moveNode = nullptr;
    Node* _closeRangeAttackNode = nullptr;
    FakeUnit* _enemyOwner = nullptr;
};

class PiggyAiSequence : public AiSequence {
public:
    explicit PiggyAiSequence(BasicUnit& aiBtAgent);
    /// Always the walk.
    Status Process() override;

private:
    Node* _smileMoveNode = nullptr;
};

class TrollAiSequence : public AiSequence {
public:
    explicit TrollAiSequence(BasicUnit& aiBtAgent);
    /// The "Attack" trigger cleared; "Walk" off.
    void ResetStates() override;
    /// The attack node while a defender holds the troll, else the walk.
    Status Process() override;

protected:
    TrollAiSequence(std::string nodeName, BasicUnit& aiBtAgent);

    Node* _closeRangeAttackNode = nullptr;
    Node* _moveNode = nullptr;
    EnemyUnit* _enemyOwner = nullptr;
};

/// The troll boss decides as a troll, except that it stands idle while its rating skill is in use.
class TrollBossAiSequence : public TrollAiSequence {
public:
    TrollBossAiSequence(BasicUnit& aiBtAgent, RatingReducerSkillComponent* playerRatingReducerSkill);
    Status Process() override;

private:
    RatingReducerSkillComponent* _playerRatingReducerSkill = nullptr; // on the boss's object
};

} // namespace Quillmoor
