#pragma once
// The totem: stacked faces under a spinning row of stat icons. It never attacks; it raises one chosen stat of
// every other tower on the field, wherever it stands, by the share that its grade and bought levels set. The
// player picks the stat from the node menu; the icons whirl to it and the boost moves when they settle.

#include "towers/TowerActions.h"
#include "towers/TowerEntity.h"
#include "towers/totem/IconChangeComponent.h"
#include "towers/totem/StatBoostComponent.h"

#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

/// What a totem hands to the totem that replaces it: the stat it raises and the turn of its icons.
struct TotemUpgradeData {
    StatName CurrentStat = StatName::Damage;
    glm::quat CurrentIconRotation{1, 0, 0, 0};
};

class TotemTower : public TowerEntity, public ITowerAction {
public:
    static void Describe(Engine::Fields<TotemTower>& fields);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void TowerReady() override;
    void OnTowerSell() override;
    void Unsubscribe() override;
    void ChangeActiveStateFromVirus(bool active) override;

    /// The node menu's choice: the icons change, and the boost moves to the stat when they are done.
    void StartBoostEffectChange(StatName statName);
    void ApplyNewBoostEffect();

    TotemUpgradeData GetDataToUpgrade() const;
    void ReceiveUpgradeData(TotemUpgradeData data);

    StatName CurrentStat = StatName::Damage;

    StatBoostComponent* BoostComponent() const { return _boostComponent.Get(); }
    IconChangeComponent* IconComponent() const { return _iconChangeComponent.Get(); }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _totemParticles;
    Engine::Ref<StatBoostComponent> _boostComponent;
    Engine::Ref<IconChangeComponent> _iconChangeComponent;
};

} // namespace Quillmoor
