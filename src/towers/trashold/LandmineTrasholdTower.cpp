/*
 * Keeps a stock of mines on the nearby road and turns their blasts into damage. The tower finds
 * its thrower in Init, fills it with stats in Construct and starts it in TowerReady, so the calls
 * must come in that order. The thrower's routine adds mines to _landmines until the list is full
 * and then ends; a blast, found through Tick, frees a place and starts it again. The throw events
 * run the other way, from thrower to tower, and work the lid.
 */
#include "towers/trashold/LandmineTrasholdTower.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "towers/trashold/Landmine.h"
#include "units/IDamageable.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quillmoor {

// ---- the thrower ----

void LandmineThrowerComponent::Describe(Engine::Fields<LandmineThrowerComponent>& fields) {
    fields.Base<DealDamageComponent>();
    fields("_landminePrefab", &LandmineThrowerComponent::_landminePrefab);
    fields("_firePoint", &LandmineThrowerComponent::_firePoint);
    fields("_minePlaceholder", &LandmineThrowerComponent::_minePlaceholder);
    fields("_mineContainer", &LandmineThrowerComponent::_mineContainer);
    fields("_landmineRadius", &LandmineThrowerComponent::_landmineRadius);
    fields("_roadCenterRadius", &LandmineThrowerComponent::_roadCenterRadius);
}

void LandmineThrowerComponent::InitComponent(float upgradedDamage, float upgradedCritChance,
                                             Quillmoor::DamageType damageType, float attackSpeed, float aoeDamageRange,
                                             float aoeDamageRatio, float stunTime, float upgradedStunChance,
                                             Engine::LayerMask whatIsDamageable, ISoundService& soundService,
                                             int maxLandmineAmount, float range) {
    _basicDamage = upgradedDamage;
    _range = range;
    _cachedTransform = &GetTransform();
    _soundService = &soundService;
    _dataAoeDamageRange = aoeDamageRange;
    _landmineThrowDelay = 1.0f / attackSpeed;
    _maxLandmineAmount = maxLandmineAmount;
    _whatIsDamageable = whatIsDamageable;
    _dataStunTime = stunTime;
    _upgradedStunChance = upgradedStunChance;
    _attackDetails = {};
    _attackDetails.DamageAmount = upgradedDamage;
    _attackDetails.CritChance = upgradedCritChance;
    _attackDetails.DamageType = damageType;
    // Copied once the damage type is set, so the splash keeps it; amount and crit chance are then
    // replaced. With 50 damage and a ratio of 0.4 the struck enemy is dealt 50 and the others in
    // range 20, with no crit chance.
    _aoeAttackDetails = _attackDetails;
    _aoeAttackDetails.DamageAmount = upgradedDamage * aoeDamageRatio;
    _aoeAttackDetails.CritChance = 0;
}

std::vector<Landmine*> LandmineThrowerComponent::Landmines() const {
    std::vector<Landmine*> mines;
    for (const Engine::Ref<Landmine>& mine : _landmines)
        if (Landmine* live = mine.Get())
            mines.push_back(live);
    return mines;
}

bool LandmineThrowerComponent::Throwing() const {
    return _throwingRoutine && Engine::RoutineRunner::IsRunning(*_throwingRoutine);
}

void LandmineThrowerComponent::EnableThrowingCoroutine() {
    // A second call while a routine runs changes nothing, so two routines never fill the list at
    // once. The flag also stops a late blast from restarting the throws while a virus holds the
    // tower.
    if (Throwing() || !CanThrowMines)
        return;
    _throwingRoutine = StartCoroutine(ThrowingRoutine());
}

void LandmineThrowerComponent::DisableThrowingCoroutine() {
    // Time already waited is lost: the next start runs its interval from the beginning.
    if (_throwingRoutine)
        StopCoroutine(*_throwingRoutine);
    _throwingRoutine.reset();
    ShowPlaceholder(false);
}

