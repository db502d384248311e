/*
 * Counts down to a payout and adds a fixed sum of money each time the countdown drops below zero.
 * Construction and OnTowerReady both load a full interval. Tick checks for a sale and for battle
 * before it calls CheckAddRatingCooldown, which pays through DoFarmAbility and then reloads the
 * countdown.
 */
#include "towers/donate/RatingFarm.h"

#include "engine/core/Time.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/IAchievementsService.h"
#include "world/Stats.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

RatingFarm::RatingFarm(Engine::Ref<WaveSpawner> waveSpawner, Engine::AssetKey<Engine::Template> donutVFXPrefab,
                       Engine::Transform* cachedTransform, IAchievementsService* achievementsService, float farmSpeed,
                       float dopamineRateIncrease, int farmAmount)
    : _waveSpawner(std::move(waveSpawner)), _donutVFXPrefab(std::move(donutVFXPrefab)),
      _cachedTransform(cachedTransform), _achievementsService(achievementsService), _farmSpeed(farmSpeed),
      _dopamineRateIncrease(dopamineRateIncrease), _farmAmount(farmAmount) {
    ResetTimer();
}

void RatingFarm::OnTowerReady() {
    // Clearing the mark lets a farm that was stopped by a sale run again.
    _sold = false;
    ResetTimer();
}

void RatingFarm::Tick() {
    if (_sold)
        return;
    WaveSpawner* spawner = _waveSpawner.Get();
    if (!spawner || spawner->CurrentState() != WaveSpawner::WaveSpawnerState::Battle)
        return;
    CheckAddRatingCooldown();
}

void RatingFarm::OnTowerSell() {
    _sold = true;
}

void RatingFarm::ResetTimer() {
    // A speed of 0 never pays: the countdown is endless.
    _countdown = 1.0f / _farmSpeed;
}

void RatingFarm::CheckAddRatingCooldown() {
    _countdown -= Engine::Time::DeltaTime();
    // Exactly 0 still waits for the next frame. A farm speed of 0.5 loads 2 seconds, so a payout
    // comes on the first frame that takes the total past 2.
    if (_countdown >= 0)
        return;
    DoFarmAbility();
    ResetTimer(); // what is left of the frame is not carried over
}

void RatingFarm::DoFarmAbility() {
    Stats::IncreaseMoney(_farmAmount);
    // The money is already added here, so a missing template or transform costs just the visual
    // and the achievement is still told.
    if (!_donutVFXPrefab.Empty() && _cachedTransform) {
        Engine::SceneObject* donut =
            Engine::Pool::Spawn(_donutVFXPrefab, Engine::Placement{nullptr, _cachedTransform->Position() + _vfxOffset,
                                                                   glm::quat(1, 0, 0, 0)});
        if (donut)
            Engine::Pool::Despawn(donut, DonutEffectLifetime);
    }
    if (_achievementsService)
        _achievementsService->ValidateFarmFrenzy(_farmAmount);
}

} // namespace Quillmoor
