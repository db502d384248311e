/*
 * Keeps a queue between setting tiles alight and throwing fires at them. Tiles enter it from the
 * automatic pass or the player's choice, and the first of an opening starts the animation whose
 * event begins the run of throws. That run takes one tile per frame, asks the thrower for a fire
 * and records the pair in the store, which caps how many burn. Init has to come before Construct,
 * and Construct before a tile can be lit.
 */
#include "towers/firewall/FirewallTower.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/services/EventHub.h"
#include "towers/firewall/Firewall.h"
#include "towers/firewall/FirewallTowerComponents.h"
#include "world/road/RoadBehavior.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

void FirewallTower::Describe(Engine::Fields<FirewallTower>& fields) {
    fields.Base<TowerEntity>();
    fields("_igniteClips", &FirewallTower::_igniteClips);
}

// Construct uses the thrower and the animation without testing them, so a missing one stops here.
// The tint may be absent: a colour component of another kind casts to null, and the tower then
// does not blink.
void FirewallTower::Init() {
    TowerEntity::Init();
    _roadTargets.clear();
    _roadsToIgnite.clear();
    _spawnComponent = Owner().GetComponent<FirewallSpawnComponent>();
    _animationComponent = Owner().GetComponent<FirewallAnimationComponent>();
    _colorChangeComponent = dynamic_cast<BlinkColorChangeComponent*>(_colorChange.Get());
    if (!_spawnComponent || !_animationComponent)
        throw std::logic_error(DebugName() + ": a firewall tower needs its thrower and its animation component");
}

void FirewallTower::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                              ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<FirewallStaticData*>(&staticData);
    if (!record)
        throw std::logic_error(DebugName() + ": a firewall tower needs a firewall record, not " +
                               std::string(staticData.KindName()));
    _spawnComponent->Init(record->DamageAmount() + StatExtensions::GetUpgradedStat(statsBoost, StatName::Damage),
                          record->CritChance() + StatExtensions::GetUpgradedStat(statsBoost, StatName::CritChance),
                          record->WhatIsDamageable(), record->AbilityChance(), record->FirewallFlyDuration(),
                          record->DamageType());
    _animationComponent->Init();
    // A negative count becomes 0; the store then counts as full from the start and the automatic
    // pass lights nothing.
    const int capacity = std::max(record->NumberOfRoadsCanBurn(), 0);
    _firewallRoadCollector.emplace(GetTransform());
    _firewallStorage.emplace(capacity);
    _firewallTowerAction.emplace(capacity);
}

void FirewallTower::TowerReady() {
    TowerEntity::TowerReady();
    AutoIgniteRoads();
}

void FirewallTower::Subscribe() {
    if (_subscribed)
        return;
    _subscribed = true;
    EventHub::OnRoadAnimationDone.Add(this, &FirewallTower::AutoIgniteRoads);
}

void FirewallTower::Unsubscribe() {
    if (_subscribed) {
        _subscribed = false;
        EventHub::OnRoadAnimationDone.Remove(this, &FirewallTower::AutoIgniteRoads);
    }
    TowerEntity::Unsubscribe();
}

void FirewallTower::AutoIgniteRoads() {
    // A tower that a virus holds lights nothing; it fills its places when it is let go.
    if (Sold() || !Enabled() || !_firewallStorage || _firewallStorage->AllRoadsIgnited())
        return;
    // Tiles kept from before (a virus, an upgrade) that a stage has closed or another fire has taken since are
    // not set alight again; their places are filled like any free one.
    std::erase_if(_roadsToIgnite, [](const Engine::Ref<RoadBehavior>& road) {
        const RoadBehavior* tile = road.Get();
        return !tile || !tile->IsRoadActive() || FirewallRoadCollector::RoadUnavailable(*tile);
    });
    // A grade below the one that handed its tiles over keeps the oldest of them, as many as it has places.
    const int required = _firewallStorage->RequiredRoadsAmount();
    // Some place is free here, so required is above zero. With 3 places and 1 fire burning it is
    // 2: three kept tiles are cut to the first two, and the collector below is asked for 0 more.
    if (int(_roadsToIgnite.size()) > required)
        _roadsToIgnite.resize(size_t(required));
    const int capacity = _firewallStorage->NumberOfRoadsCanBurn();
    if (int(_roadsToIgnite.size()) < capacity)
        _firewallRoadCollector->AddRoadsToIgnite(_roadsToIgnite, required - int(_roadsToIgnite.size()));
    const std::vector<Engine::Ref<RoadBehavior>> roads = std::move(_roadsToIgnite);
    _roadsToIgnite.clear();
    for (const Engine::Ref<RoadBehavior>& road : roads)
        if (RoadBehavior* tile = road.Get())
            IgniteRoad(*tile);
    _isOpen = false; // the throws queued already still happen
    if (roads.empty())
        CheckBlinking();
}