Engine::Routine LandmineThrowerComponent::ThrowingRoutine() {
    while (!MaxMinesReached()) {
        // The interval includes the time the mine is shown. A delay of 2.5 waits 1.8 seconds and
        // shows it for 0.7; a delay of 0.5 skips the wait, so throws come 0.7 seconds apart.
        const float wait = _landmineThrowDelay - ANIM_PREPARE_TIME;
        if (wait > 0)
            co_await Engine::Seconds(wait);
        ShowPlaceholder(true);
        OnMineThrowStarted();
        co_await Engine::Seconds(ANIM_PREPARE_TIME);
        ThrowLandmine();
        // Raised even when no landing point was found, so that the lid closes; the list has not
        // grown then, and the loop tries again after another interval.
        OnMineThrowEnded();
    }
    _throwingRoutine.reset();
}

void LandmineThrowerComponent::ShowPlaceholder(bool shown) {
    if (Engine::SceneObject* placeholder = _minePlaceholder.Get())
        placeholder->SetActive(shown);
}

void LandmineThrowerComponent::UpdateMines() {
    // A blast takes its mine out of the list: walk a copy, and skip any mine that has left the list meanwhile,
    // so that no other mine is skipped or checked twice.
    const std::vector<Engine::Ref<Landmine>> mines = _landmines;
    for (const Engine::Ref<Landmine>& ref : mines) {
        Landmine* mine = ref.Get();
        if (!mine || std::find(_landmines.begin(), _landmines.end(), ref) == _landmines.end())
            continue;
        if (mine->MineReady())
            mine->CheckForEnemy();
    }
}

void LandmineThrowerComponent::ThrowLandmine() {
    if (!_cachedTransform)
        return;
    const glm::vec3 origin = _cachedTransform->Position();
    // A tile whose centre lies just outside the range can still offer a point inside it. With a
    // range of 4, tiles are gathered out to 5, while GetThrowPosition accepts points only up to 4.
    const std::vector<RoadBehavior*> roads =
        RoadCollector::GetActiveRoadsInRange(origin, _range * FIND_ROAD_RANGE_MULTIPLIER);
    if (roads.empty())
        return;
    std::optional<glm::vec3> landing;
    // Six requests at most, each sampling up to once per tile found: with 5 tiles, no more than 30
    // samples. Spacing is a preference, not a guarantee, so mines can lie closer together than
    // _landmineRadius on a crowded road.
    for (int attempt = 0; attempt <= MAX_NESTING; ++attempt) {
        landing = GetThrowPosition(roads);
        if (!landing || FarFromOtherMines(*landing))
            break; // an accepted point, or no point at all; after the last attempt its point is used
    }
    if (!landing)
        return; // no try fell within the throw range: skipped until the next interval

    Engine::SceneObject* firePoint = _firePoint.Get();
    if (!firePoint || _landminePrefab.Empty())
        return;
    const Engine::Transform& from = firePoint->GetTransform();
    auto* mine =
        Engine::Pool::Spawn<Landmine>(_landminePrefab, Engine::Placement{nullptr, from.Position(), from.Rotation()});
    if (!mine)
        return;
    if (Engine::SceneObject* container = _mineContainer.Get())
        mine->Owner().SetParent(container, true);
    if (_soundService)
        mine->Construct(_whatIsDamageable, *_soundService);
    // One subscription per throw, taken off again on the blast, the sale or the thrower's
    // destruction; a leftover one would report a reused mine's blast twice.
    mine->OnMineExploded.Add(this, &LandmineThrowerComponent::OnMineExploded);
    // Arming began in Construct, so it counts from the throw: the flight uses 0.6 of that second,
    // and the mine lies on the road for another 0.4 before it can go off.
    mine->SetFlight(Engine::Tween::Jump(&mine->Owner(), *landing, MINE_JUMP_POWER, 1, MINE_JUMP_DURATION));
    _landmines.emplace_back(mine);
    ShowPlaceholder(false);
}

