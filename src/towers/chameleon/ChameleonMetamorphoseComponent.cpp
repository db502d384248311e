#include "towers/chameleon/ChameleonMetamorphoseComponent.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/HealthComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "units/enemies/SpiderUnit.h"

namespace Quillmoor {

void ChameleonMetamorphoseComponent::InitComponent(float upgradedDamage, float upgradedCritChance,
                                                   DamageType dataDamageType, float dataAttackSpeed,
                                                   int dataAbilityChance, float damageStackAmount,
                                                   ISoundService& soundService) {
    ChameleonStackDamageComponent::InitComponent(upgradedDamage, upgradedCritChance, dataDamageType, dataAttackSpeed,
                                                 dataAbilityChance, damageStackAmount, soundService);
    _abilityChance = dataAbilityChance;
}

void ChameleonMetamorphoseComponent::DealDamage() {
    ChameleonStackDamageComponent::DealDamage();
    CheckAbilityChance();
}

void ChameleonMetamorphoseComponent::CheckAbilityChance() {
    // the roll runs 0 to 98, so a chance of 99 or more always transforms
    if (Engine::Random::Game().Range(0, 99) >= _abilityChance)
        return;
    auto* enemy = dynamic_cast<EnemyUnit*>(_target.Get());
    // An enemy that this very hit killed is still readable until the frame ends; turning it would raise a
    // Spidey that dies of its whole health at once and pays a second reward.
    if (enemy && !enemy->HasLeft() && !enemy->IsBoss())
        DoMetamorphose();
}

void ChameleonMetamorphoseComponent::DoMetamorphose() {
    auto* enemy = dynamic_cast<EnemyUnit*>(_target.Get());
    if (!enemy || enemy->HasLeft() || dynamic_cast<SpiderUnit*>(enemy))
        return; // a Spidey stays what it is
    const Engine::Transform& transform = enemy->GetTransform();
    RespawnEnemyWithOldParameters(enemy, transform.Position(), transform.Rotation()).Forget();
}

Engine::Task<void> ChameleonMetamorphoseComponent::RespawnEnemyWithOldParameters(Engine::Ref<EnemyUnit> oldEnemy,
                                                                                 glm::vec3 enemyPosition,
                                                                                 glm::quat enemyRotation) {
    EnemyUnit* enemy = oldEnemy.Get();
    if (!enemy)
        co_return;
    UnitPath path;
    int waypoint = 0;
    if (MoveData* move = enemy->GetMoveData()) {
        path = move->EnemyPath;
        waypoint = move->WaypointIndex;
    }
    float lostShare = 0;
    if (auto* health = enemy->Owner().GetComponent<HealthComponent>(); health && health->MaxHealth() > 0)
        lostShare = 1 - health->CurrentHealth() / health->MaxHealth();
    enemy->DeleteEnemy();
    if (_soundService)
        _soundService->PlaySound(_metamorphoseSound);
    co_await SpawnNewEnemy(enemyPosition, enemyRotation, std::move(path), lostShare, waypoint);
}

Engine::Task<void> ChameleonMetamorphoseComponent::SpawnNewEnemy(glm::vec3 enemyPosition, glm::quat enemyRotation,
                                                                 UnitPath oldEnemyPath, float oldHealthPercentage,
                                                                 int oldEnemyWaypoint) {
    // The old enemy is already gone: its Spidey must get the road and the wounds even when this tower is sold
    // or upgraded while the Spidey is being made, so the rest is not this component's own task.
    return RaiseSpidey(_unitFactory, enemyPosition, enemyRotation, std::move(oldEnemyPath), oldHealthPercentage,
                       oldEnemyWaypoint);
}

Engine::Task<void> ChameleonMetamorphoseComponent::RaiseSpidey(IUnitFactory* unitFactory, glm::vec3 enemyPosition,
                                                               glm::quat enemyRotation, UnitPath oldEnemyPath,
                                                               float oldHealthPercentage, int oldEnemyWaypoint) {
    if (!unitFactory)
        co_return;
    Engine::Ref<BasicUnit> spawned =
        co_await unitFactory->SpawnEnemy(METAMORPHOSE_TO, enemyPosition, enemyRotation, false);
    BasicUnit* unit = spawned.Get();
    if (!unit)
        co_return;
    if (MoveData* move = unit->GetMoveData())
        move->SetPath(std::move(oldEnemyPath), oldEnemyWaypoint);
    if (auto* health = unit->Owner().GetComponent<HealthComponent>()) {
        Quillmoor::AttackDetails lost;
        lost.DamageAmount = health->MaxHealth() * oldHealthPercentage;
        lost.DamageType = DamageType::Physical;
        health->TakeDamage(lost);
    }
}

} // namespace Quillmoor
