#pragma once
// The fortune wheel: once it stands it spins up a random other tower of the level's shop on its own node, at
// its own grade, and from then on stands in for it. The node keeps the wheel; selling, upgrading and viruses
// reach the drawn tower through it, and the menus look through it to the drawn tower.

#include "towers/TowerActions.h"
#include "towers/TowerEntity.h"

#include "infrastructure/data/Enums.h"
#include "infrastructure/data/TowerStaticData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IStaticDataService;
class ITowerFactory;

class FortuneTower : public TowerEntity, public IFacadeTower {
public:
    static void Describe(Engine::Fields<FortuneTower>& fields);

    void Inject(IStaticDataService& staticDataService, ITowerFactory& towerFactory);

    void Init() override;
    void OnTowerSell() override;
    void ChangeActiveStateFromVirus(bool active) override;

    TowerEntity* ActualTower() const override { return _actualTower.Get(); }
    const TowerConfig* ActualTowerConfig() const override {
        return _actualTowerConfig ? &*_actualTowerConfig : nullptr;
    }
    /// Draws the tower and has the factory build it on the node. Faults when the shop offers nothing else.
    Engine::Task<void> CreateTower(TowerNode& currentNode, bool constructWithSound) override;

    /// The shop's towers that the wheel may land on: every one with a record, except the wheel's own kind.
    static std::vector<TowerConfig> Candidates(const std::vector<TowerConfig>& shop, TowerID own);
    /// Whether the family's fourth grade has a second alternative (index 4); the totem and the donut shop do not.
    static bool CurrentTowerHas4BGrade(TowerID towerID);
    /// The grade the drawn tower is built at for a wheel of this grade: never one the drawn tower lacks.
    static int GradeFor(const TowerConfig& drawn, int gradeIndex);

private:
    static Engine::Task<void> SpawnActualTower(Engine::Ref<FortuneTower> self, ITowerFactory* towerFactory,
                                               TowerConfig drawn, int gradeIndex, glm::vec3 position,
                                               Engine::Ref<Engine::SceneObject> parent, bool constructWithSound);

    Engine::Ref<Engine::SceneObject> _idleVfx;
    IStaticDataService* _staticDataService = nullptr; // services outlive every scene
    ITowerFactory* _towerFactory = nullptr;
    Engine::Ref<TowerEntity> _actualTower;
    std::optional<TowerConfig> _actualTowerConfig;
};

} // namespace Quillmoor
