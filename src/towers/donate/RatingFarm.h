#pragma once
// The donut shop's till: while a wave is being fought it adds a fixed sum to the level's rating at a fixed
// rate, puffs a donut over the shop at each payout and counts the sum towards the farming achievement. Between
// waves the countdown stands still.

#include "engine/core/Object.h"
#include "engine/scene/Fields.h"

#include <glm/vec3.hpp>

namespace Engine {
class Template;
class Transform;
} // namespace Engine

namespace Quillmoor {

class IAchievementsService;
class WaveSpawner;

class RatingFarm {
public:
    /// How long a payout's donut stays before the pool takes it back.
    static constexpr float DonutEffectLifetime = 1.5f;

    RatingFarm(Engine::Ref<WaveSpawner> waveSpawner, Engine::AssetKey<Engine::Template> donutVFXPrefab,
               Engine::Transform* cachedTransform, IAchievementsService* achievementsService, float farmSpeed,
               float dopamineRateIncrease, int farmAmount);

    void OnTowerReady();
    /// One frame: counts down while the wave spawner is in battle and pays out when the countdown runs out.
    void Tick();
    void OnTowerSell();
    /// Countdown = 1 / farm speed.
    void ResetTimer();
    void CheckAddRatingCooldown();
    void DoFarmAbility();

    int FarmAmount() const { return _farmAmount; }
    float FarmSpeed() const { return _farmSpeed; }
    float DopamineRateIncrease() const { return _dopamineRateIncrease; }
    float Countdown() const { return _countdown; }

private:
    Engine::Ref<WaveSpawner> _waveSpawner;
    Engine::AssetKey<Engine::Template> _donutVFXPrefab;
    Engine::Transform* _cachedTransform = nullptr;        // the tower's own; the tower owns the farm
    IAchievementsService* _achievementsService = nullptr; // services outlive every scene
    float _farmSpeed = 0;
    float _dopamineRateIncrease = 0;
    int _farmAmount = 0;
    glm::vec3 _vfxOffset{0, 0.65f, 0};
    float _countdown = 0;
    bool _sold = false;
};

} // namespace Quillmoor
