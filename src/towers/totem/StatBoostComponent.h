#pragma once
// The totem's gift to the other towers on the field: one stat raised by a share of each tower's own basic value
// (or by a few points of crit chance). It remembers which towers hold its boost and with which stat, so that
// whatever happens to the totem it takes back exactly what it gave, once, and never gives while it is not
// listening.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include <vector>

namespace Quillmoor {

class TowerEntity;

class StatBoostComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatBoostComponent>& fields);

    /// percent: the boost in percent; kept as a fraction.
    void Construct(float boostPercent) { _boostPercent = boostPercent / 100.0f; }

    /// Takes the stat, listens for new towers and boosts every other tower.
    void Init(StatName currentStat);
    /// Stops listening and takes the boost back from every tower that holds it.
    void CleanUp();
    /// Takes the boost back, switches to the stat and, while listening, boosts every other tower with it.
    void EnableBoostEffect(StatName statName);
    /// Takes the boost back from every tower that holds it.
    void DisableBoostEffect();
    void Subscribe();
    void Unsubscribe();

    StatName CurrentStatBoost() const { return _currentStatBoost; }
    float BoostPercent() const { return _boostPercent; }
    bool Listening() const { return _subscribed; }
    /// How many towers hold this totem's boost now.
    size_t BoostedCount() const { return _boosted.size(); }

protected:
    void OnDestroy() override { CleanUp(); }

private:
    struct Given {
        Engine::Ref<TowerEntity> tower;
        StatName stat;
    };

    void ApplyBoostForNewTower(TowerEntity* tower);
    void ChangeStatBoostForAllTowers(bool active);
    /// Changes one stat of one tower by this totem's share; false when the tower lacks the part for it.
    bool SwitchBoostEffect(TowerEntity& tower, StatName stat, bool active) const;
    void Give(TowerEntity* tower);

    StatName _currentStatBoost = StatName::Damage;
    float _boostPercent = 0; // a fraction: 0.2 for 20 %
    std::vector<Given> _boosted;
    bool _subscribed = false;
};

} // namespace Quillmoor
