#pragma once
// The transforming tongue: a stacking tongue that, after a hit, may turn a non-boss enemy into a Spidey that
// takes the old enemy's place on its path and its share of lost health.

#include "towers/chameleon/ChameleonStackDamageComponent.h"

#include "engine/core/Coroutine.h"
#include "infrastructure/data/Enums.h"
#include "units/ai/MoveData.h"

#include <glm/gtc/quaternion.hpp>

namespace Quillmoor {

class IUnitFactory;

class ChameleonMetamorphoseComponent : public ChameleonStackDamageComponent {
public:
    static constexpr UnitType METAMORPHOSE_TO = UnitType::Spidey;

    static void Describe(Engine::Fields<ChameleonMetamorphoseComponent>& fields);

    void Construct(IUnitFactory& unitFactory) { _unitFactory = &unitFactory; }
    void InitComponent(float upgradedDamage, float upgradedCritChance, DamageType dataDamageType, float dataAttackSpeed,
                       int dataAbilityChance, float damageStackAmount, ISoundService& soundService) override;
    void DealDamage() override;

    void CheckAbilityChance();
    void DoMetamorphose();
    Engine::Task<void> RespawnEnemyWithOldParameters(Engine::Ref<EnemyUnit> oldEnemy, glm::vec3 enemyPosition,
                                                     glm::quat enemyRotation);
    Engine::Task<void> SpawnNewEnemy(glm::vec3 enemyPosition, glm::quat enemyRotation, UnitPath oldEnemyPath,
                                     float oldHealthPercentage, int oldEnemyWaypoint);

private:
    static Engine::Task<void> RaiseSpidey(IUnitFactory* unitFactory, glm::vec3 enemyPosition, glm::quat enemyRotation,
                                          UnitPath oldEnemyPath, float oldHealthPercentage, int oldEnemyWaypoint);

    SoundClip _metamorphoseSound;
    IUnitFactory* _unitFactory = nullptr; // services outlive every scene
    int _abilityChance = 0;               // percent
};

} // namespace Quillmoor