// The tile is lit and queued at once, but its throw waits for the run. Only the first tile of an
// opening resets the counters and sets the trigger; later ones just join the queue.
void FirewallTower::IgniteRoad(RoadBehavior& road) {
    if (!_isOpen) {
        _isOpen = true;
        _firewallTowerAction->Reset();
        _animationComponent->StartAnimation();
    }
    _roadTargets.emplace_back(&road);
    road.IgniteRoad(this);
}

// A second run would take tiles from the same queue, so an event during a run is ignored; the
// running one picks up whatever was queued meanwhile.
void FirewallTower::StartFirewallShooting() {
    if (Sold() || (_shootingRoutine != 0 && Engine::RoutineRunner::IsRunning(_shootingRoutine)))
        return;
    _shootingRoutine = StartCoroutine(FirewallShooting());
}

// Makes at most one throw per frame. After an automatic pass _isOpen is false, so the run ends
// once the queue is empty: 3 tiles take three frames and the fourth shuts the tower. An opening by
// the player stays open over an empty queue until StopAction or until the throws reach the
// capacity.
Engine::Routine FirewallTower::FirewallShooting() {
    bool first = true;
    while (true) {
        // A tile set alight is always thrown at before the tower shuts, however many throws this opening has had.
        if (!first && _roadTargets.empty() && (!_isOpen || _firewallTowerAction->AllThrown())) {
            _animationComponent->PlayCloseAnimation();
            _isOpen = false;
            CheckBlinking();
            co_return;
        }
        first = false;
        if (!_roadTargets.empty()) {
            Engine::Ref<RoadBehavior> road = _roadTargets.front();
            _roadTargets.pop_front();
            SpawnFirewall(road.Get());
            PlayIgniteSound();
        }
        co_await Engine::NextFrame();
    }
}

void FirewallTower::SpawnFirewall(RoadBehavior* road) {
    if (!road || !road->IsRoadActive())
        return; // closed before its throw
    Firewall* fire = _spawnComponent->CreateFirewallAndShoot(road);
    if (!fire)
        return;
    // The pair is stored at the throw, not at the landing, so a fire in the air already takes a
    // place and can push the oldest one out.
    _firewallStorage->AddNewFirewallPair(*road, fire);
    _firewallTowerAction->CountThrow();
}

void FirewallTower::PlayIgniteSound() {
    if (!_soundService || _igniteClips.empty())
        return;
    _randomNumber = Engine::Random::Cosmetic().Range(0, int(_igniteClips.size()));
    const SoundClip& clip = _igniteClips[size_t(_randomNumber)];
    if (clip.Clip)
        _soundService->PlaySound(clip);
}

void FirewallTower::CheckBlinking() {
    BlinkColorChangeComponent* tint = _colorChangeComponent.Get();
    // A tower that a virus holds stays grey, also when a run of throws ends meanwhile; letting go decides again.
    if (!tint || !_firewallStorage || !Enabled())
        return;
    // The second test counts active tiles in range, burning ones included, so a free place keeps
    // the tower blinking even when the tiles nearby are taken.
    if (_firewallStorage->AllRoadsIgnited() || !_firewallRoadCollector->HasActiveRoadsNearby())
        tint->StopBlinking();
    else
        tint->StartBlinking();
}

