#pragma once
// A tongue whose consecutive hits on one enemy grow stronger, up to four increases; the first hit on another
// enemy starts again from the grade's damage.

#include "towers/chameleon/ChameleonTower.h"

namespace Quillmoor {

class ChameleonStackDamageComponent : public ChameleonDamageComponent {
public:
    static constexpr int DAMAGE_STACK_LIMIT = 4;

    static void Describe(Engine::Fields<ChameleonStackDamageComponent>& fields);

    void InitComponent(float upgradedDamage, float upgradedCritChance, DamageType dataDamageType, float dataAttackSpeed,
                       int dataAbilityChance, float damageStackAmount, ISoundService& soundService) override;
    void DealDamage() override;

    bool SameTarget() const;
    void CheckDamageStack();
    void ResetDamageStack();
    int CurrentStackValue() const { return _currentStackValue; }

private:
    /// Whatever totems added to or took from the damage since the stack last wrote it.
    void TakeInOutsideChanges();

    Engine::Ref<BasicUnit> _currentStackTarget;
    float _defaultDamageAmount = 0;
    int _currentStackValue = 0;
    float _damageStackAmount = 0.1f; // share of the current damage added per stack
    float _writtenDamage = 0;        // the damage as the stack last left it
    float _outsideBoost = 0;         // totem boosts that a reset keeps
};

} // namespace Quillmoor
