#pragma once
// The moderator tower: a help desk that does not shoot. It keeps a squad of moderators on the road beside it,
// gathers them where the player points, and sends a new one out of its doors for each that falls.

#include "towers/TowerEntity.h"
#include "towers/moderator/ModeratorSpawnComponent.h"
#include "towers/moderator/ModeratorTowerActionComponent.h"
#include "towers/moderator/ModeratorTowerAnimator.h"

#include "engine/core/Object.h"

namespace Quillmoor {

class IUnitFactory;

class ModeratorTowerEntity : public TowerEntity {
public:
    static void Describe(Engine::Fields<ModeratorTowerEntity>& fields);

    void Inject(IUnitFactory& unitFactory);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void TowerReady() override;
    void OnTowerSell() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void ChangeActiveStateFromVirus(bool active) override;

    /// After a road animation: keep the point, move it, or stand the squad down when no road is near.
    void ValidateModeratorPosition();
    void OnModeratorSpawned();

    ModeratorTowerActionComponent* ActionComponent() const { return _actionComponent.Get(); }
    ModeratorSpawnComponent* SpawnComponent() const { return _spawnComponent.Get(); }

private:
    Engine::Ref<ModeratorTowerAnimator> _towerAnimator;
    Engine::Ref<ModeratorSpawnComponent> _spawnComponent;
    Engine::Ref<ModeratorTowerActionComponent> _actionComponent;
    IUnitFactory* _unitFactory = nullptr; // services outlive every scene
    bool _subscribed = false;
};

} // namespace Quillmoor