int FirewallTower::TowerAction(RoadBehavior* roadBehavior, glm::vec3 /*hitPosition*/) {
    if (!roadBehavior || roadBehavior->CurrentFirewallTower() || Sold() || !_firewallStorage)
        return int(RoadActionResult::Rejected);
    for (const Engine::Ref<RoadBehavior>& waiting : _roadTargets)
        if (waiting.Get() == roadBehavior)
            return int(RoadActionResult::Accepted);
    const Road::RoadStateMachine* machine = roadBehavior->StateMachine();
    if (!machine || !machine->InState<Road::HighlightedRoadState>())
        return int(RoadActionResult::Rejected);
    // IgniteRoad has to come before SelectRoad, because the first tile of an opening resets the
    // choice counter. With 3 places the choices return Accepted, Accepted, Complete; the other way
    // round the reset would swallow the first choice and Complete would come with the fourth.
    IgniteRoad(*roadBehavior);
    return int(_firewallTowerAction->SelectRoad() ? RoadActionResult::Complete : RoadActionResult::Accepted);
}

void FirewallTower::StopAction() {
    _isOpen = false;
}

void FirewallTower::RoadSelfExit(RoadBehavior& roadBehavior) {
    if (_firewallStorage)
        _firewallStorage->RoadSelfExit(roadBehavior);
}

// Tiles still in the queue have no pair yet and are left out. Read it before OnTowerSell, which
// empties the store.
std::vector<Engine::Ref<RoadBehavior>> FirewallTower::GetDataToUpgrade() const {
    std::vector<Engine::Ref<RoadBehavior>> roads;
    if (_firewallStorage)
        for (const AttachedFirewall& pair : _firewallStorage->AttachedFirewalls())
            roads.push_back(pair.Road);
    return roads;
}

// Init clears this list and the pass in TowerReady uses it, so the hand-over belongs between the
// two.
void FirewallTower::ReceiveUpgradeData(std::vector<Engine::Ref<RoadBehavior>> firewallData) {
    _roadsToIgnite = std::move(firewallData);
}

// Being caught copies the burning tiles to the list and puts the fires out once the queue is
// empty; being let go lights them again through the automatic pass. If the clean-up is still
// pending then, it is dropped together with the copied list.
void FirewallTower::ChangeActiveStateFromVirus(bool active) {
    TowerEntity::ChangeActiveStateFromVirus(active);
    if (Sold())
        return;
    if (active) {
        // Let go before the fires went out: they still burn, and nothing is to be lit again.
        if (_cleanUpRoutine != 0 && Engine::RoutineRunner::IsRunning(_cleanUpRoutine)) {
            StopCoroutine(_cleanUpRoutine);
            _roadsToIgnite.clear();
        }
        _cleanUpRoutine = 0;
        AutoIgniteRoads();
        return;
    }
    if (BlinkColorChangeComponent* tint = _colorChangeComponent.Get())
        tint->EndBlinkingRoutine(); // the grey stays while the virus holds it
    for (const Engine::Ref<RoadBehavior>& road : GetDataToUpgrade())
        _roadsToIgnite.push_back(road);
    if (_cleanUpRoutine == 0 || !Engine::RoutineRunner::IsRunning(_cleanUpRoutine))
        _cleanUpRoutine = StartCoroutine(CleanUpWhenThrown());
}

// A throw stores its pair in the same step that takes its tile off the queue, so with the queue
// empty no fire is left for CleanUp to miss.
Engine::Routine FirewallTower::CleanUpWhenThrown() {
    while (!_roadTargets.empty())
        co_await Engine::NextFrame();
    if (_firewallStorage)
        _firewallStorage->CleanUp();
    _cleanUpRoutine = 0;
}

void FirewallTower::PutOutWaitingTiles() {
    // Tiles set alight but not thrown at yet would keep burning for a tower that is gone.
    const std::deque<Engine::Ref<RoadBehavior>> waiting = std::move(_roadTargets);
    _roadTargets.clear();
    for (const Engine::Ref<RoadBehavior>& road : waiting)
        if (RoadBehavior* tile = road.Get(); tile && tile->CurrentFirewallTower() == this)
            tile->ExtinguishRoad();
}

// Fires in the air are in the store too and go back to the pool with it; queued tiles are not, and
// need their own step. The thrower then stops the jumps still running.
void FirewallTower::OnTowerSell() {
    if (_firewallStorage)
        _firewallStorage->CleanUp();
    PutOutWaitingTiles();
    if (FirewallSpawnComponent* thrower = _spawnComponent.Get())
        thrower->CleanUp();
    TowerEntity::OnTowerSell();
}

} // namespace Quillmoor
