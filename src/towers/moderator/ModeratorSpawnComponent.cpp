/*
 * Fills a fixed set of slots with defenders and refills them after deaths. Initialize starts a
 * coroutine that launches one spawn per wait point, and each spawn then runs on as a task of its
 * own. OnUnitDeath queues the fallen unit with a due time, and Update turns due entries into new
 * spawns through the same SpawnUnit. The slot array and the pending flags share one size and
 * index, and a wait point's child index is also its slot. Construct has to come before Initialize,
 * since SpawnUnit returns empty-handed without a factory.
 */
#include "towers/moderator/ModeratorSpawnComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/defenders/DefenderUnit.h"
#include "world/Stats.h"

#include <algorithm>

namespace Quillmoor {

void ModeratorSpawnComponent::Describe(Engine::Fields<ModeratorSpawnComponent>& fields) {
    fields("_moderatorsAliveMax", &ModeratorSpawnComponent::_moderatorsAliveMax);
    fields("_spawnOffset", &ModeratorSpawnComponent::_spawnOffset);
    fields("_moderatorType", &ModeratorSpawnComponent::_moderatorType);
    fields("_moderatorsCollectionPoint", &ModeratorSpawnComponent::_moderatorsCollectionPoint);
}

void ModeratorSpawnComponent::Construct(IUnitFactory& unitFactory, std::vector<UpgradableStat> statsBoost,
                                        IAchievementsService& achievementsService) {
    _unitFactory = &unitFactory;
    _statsBoost = std::move(statsBoost);
    _achievementsService = &achievementsService;
}

void ModeratorSpawnComponent::Initialize() {
    if (_moderatorsArray)
        return;
    StartCoroutine(CreateModerators());
}

Engine::Routine ModeratorSpawnComponent::CreateModerators() {
    // A negative maximum becomes 0, because -1 cast to size_t would ask for an enormous array.
    // Once this optional holds a value, the squad counts as created.
    _moderatorsArray.emplace(size_t(std::max(_moderatorsAliveMax, 0)));
    _pending.assign(_moderatorsArray->size(), false);
    _moderatorWaitPoints.clear();
    if (Engine::SceneObject* point = _moderatorsCollectionPoint.Get())
        for (size_t i = 0; i < point->ChildCount(); ++i)
            _moderatorWaitPoints.emplace_back(point->Child(i));
    // The loop follows the wait points, not the slots: with 3 slots and 5 points, indexes 3 and 4
    // are turned away by SpawnUnit's range check.
    for (size_t i = 0; i < _moderatorWaitPoints.size(); ++i) {
        SpawnUnit(int(i)).Forget();
        co_await Engine::Seconds(ModeratorSpawnDelay);
    }
}

Engine::Task<void> ModeratorSpawnComponent::SpawnUnit(int pointIndex) {
    if (!_moderatorsArray || pointIndex < 0 || size_t(pointIndex) >= _moderatorsArray->size() || !_unitFactory)
        co_return;
    const size_t slot = size_t(pointIndex);
    _pending.at(slot) = true;
    Engine::Transform& tower = GetTransform();
    Engine::Ref<DefenderUnit> spawned;
    try {
        spawned = co_await _unitFactory->SpawnDefender(_moderatorType, tower.Position() + _spawnOffset,
                                                       glm::quat(1, 0, 0, 0), &Owner(), _statsBoost);
    } catch (...) {
        // A failed spawn has to release its slot too, or TryRespawnUnits would pass over it for
        // good.
        _pending.at(slot) = false;
        throw;
    }
    _pending.at(slot) = false;
    DefenderUnit* unit = spawned.Get();
    if (!unit)
        co_return;
    // There can be more slots than wait points, and a replacement may land in a slot beyond the
    // last point; it then gets a null wait point.
    Engine::SceneObject* waitPoint = slot < _moderatorWaitPoints.size() ? _moderatorWaitPoints[slot].Get() : nullptr;
    unit->SetSignificantPoints(waitPoint, &Owner());
    unit->OnDeath.Add(this, &ModeratorSpawnComponent::OnUnitDeath);
    _moderatorsArray->at(slot) = unit;
    UnitSpawned();
    if (_achievementsService)
        _achievementsService->IncreaseAchievementProgress(AchievementID::CHAIRBORNE);
}

void ModeratorSpawnComponent::OnUnitDeath(BasicUnit* unit, float respawnDelay) {
    const RespawnQuedUnit entry{unit, float(Engine::Time::GameTime()) + respawnDelay};
    // Equality covers both unit and time, so the same death reported twice in one frame is queued
    // once.
    if (std::find(_respawnQueue.begin(), _respawnQueue.end(), entry) == _respawnQueue.end())
        _respawnQueue.push_back(entry);
}

void ModeratorSpawnComponent::Update() {
    TryRespawnUnits();
}

void ModeratorSpawnComponent::TryRespawnUnits() {
    if (!_moderatorsArray)
        return;
    const float now = float(Engine::Time::GameTime());
    // Walking backwards lets the erase below leave the entries still to be visited in place. The
    // bound is tested again on each pass in case the queue shrinks during a spawn.
    for (size_t i = _respawnQueue.size(); i-- > 0;) {
        if (i >= _respawnQueue.size() || _respawnQueue[i].RespawnTime > now)
            continue;
        size_t freeSlot = _moderatorsArray->size();
        for (size_t slot = 0; slot < _moderatorsArray->size(); ++slot)
            if (!(*_moderatorsArray)[slot].Get() && !_pending[slot]) {
                freeSlot = slot;
                break;
            }
        if (freeSlot == _moderatorsArray->size()) {
            if (!_waitingForSlot) // once per stall: it is tried again every frame
                Engine::Log::Warning("{}: no free slot for a moderator's respawn; it waits", DebugName());
            _waitingForSlot = true;
            continue;
        }
        _waitingForSlot = false;
        _respawnQueue.erase(_respawnQueue.begin() + std::ptrdiff_t(i));
        SpawnUnit(int(freeSlot)).Forget();
    }
}

// The slot array is kept, so a later Initialize still does nothing and new defenders can come only
// through the respawn queue.
void ModeratorSpawnComponent::DestroyModerators() {
    StopAllCoroutines();
    if (!_moderatorsArray)
        return;
    // By index: a falling defender's news may reach this list.
    for (size_t slot = 0; slot < _moderatorsArray->size(); ++slot) {
        DefenderUnit* unit = (*_moderatorsArray)[slot].Get();
        if (!unit)
            continue;
        if (Stats::IsInGameLoop())
            unit->KilledInBattle();
        GetWorld().Destroy(&unit->Owner());
    }
}

} // namespace Quillmoor
