#pragma once
// The defenders' action leaves: the moderator's melee strike, the flying moderator's shot, waiting at the wait
// point (on foot or aloft) and running home while a cheesy has frightened the defender.

#include "engine/core/Coroutine.h"
#include "units/ai/AttackNodes.h"

namespace Quillmoor {

class GuardData;
class ModeratorCombatComponent;
class RangeModeratorShootComponent;
class RangeModeratorUnit;
class ScaryData;

/// Walks up to the paired enemy and strikes with one of three swings once the cooldown allows.
class ModeratorAttackNode : public AttackNode {
public:
    ModeratorAttackNode(AttackData& attackData, DetectComponent* detectComponent,
                        ModeratorCombatComponent& moderatorUnitCombatComponent);
    void TryToAttack() override;
    void Attack() override;

    static int AnimCanAttackHash();

private:
    ModeratorCombatComponent* _moderatorUnitCombatComponent; // on the defender's own object
};

/// Shoots whenever the shooter's countdown has run out and faces its detector's target.
class RangeModeratorAttackNode : public AttackNode {
public:
    RangeModeratorAttackNode(AttackData& attackData, DetectComponent* detectComponent,
                             RangeModeratorShootComponent& shootComponent);
    void TryToAttack() override;
    void Attack() override;

    static int AnimCanAttackHash();

private:
    RangeModeratorShootComponent* _shootComponent; // on the defender's own object
};

/// A defender without a foe goes back to its wait point and idles there.
class GuardNode : public AiNode {
public:
    explicit GuardNode(GuardData& guardData) : AiNode("Guard"), _guardData(&guardData) {}
    Status Process() override;

    GuardData& GetGuardData() const { return *_guardData; }
    static int Idle();

private:
    GuardData* _guardData; // the unit's, which outlives its tree
};

/// The flying defender climbs back to its flying height before it guards.
class FlyingGuardNode : public GuardNode {
public:
    static constexpr float IN_HOME_OFFSET = 1.0f;
    static constexpr float FLY_UP_SPEED = 10.0f; // base offset per second

    using GuardNode::GuardNode;
    void Init(BasicUnit& aiBtAgent) override;
    Status Process() override;
    bool Rising() const { return _flyFromHomeRoutine != 0; }

private:
    // The node is owned by its unit's tree, so the routine may keep it; it runs on the unit and stops with it.
    static Engine::Routine FlyFromHome(FlyingGuardNode* node);

    RangeModeratorUnit* _flyingOwner = nullptr;
    Engine::RoutineRunner::Id _flyFromHomeRoutine = 0;
};

/// A frightened defender runs to its tower until the scare is over; a flying one lands near home.
class ScaryNode : public AiNode {
public:
    static constexpr float IN_HOME_OFFSET = 1.0f;
    static constexpr float FLY_DOWN_SPEED = -10.0f; // base offset per second
    static constexpr float MIN_DISTANCE = 1.3f;

    explicit ScaryNode(ScaryData& scaryData) : AiNode("Scary"), _scaryData(&scaryData) {}
    /// SUCCESS on the frame the scare ends, else RUNNING.
    Status Process() override;
    bool Descending() const { return _flyToHomeRoutine != 0; }

    static int Scared();

private:
    static Engine::Routine FlyToHome(ScaryNode* node);

    ScaryData* _scaryData; // the unit's
    Engine::RoutineRunner::Id _flyToHomeRoutine = 0;
};

} // namespace Quillmoor
