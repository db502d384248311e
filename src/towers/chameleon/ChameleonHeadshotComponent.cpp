#include "towers/chameleon/ChameleonHeadshotComponent.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "units/enemies/EnemyUnit.h"

#include <algorithm>
#include <vector>

namespace Quillmoor {

void ChameleonHeadshotComponent::InitComponent(float upgradedDamage, float upgradedCritChance,
                                               DamageType dataDamageType, float dataAttackSpeed, int dataAbilityChance,
                                               float damageStackAmount, ISoundService& soundService) {
    ChameleonStackDamageComponent::InitComponent(upgradedDamage, upgradedCritChance, dataDamageType, dataAttackSpeed,
                                                 dataAbilityChance, damageStackAmount, soundService);
    _abilityChance = dataAbilityChance;
}

void ChameleonHeadshotComponent::DealDamage() {
    ChameleonStackDamageComponent::DealDamage();
    CheckAbilityChance();
}

void ChameleonHeadshotComponent::CheckAbilityChance() {
    // the roll runs 0 to 98, so a chance of 99 or more always swallows
    if (Engine::Random::Game().Range(0, 99) < _abilityChance)
        EatCurrentTarget();
}

void ChameleonHeadshotComponent::EatCurrentTarget() {
    auto* enemy = dynamic_cast<EnemyUnit*>(_target.Get());
    // An enemy that this very hit killed is still readable until the frame ends, but it is gone.
    if (!enemy || enemy->HasLeft() || enemy->IsBoss())
        return;
    if (std::find(_swallowing.begin(), _swallowing.end(), Engine::Ref<EnemyUnit>(enemy)) != _swallowing.end())
        return; // already in the mouth, where the tongue still finds it

    if (auto* agent = enemy->Agent())
        agent->SetEnabled(false);
    Engine::SceneObject& body = enemy->Owner();
    if (auto* mouth = _eatPoint.Get())
        body.SetParent(mouth, true);
    Engine::Ref<EnemyUnit> swallowed = enemy;
    _swallowing.push_back(swallowed);
    Engine::Tween::Scale(&body, 0.0f, ENEMY_SIZE_DURATION)
        .OnComplete([this, swallowed] {
            std::erase(_swallowing, swallowed);
            if (auto* unit = swallowed.Get())
                unit->KilledInBattle();
            if (_soundService)
                _soundService->PlaySound(_headshotSound);
        })
        .BindTo(Engine::Ref<Engine::Object>(this));
}

void ChameleonHeadshotComponent::OnDestroy() {
    ChameleonStackDamageComponent::OnDestroy();
    // An enemy in the mouth goes down with the tower that is sold or moved; it still counts as killed.
    for (const Engine::Ref<EnemyUnit>& swallowed : std::vector(_swallowing))
        if (EnemyUnit* unit = swallowed.Get())
            unit->KilledInBattle();
    _swallowing.clear();
}

void ChameleonHeadshotComponent::KillEnemy(EnemyUnit* enemy) {
    if (enemy)
        enemy->KilledInBattle();
}

} // namespace Quillmoor