std::optional<glm::vec3> LandmineThrowerComponent::GetThrowPosition(const std::vector<RoadBehavior*>& roads) const {
    const glm::vec3 origin = _cachedTransform->Position();
    Engine::Random& random = Engine::Random::Game();
    for (size_t attempt = 0; attempt < roads.size(); ++attempt) {
        const RoadBehavior* road = roads[size_t(random.Range(0, int(roads.size())))];
        const glm::vec3 centre = road->GetTransform().Position();
        // Uniform over the disc: the square root keeps points from crowding its middle.
        const float angle = random.Range(0.0f, glm::two_pi<float>());
        const float distance = _roadCenterRadius * std::sqrt(random.Range(0.0f, 1.0f));
        const glm::vec3 point{centre.x + distance * std::cos(angle), Y_OFFSET, centre.z + distance * std::sin(angle)};
        // The distance is taken in three dimensions, so the drop to Y_OFFSET counts. With the
        // tower at height 0 and a range of 3, a point 2.9 away on the ground is about 3.02 away
        // and is turned down.
        if (glm::distance(point, origin) <= _range)
            return point;
    }
    return std::nullopt;
}

bool LandmineThrowerComponent::FarFromOtherMines(glm::vec3 point) const {
    // A mine still in flight is measured at its place in the air, not where it will land. A gap
    // exactly equal to _landmineRadius counts as too near.
    for (const Engine::Ref<Landmine>& ref : _landmines)
        if (Landmine* mine = ref.Get())
            if (glm::distance(mine->GetTransform().Position(), point) <= _landmineRadius)
                return false;
    return true;
}

void LandmineThrowerComponent::OnMineExploded(Landmine* mine, EnemyUnit* enemyTarget) {
    mine->OnMineExploded.Remove(this, &LandmineThrowerComponent::OnMineExploded);
    const glm::vec3 blast = mine->GetTransform().Position();

    // The damage may remove the enemy, so it is held by Ref and looked up again before the stun.
    Engine::Ref<EnemyUnit> struck = enemyTarget;
    if (EnemyUnit* enemy = struck.Get()) {
        if (IDamageable* damageable = enemy->Damageable())
            damageable->TakeDamage(_attackDetails);
        if (EnemyUnit* alive = struck.Get())
            if (StunComponent* stun = alive->GetStunComponent())
                stun->Stun(_upgradedStunChance, _dataStunTime);
    }

    // Gather first: a kill takes the unit out of the registry.
    std::vector<Engine::Ref<EnemyUnit>> around;
    for (EnemyUnit* enemy : std::vector<EnemyUnit*>(UnitCollector::AliveEnemies())) {
        if (!enemy || enemy == enemyTarget || enemy->Owner().IsBeingDestroyed())
            continue;
        if (!Engine::Layers::Contains(_whatIsDamageable, enemy->Owner().Layer()))
            continue;
        // Height counts for the splash, although it did not for the trigger. The enemy that set
        // the mine off was left out above, so it is not hit twice.
        if (glm::distance(enemy->GetTransform().Position(), blast) <= _dataAoeDamageRange)
            around.emplace_back(enemy);
    }
    for (const Engine::Ref<EnemyUnit>& ref : around)
        if (EnemyUnit* enemy = ref.Get())
            if (IDamageable* damageable = enemy->Damageable())
                damageable->TakeDamage(_aoeAttackDetails);

    // The mine must leave the list before the count. With a maximum of 3 and 3 on the road, the
    // list drops to 2 and throwing restarts; if the routine is still running, the call does
    // nothing.
    std::erase(_landmines, Engine::Ref<Landmine>(mine));
    if (!MaxMinesReached())
        EnableThrowingCoroutine();
}

void LandmineThrowerComponent::DespawnLandmines() {
    const std::vector<Engine::Ref<Landmine>> mines = std::move(_landmines);
    _landmines.clear();
    // Every handler comes off and the list is emptied before the first mine is disabled, so the
    // removal cannot come back here as a blast or change the list being walked.
    for (const Engine::Ref<Landmine>& ref : mines)
        if (Landmine* mine = ref.Get())
            mine->OnMineExploded.Remove(this, &LandmineThrowerComponent::OnMineExploded);
    for (const Engine::Ref<Landmine>& ref : mines)
        if (Landmine* mine = ref.Get())
            mine->Disable();
}

