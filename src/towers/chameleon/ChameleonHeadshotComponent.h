#pragma once
// The swallowing tongue: a stacking tongue that, after a hit, may pull a non-boss enemy into the chameleon's
// mouth, shrink it away and count it as killed in battle.

#include "towers/chameleon/ChameleonStackDamageComponent.h"

#include <vector>

namespace Quillmoor {

class ChameleonHeadshotComponent : public ChameleonStackDamageComponent {
public:
    static constexpr float ENEMY_SIZE_DURATION = 0.15f; // seconds to shrink a swallowed enemy away

    static void Describe(Engine::Fields<ChameleonHeadshotComponent>& fields);

    void InitComponent(float upgradedDamage, float upgradedCritChance, DamageType dataDamageType, float dataAttackSpeed,
                       int dataAbilityChance, float damageStackAmount, ISoundService& soundService) override;
    void DealDamage() override;

    void CheckAbilityChance();
    void EatCurrentTarget();
    void KillEnemy(EnemyUnit* enemy);

protected:
    void OnDestroy() override;

private:
    SoundClip _headshotSound;
    Engine::Ref<Engine::SceneObject> _eatPoint;
    int _abilityChance = 0;                          // percent
    std::vector<Engine::Ref<EnemyUnit>> _swallowing; // enemies in the mouth, shrinking away
};

} // namespace Quillmoor
