#pragma once
// The donut shop: a tower that does not fight. While a wave is fought it farms rating at a steady rate, and
// while it stands, killed enemies drop more dopamine.

#include "towers/TowerEntity.h"
#include "towers/donate/RatingFarm.h"

#include "engine/core/Object.h"
#include "engine/scene/Fields.h"

#include <optional>

namespace Engine {
class Template;
}

namespace Quillmoor {

class ISceneContextService;
class WaveSpawner;

class DonutTowerEntity : public TowerEntity {
public:
    static void Describe(Engine::Fields<DonutTowerEntity>& fields);

    void Inject(ISceneContextService& sceneContextService);

    /// Needs a donut record: money per payout is its amount plus the grade boost, rounded up.
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void TowerReady() override;
    void Tick() override;
    void OnTowerSell() override;

    const RatingFarm* Farm() const { return _farm ? &*_farm : nullptr; }

private:
    Engine::AssetKey<Engine::Template> _donutVFXPrefab;
    std::optional<RatingFarm> _farm;
    Engine::Ref<WaveSpawner> _waveSpawner;
    bool _dropRateRaised = false; // what this tower added to the drop rate is taken back once
};

} // namespace Quillmoor