void LandmineThrowerComponent::OnDestroy() {
    // The mines are objects of their own and can outlast this component, so they must let go of
    // it.
    for (const Engine::Ref<Landmine>& ref : _landmines)
        if (Landmine* mine = ref.Get())
            mine->OnMineExploded.Remove(this, &LandmineThrowerComponent::OnMineExploded);
    _landmines.clear();
}

// ---- the tower ----

void LandmineTrasholdTower::Describe(Engine::Fields<LandmineTrasholdTower>& fields) {
    fields.Base<TowerEntity>();
}

void LandmineTrasholdTower::Init() {
    TowerEntity::Init();
    _landmineThrower = Owner().GetComponent<LandmineThrowerComponent>();
    _animator = Owner().GetComponent<Engine::Animator>();
    Open = Engine::Animator::StringToHash("Open");
    if (LandmineThrowerComponent* thrower = _landmineThrower.Get()) {
        thrower->OnMineThrowStarted.Add(this, &LandmineTrasholdTower::OpenLid);
        thrower->OnMineThrowEnded.Add(this, &LandmineTrasholdTower::CloseLid);
    }
}

void LandmineTrasholdTower::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                                      ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<LandmineTrasholdStaticData*>(&staticData);
    if (!record)
        throw std::invalid_argument("a landmine tower needs a landmine threshold record");
    // Damage, crit chance and stun chance carry the bought boosts; attack speed, ranges, splash
    // ratio, stun time and the mine limit are passed on from the record as they are.
    const StatExtensions::TrasholdStats stats = StatExtensions::UpgradedTrasholdStats(*record, statsBoost);
    if (LandmineThrowerComponent* thrower = _landmineThrower.Get())
        thrower->InitComponent(stats.Damage, stats.CritChance, record->DamageType(), record->AttackSpeed(),
                               record->AoeDamageRange(), record->AoeDamageRatio(), record->StunTime(), stats.StunChance,
                               record->WhatCanBeDetected(), soundService, record->MaxLandmineAmount(), record->Range());
}

void LandmineTrasholdTower::TowerReady() {
    if (LandmineThrowerComponent* thrower = _landmineThrower.Get())
        if (!thrower->MaxMinesReached())
            thrower->EnableThrowingCoroutine();
    TowerEntity::TowerReady();
}

void LandmineTrasholdTower::Tick() {
    // CanThrowMines is not asked here: it holds back new throws, not the mines already lying on
    // the road.
    if (LandmineThrowerComponent* thrower = _landmineThrower.Get())
        thrower->UpdateMines();
}

void LandmineTrasholdTower::OnTowerSell() {
    if (LandmineThrowerComponent* thrower = _landmineThrower.Get())
        thrower->DespawnLandmines();
    TowerEntity::OnTowerSell();
}

void LandmineTrasholdTower::ChangeActiveStateFromVirus(bool active) {
    TowerEntity::ChangeActiveStateFromVirus(active);
    LandmineThrowerComponent* thrower = _landmineThrower.Get();
    if (!thrower || Sold())
        return;
    // The flag is set first because EnableThrowingCoroutine refuses while it is false. Switching
    // off can cut the routine between its two events, so the lid is closed by hand.
    thrower->CanThrowMines = active;
    if (active) {
        thrower->EnableThrowingCoroutine();
    } else {
        thrower->DisableThrowingCoroutine();
        CloseLid();
    }
}

void LandmineTrasholdTower::OpenLid() {
    if (_animator && _animator->HasController())
        _animator->SetBool(Open, true);
}

void LandmineTrasholdTower::CloseLid() {
    if (_animator && _animator->HasController())
        _animator->SetBool(Open, false);
}

void LandmineTrasholdTower::OnDestroy() {
    if (LandmineThrowerComponent* thrower = _landmineThrower.Get()) {
        thrower->OnMineThrowStarted.Remove(this, &LandmineTrasholdTower::OpenLid);
        thrower->OnMineThrowEnded.Remove(this, &LandmineTrasholdTower::CloseLid);
    }
    TowerEntity::OnDestroy();
}

} // namespace Quillmoor
