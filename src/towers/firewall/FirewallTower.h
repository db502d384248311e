#pragma once
// The firewall tower: it shoots at nobody. It sets the road tiles nearest to it on fire, as many as its grade can
// keep alight within reach, and the fires burn whoever walks over them. It picks the tiles by itself when it is
// built, after every re-shaping of the roads and when a virus lets it go; the player may point it at other tiles,
// each of which puts out the oldest fire. While a place is free and a road is within reach, the tower blinks.

#include "towers/TowerActions.h"
#include "towers/TowerEntity.h"
#include "towers/firewall/FirewallTowerComponents.h"
#include "towers/firewall/FirewallTowerParts.h"
#include "world/road/IRoadFirewall.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

#include <deque>
#include <optional>
#include <vector>

namespace Quillmoor {

/// The throws and the player's choices of one opening of the tower.
class FirewallTowerAction {
public:
    explicit FirewallTowerAction(int numberOfRoadsCanBurn) : _numberOfRoadsCanBurn(numberOfRoadsCanBurn) {}

    void Reset() {
        _repeatCounter = 0;
        _selectedRoads = 1;
    }
    void CountThrow() { ++_repeatCounter; }
    bool AllThrown() const { return _repeatCounter >= _numberOfRoadsCanBurn; }
    /// A chosen tile: true when it completes the player's choice.
    bool SelectRoad() {
        const int selected = _selectedRoads;
        _selectedRoads = selected < _numberOfRoadsCanBurn ? selected + 1 : 1;
        return selected >= _numberOfRoadsCanBurn;
    }

private:
    int _numberOfRoadsCanBurn;
    int _repeatCounter = 0; // throws in the current opening
    int _selectedRoads = 1; // the place of the next chosen tile, 1 to the capacity
};

class FirewallTower : public TowerEntity, public IRoadAction, public IFirewallRange, public IRoadFirewall {
public:
    static void Describe(Engine::Fields<FirewallTower>& fields);

    void Init() override;
    void Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost, ISoundService& soundService,
                   bool constructWihSound) override;
    void TowerReady() override;
    void OnTowerSell() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void ChangeActiveStateFromVirus(bool active) override;

    int TowerAction(RoadBehavior* roadBehavior, glm::vec3 hitPosition) override;
    void StopAction() override;
    void RoadSelfExit(RoadBehavior& roadBehavior) override;

    /// The tiles of every fire it keeps, oldest first, for the grade that replaces it.
    std::vector<Engine::Ref<RoadBehavior>> GetDataToUpgrade() const;
    void ReceiveUpgradeData(std::vector<Engine::Ref<RoadBehavior>> firewallData);

    /// The run of throws; the opening animation starts it through the tower's animation component.
    void StartFirewallShooting();
    void AutoIgniteRoads();

    bool IsOpen() const { return _isOpen; }
    size_t WaitingThrows() const { return _roadTargets.size(); }
    const FirewallStorage* Storage() const { return _firewallStorage ? &*_firewallStorage : nullptr; }
    BlinkColorChangeComponent* ColorChange() const { return _colorChangeComponent.Get(); }
    FirewallSpawnComponent* SpawnComponent() const { return _spawnComponent.Get(); }

private:
    void IgniteRoad(RoadBehavior& road);
    void SpawnFirewall(RoadBehavior* road);
    void PlayIgniteSound();
    void CheckBlinking();
    void PutOutWaitingTiles();
    Engine::Routine FirewallShooting();
    Engine::Routine CleanUpWhenThrown();

    std::vector<SoundClip> _igniteClips;
    Engine::Ref<FirewallAnimationComponent> _animationComponent;
    Engine::Ref<FirewallSpawnComponent> _spawnComponent;
    Engine::Ref<BlinkColorChangeComponent> _colorChangeComponent;
    std::optional<FirewallRoadCollector> _firewallRoadCollector;
    std::optional<FirewallTowerAction> _firewallTowerAction;
    std::optional<FirewallStorage> _firewallStorage;
    std::deque<Engine::Ref<RoadBehavior>> _roadTargets;    // ignited, waiting for their throw
    std::vector<Engine::Ref<RoadBehavior>> _roadsToIgnite; // for the next automatic pass
    Engine::RoutineRunner::Id _shootingRoutine = 0;
    Engine::RoutineRunner::Id _cleanUpRoutine = 0;
    bool _isOpen = false;
    bool _subscribed = false;
};

} // namespace Quillmoor
