/*
 * Ties a tower's life cycle to a rating farm and to the shared dopamine drop rate. Construct reads
 * the record and creates the farm, TowerReady starts it and raises the rate, Tick drives it, and
 * OnTowerSell stops it and lowers the rate again. Inject has to supply the wave spawner before
 * Construct, which copies that reference into the farm.
 */
#include "towers/donate/DonutTowerEntity.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/services/ISceneContextService.h"
#include "world/Stats.h"
#include "world/waves/WaveSpawner.h"

#include <cmath>
#include <stdexcept>

namespace Quillmoor {

void DonutTowerEntity::Describe(Engine::Fields<DonutTowerEntity>& fields) {
    fields.Base<TowerEntity>();
    fields("_donutVFXPrefab", &DonutTowerEntity::_donutVFXPrefab);
    fields.Inject(&DonutTowerEntity::Inject);
}

void DonutTowerEntity::Inject(ISceneContextService& sceneContextService) {
    _waveSpawner = sceneContextService.GetObjectFromScene<WaveSpawner>();
}

void DonutTowerEntity::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                                 ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<DonutStaticData*>(&staticData);
    if (!record)
        throw std::logic_error(DebugName() + ": a donut tower needs a donut record, not " +
                               std::string(staticData.KindName()));
    const float boost = StatExtensions::GetUpgradedStat(statsBoost, StatName::RatingFarm);
    // The boost is rounded up on its own before it is added: an amount of 10 with a boost of 2.3
    // gives 10 + 3 = 13.
    const int farmAmount = record->FarmAmount() + int(std::ceil(boost));
    _farm.emplace(_waveSpawner, _donutVFXPrefab, _cachedTransform, _achievementsService, record->FarmSpeed(),
                  record->DopamineRateIncrease(), farmAmount);
}

void DonutTowerEntity::TowerReady() {
    TowerEntity::TowerReady();
    if (_farm) {
        _farm->OnTowerReady();
        // The drop rate is shared, so the flag lets a repeated ready call restart the countdown
        // without adding this tower's share a second time.
        if (!_dropRateRaised) {
            _dropRateRaised = true;
            Stats::IncreaseDopamineDropRate(_farm->DopamineRateIncrease());
        }
    }
}

void DonutTowerEntity::Tick() {
    if (_farm)
        _farm->Tick();
}

void DonutTowerEntity::OnTowerSell() {
    TowerEntity::OnTowerSell();
    if (_farm) {
        _farm->OnTowerSell();
        if (_dropRateRaised) {
            _dropRateRaised = false;
            Stats::DecreaseDopamineDropRate(_farm->DopamineRateIncrease());
        }
    }
}

} // namespace Quillmoor
