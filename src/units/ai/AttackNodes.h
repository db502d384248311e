#pragma once
// The attack leaves. A node only decides when an attack starts: it walks the unit up to its foe, turns it and
// pulls the animator's trigger; the hit itself lands when the attack clip reaches its event. Beside them stand the
// teddy's walking and fighting wrappers and the cheesy's scare walk.

#include "units/ai/AiNode.h"
#include "units/ai/MoveNodes.h"

namespace Quillmoor {

class AttackData;
class BearMoveData;
class BearUnit;
class CheesyDetectComponent;
class DetectComponent;
class EnemyCombatComponent;
class UnitSpeedController;

class AttackNode : public AiNode {
public:
    AttackNode(AttackData& attackData, DetectComponent* detectComponent)
        : AiNode("Attack"), _attackData(&attackData), _detectComponent(detectComponent) {}
    /// TryToAttack, then RUNNING.
    Status Process() override;
    virtual void TryToAttack() = 0;
    virtual void Attack() = 0;

    static int AttackAnimHash();

protected:
    AttackData* _attackData;           // the unit's, which outlives its tree
    DetectComponent* _detectComponent; // none for the melee enemies
};

/// A melee enemy walks up to the place in front of the defender it fights and strikes once per cooldown.
class CloseRangeEnemyAttackNode : public AttackNode {
public:
    static constexpr float PlaceReachedRange = 0.25f; // on the ground plane

    using AttackNode::AttackNode;
    void TryToAttack() override;
    void Attack() override;
};

/// The fake strikes with one of three blows, chosen at random.
class FakeCloseRangeAttackNode : public CloseRangeEnemyAttackNode {
public:
    static constexpr int AttackVariants = 3;

    /// The combat component is not kept.
    FakeCloseRangeAttackNode(AttackData& attackData, DetectComponent* detectComponent,
                             EnemyCombatComponent* combatComponent);
    void Attack() override;

    static int AnimCanAttackHash();
};

/// The teddy in melee: it shoots point-blank at the defender it fights, walking-and-shooting while it closes in.
class BearCloseRangeAttackNode : public CloseRangeEnemyAttackNode {
public:
    static constexpr float WalkingSpeed = 0.05f; // agent speed above which the teddy counts as walking

    BearCloseRangeAttackNode(AttackData& attackData, BearMoveData& moveData, DetectComponent* detectComponent);
    void TryToAttack() override;
    void Attack() override;

private:
    BearMoveData* _moveData;
};

/// Strikes once per cooldown from where it stands: no walking, no turning.
class FarRangeAttackNode : public AttackNode {
public:
    FarRangeAttackNode(DetectComponent* detectComponent, AttackData& attackData)
        : AttackNode(attackData, detectComponent) {}
    void TryToAttack() override;
    void Attack() override;
};

/// The walking teddy's shot at the defender it sees from afar.
class BearFarRangeAttackNode : public FarRangeAttackNode {
public:
    BearFarRangeAttackNode(DetectComponent* detectComponent, AttackData& attackData, BearMoveData& moveData);
    void TryToAttack() override;
    void Attack() override;

private:
    BearMoveData* _moveData;
};

/// The teddy walks its road and shoots at its far target on the way.
class BearMoveNode : public MoveNode {
public:
    BearMoveNode(DetectComponent* detectComponent, AttackData& attackData, BearMoveData& moveData);
    void Init(BasicUnit& aiBtAgent) override;
    Status Process() override;

private:
    DetectComponent* _detectComponent;
    BearMoveData* _moveData;
    AttackData* _attackData;
    BearUnit* _bearOwner = nullptr;
    BearFarRangeAttackNode* _bearFarRangeAttackNode = nullptr; // its child
};

/// The teddy held by a defender fights it.
class BearAttackNode : public AiNode {
public:
    BearAttackNode(DetectComponent* detectComponent, AttackData& attackData, BearMoveData& moveData);
    void Init(BasicUnit& aiBtAgent) override;
    Status Process() override;

private:
    DetectComponent* _detectComponent;
    BearMoveData* _moveData;
    AttackData* _attackData;
    BearUnit* _bearOwner = nullptr;
    BearCloseRangeAttackNode* _bearCloseRangeAttackNode = nullptr; // its child
};

/// The cheesy creeps on at a quarter of its speed while it frightens the defenders near it.
class ScarecrowNode : public AiNode {
public:
    static constexpr float ScareWalkRatio = 0.25f;

    ScarecrowNode(CheesyDetectComponent* detectComponent, UnitSpeedController* speedController);
    Status Process() override;

    static int ScaryAnimHash();

private:
    CheesyDetectComponent* _detectComponent;
    UnitSpeedController* _speedController; // the cheesy's, which outlives its tree
};

} // namespace Quillmoor
