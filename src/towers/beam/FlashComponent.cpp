/*
 * Counts down on the update hub and, when a roll succeeds, starts a coroutine that turns nearby
 * enemies back and releases them after _flashDuration. Each flash keeps its own list in its
 * coroutine, while _holding gathers the enemies of the flashes still running, so that destroying
 * the tower can release them at once. Init must run first, as it supplies the hub that Activate
 * needs. The virus switch stops new checks but does not end a flash under way.
 */
#include "towers/beam/FlashComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/Utils.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "units/ai/MoveData.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

#include <algorithm>

namespace Quillmoor {

// Init overwrites the first four values from the grade's record; the particles object keeps what
// is set through these fields.
void FlashComponent::Describe(Engine::Fields<FlashComponent>& fields) {
    fields("_whatIsFlashable", &FlashComponent::_whatIsFlashable);
    fields("_flashChance", &FlashComponent::_flashChance);
    fields("_flashCheckDelay", &FlashComponent::_flashCheckDelay);
    fields("_flashDuration", &FlashComponent::_flashDuration);
    fields("_flashParticles", &FlashComponent::_flashParticles);
}

void FlashComponent::Init(const SpamBeamFlashStaticData& staticData, IUpdateBehaviourService& updateBehaviourService) {
    _updateBehaviourService = &updateBehaviourService;
    _whatIsFlashable = staticData.WhatIsFlashable();
    _flashChance = staticData.FlashChance();
    _flashCheckDelay = staticData.FlashCheckDelay();
    _flashDuration = staticData.FlashDuration();
    // The grade's range with its talent, not the range bought in the tower menu.
    _range = staticData.Range() * staticData.FlashRangeRate();
    // Starting full puts the first check one delay after Init.
    _flashCheckTimer = _flashCheckDelay;
    Activate();
}

void FlashComponent::Activate() {
    if (_subscribed || !_updateBehaviourService)
        return;
    _subscribed = true;
    _updateBehaviourService->UpdateEvent.Add(this, &FlashComponent::Tick);
}

// The timer keeps its value, so after the virus the countdown resumes where it stopped.
void FlashComponent::DeactivateByVirus() {
    if (!_subscribed || !_updateBehaviourService)
        return;
    _subscribed = false;
    _updateBehaviourService->UpdateEvent.Remove(this, &FlashComponent::Tick);
}

void FlashComponent::OnDestroy() {
    DeactivateByVirus();
    // The flash routines end with the tower: the enemies it sent back turn round again now, instead of walking
    // all the way back to where they came from.
    const std::vector<Engine::Ref<EnemyUnit>> holding = std::move(_holding);
    _holding.clear();
    // CancelFlash erases from _holding while it walks its argument, so it gets a separate list;
    // walking _holding itself would invalidate the loop.
    CancelFlash(holding);
}

void FlashComponent::Tick() {
    if (_flashCheckTimer <= 0)
        TryFlash();
    _flashCheckTimer -= Engine::Time::DeltaTime();
}

void FlashComponent::TryFlash() {
    const int roll = Engine::Random::Game().Range(0, RollCount);
    // With a chance of 10, rolls 0 to 9 pass, ten in a hundred; a chance of 0 never passes and 100
    // always does.
    if (_flashChance > float(roll))
        StartCoroutine(EnemyFlashing());
    _flashCheckTimer = _flashCheckDelay;
}

// With the default duration of 3 seconds and delay of 2, a second flash can start before the first
// ends; separate lists let each release the enemies it turned itself.
Engine::Routine FlashComponent::EnemyFlashing() {
    std::vector<Engine::Ref<EnemyUnit>> flashed;
    DoFlash(flashed);
    co_await Engine::Seconds(_flashDuration);
    CancelFlash(flashed);
}

void FlashComponent::DoFlash(std::vector<Engine::Ref<EnemyUnit>>& flashedEnemies) {
    // A copy: nothing here should change the registry, but a unit's turn must not be able to skip another.
    const std::vector<EnemyUnit*> enemies = UnitCollector::AliveEnemies();
    for (EnemyUnit* enemy : enemies) {
        if (!enemy || !EnemyCanBeFlashed(enemy))
            continue;
        if (auto* particles = _flashParticles.Get())
            particles->SetActive(true);
        enemy->GetMoveData()->ReverseWaypoints();
        flashedEnemies.emplace_back(enemy);
        _holding.emplace_back(enemy);
    }
}

bool FlashComponent::EnemyCanBeFlashed(EnemyUnit* enemy) const {
    if (!enemy || !enemy->GetMoveData())
        return false;
    return Utils::IsLayerMaskHasLayer(_whatIsFlashable, enemy->Owner().Layer()) &&
           Utils::IsTargetInRange(GetTransform().Position(), enemy->GetTransform().Position(), _range, false) &&
           !enemy->GetMoveData()->Flashed && !enemy->IsBoss();
}

void FlashComponent::CancelFlash(const std::vector<Engine::Ref<EnemyUnit>>& flashedEnemies) {
    for (const Engine::Ref<EnemyUnit>& ref : flashedEnemies) {
        // Erased before the null test, so that an enemy destroyed meanwhile leaves _holding too.
        std::erase(_holding, ref);
        EnemyUnit* enemy = ref.Get();
        if (!enemy || !enemy->GetMoveData())
            continue;
        enemy->GetMoveData()->CancelFlash();
    }
}

} // namespace Quillmoor
