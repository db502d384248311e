/*
 * Hands one stat boost to the towers on the field and keeps a ledger, _boosted, of who got what.
 * Towers arrive by two ways, the sweep over all living towers and the event for a new one, and
 * both end in Give, which alone adds to the ledger. Taking back works from the ledger and never
 * from the list of living towers. The subscription flag doubles as the permission to give, so it
 * must be set before any sweep.
 */
#include "towers/totem/StatBoostComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "towers/TowerEntity.h"
#include "towers/components/DealDamageComponent.h"
#include "towers/components/DetectComponent.h"
#include "towers/totem/TotemTower.h"
#include "world/collectors/TowerCollector.h"

#include <algorithm>
#include <utility>

namespace Quillmoor {

void StatBoostComponent::Describe(Engine::Fields<StatBoostComponent>& fields) {
    fields("_currentStatBoost", &StatBoostComponent::_currentStatBoost);
    fields("_boostPercent", &StatBoostComponent::_boostPercent);
}

// Subscribing comes before the sweep because Give refuses while the component is not listening;
// the other way round, a first Init would boost nobody.
void StatBoostComponent::Init(StatName currentStat) {
    _currentStatBoost = currentStat;
    Subscribe();
    ChangeStatBoostForAllTowers(true);
}

// Listening stops first, so a tower added while boosts are being taken back gets none. A second
// call finds no subscription and an empty ledger and changes nothing, which lets sale,
// unsubscribing and destruction each call it.
void StatBoostComponent::CleanUp() {
    Unsubscribe();
    DisableBoostEffect();
}

// The take-back has to come first because Give skips towers already in the ledger. In a switch
// from damage to range, a tower still listed with damage would keep it and never get range.
void StatBoostComponent::EnableBoostEffect(StatName statName) {
    DisableBoostEffect();
    _currentStatBoost = statName;
    ChangeStatBoostForAllTowers(true);
}

void StatBoostComponent::DisableBoostEffect() {
    ChangeStatBoostForAllTowers(false);
}

void StatBoostComponent::Subscribe() {
    // Init runs again each time the totem wakes; the flag keeps the handler from being added
    // twice.
    if (_subscribed)
        return;
    _subscribed = true;
    TowerCollector::OnTowerAdded.Add(this, &StatBoostComponent::ApplyBoostForNewTower);
}

void StatBoostComponent::Unsubscribe() {
    if (!_subscribed)
        return;
    _subscribed = false;
    TowerCollector::OnTowerAdded.Remove(this, &StatBoostComponent::ApplyBoostForNewTower);
}

void StatBoostComponent::ApplyBoostForNewTower(TowerEntity* tower) {
    Give(tower);
}

void StatBoostComponent::ChangeStatBoostForAllTowers(bool active) {
    if (!active) {
        // Back from exactly the towers that hold the boost, with the stat each was given.
        const std::vector<Given> given = std::exchange(_boosted, {});
        // The ledger was emptied before this loop, so a nested call made from here finds nothing
        // to take back a second time. Towers destroyed since are skipped.
        for (const Given& g : given)
            if (TowerEntity* tower = g.tower.Get())
                SwitchBoostEffect(*tower, g.stat, false);
        return;
    }
    const std::vector<TowerEntity*> towers = TowerCollector::AliveTowers(); // a copy: a handler may change it
    for (TowerEntity* tower : towers)
        Give(tower);
}

void StatBoostComponent::Give(TowerEntity* tower) {
    // A totem that is not listening (switched off, sold, replaced) gives nothing.
    if (!_subscribed || !tower || tower->Sold() || dynamic_cast<TotemTower*>(tower))
        return;
    // Clears dead entries before the search, so the ledger does not grow as towers come and go.
    std::erase_if(_boosted, [](const Given& g) { return !g.tower; }); // towers gone since
    // A tower can be offered more than once, by the event and by a later sweep, and must be
    // boosted once. The ledger belongs to this totem, so a boost from another totem does not count
    // here.
    const bool holds =
        std::any_of(_boosted.begin(), _boosted.end(), [tower](const Given& g) { return g.tower.Get() == tower; });
    if (holds)
        return;
    // Listed only if the boost was really applied. A tower without the matching component stays
    // out, so nothing is later taken from it that it never had.
    if (SwitchBoostEffect(*tower, _currentStatBoost, true))
        _boosted.push_back({Engine::Ref<TowerEntity>(tower), _currentStatBoost});
}

// Giving and taking back run through the same branch with the same share, which is how they cancel
// out. The share is read at the time of the call, so _boostPercent must not change while towers
// hold the boost: given at 0.2, it must be taken back at 0.2.
bool StatBoostComponent::SwitchBoostEffect(TowerEntity& tower, StatName stat, bool active) const {
    Engine::SceneObject& object = tower.Owner();
    switch (stat) {
    case StatName::Damage:
        if (auto* damage = object.GetComponent<DealDamageComponent>()) {
            damage->ChangeDamageBoost(_boostPercent, active);
            return true;
        }
        return false;
    case StatName::Range:
        if (auto* detect = object.GetComponent<DetectComponent>()) {
            detect->ChangeStatBoost(_boostPercent, active);
            return true;
        }
        return false;
    case StatName::CritChance:
        // Damage and crit chance live in the same component but are raised through separate calls,
        // so the stat kept in the ledger decides which of them is undone.
        if (auto* damage = object.GetComponent<DealDamageComponent>()) {
            damage->ChangeCritBoost(_boostPercent, active);
            return true;
        }
        return false;
    case StatName::AttackSpeed:
        if (auto* speed = object.GetComponent<AttackSpeedDamageComponent>()) {
            speed->ChangeStatBoost(_boostPercent, active);
            return true;
        }
        return false;
    default:
        return false; // no other stat can be raised
    }
}

} // namespace Quillmoor
