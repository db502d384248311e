#pragma once
// The attack leaves. A node only decides when an attack starts: it walks the unit up to its foe, turns it and
// pulls the animator's trigger; the hit itself lands when the attack clip reaches its event.

#include "units/ai/AiNode.h"

namespace Quillmoor {

class AttackData;
class DetectComponent;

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

} // namespace Quillmoor
