/*
 * Joins the spawner, the action component and the door animator into one tower. Init finds the
 * three, Construct hands them their services and range, and TowerReady places the collection point
 * and then starts the squad, so the calls must come in that order. Afterwards road animations and
 * the virus state switch the spawner on or off, with HasActiveRoad deciding whether it may run at
 * all. Each spawn comes back as an event that opens the doors.
 */
#include "towers/moderator/ModeratorTowerEntity.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IUnitFactory.h"
#include "towers/moderator/ModeratorSpawnComponent.h"
#include "towers/moderator/ModeratorTowerActionComponent.h"
#include "towers/moderator/ModeratorTowerAnimator.h"

#include <stdexcept>

namespace Quillmoor {

void ModeratorTowerEntity::Describe(Engine::Fields<ModeratorTowerEntity>& fields) {
    fields.Base<TowerEntity>();
    fields.Inject(&ModeratorTowerEntity::Inject);
}

void ModeratorTowerEntity::Inject(IUnitFactory& unitFactory) {
    _unitFactory = &unitFactory;
}

void ModeratorTowerEntity::Init() {
    _towerAnimator = Owner().GetComponent<ModeratorTowerAnimator>();
    _spawnComponent = Owner().GetComponent<ModeratorSpawnComponent>();
    _actionComponent = Owner().GetComponent<ModeratorTowerActionComponent>();
    // Later methods use the spawner and the action component without a test, so a tower lacking
    // either is stopped here. The animator may be missing, since its uses check for it.
    if (!_spawnComponent || !_actionComponent)
        throw std::logic_error(DebugName() + ": a moderator tower needs its spawner and its action component");
    TowerEntity::Init();
}

void ModeratorTowerEntity::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                                     ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<ModeratorTowerStaticData*>(&staticData);
    if (!record)
        throw std::logic_error(DebugName() + ": a moderator tower needs a moderator tower record, not " +
                               std::string(staticData.KindName()));
    if (!_unitFactory || !_achievementsService)
        throw std::logic_error(DebugName() + ": the moderator tower was not given its services");
    // The boosts are moved only now, after the base class was given them; moved any earlier, the
    // base would receive an emptied list.
    _spawnComponent->Construct(*_unitFactory, std::move(statsBoost), *_achievementsService);
    _actionComponent->SetTowerActionRange(record->Range());
    _actionComponent->SetTowerTransform(&_actionComponent->GetTransform());
}

void ModeratorTowerEntity::TowerReady() {
    // This settles the active road flag that is read below to decide whether a squad is created.
    _actionComponent->Initialize();
    if (ModeratorTowerAnimator* animator = _towerAnimator.Get())
        animator->Init();
    TowerEntity::TowerReady();
    // Without a road no squad is created and the spawner is switched off;
    // ValidateModeratorPosition later takes that disabled state as its cue to start it.
    if (_actionComponent->HasActiveRoad())
        _spawnComponent->Initialize();
    else
        _spawnComponent->SetEnabled(false);
}

void ModeratorTowerEntity::OnTowerSell() {
    if (ModeratorSpawnComponent* spawner = _spawnComponent.Get())
        spawner->DestroyModerators();
    TowerEntity::OnTowerSell();
}

void ModeratorTowerEntity::Subscribe() {
    // The flag keeps a repeated call from adding the handlers a second time.
    if (_subscribed)
        return;
    _subscribed = true;
    EventHub::OnRoadAnimationDone.Add(this, &ModeratorTowerEntity::ValidateModeratorPosition);
    _spawnComponent->UnitSpawned.Add(this, &ModeratorTowerEntity::OnModeratorSpawned);
}

void ModeratorTowerEntity::Unsubscribe() {
    if (_subscribed) {
        _subscribed = false;
        EventHub::OnRoadAnimationDone.Remove(this, &ModeratorTowerEntity::ValidateModeratorPosition);
        if (ModeratorSpawnComponent* spawner = _spawnComponent.Get())
            spawner->UnitSpawned.Remove(this, &ModeratorTowerEntity::OnModeratorSpawned);
    }
    TowerEntity::Unsubscribe();
}

void ModeratorTowerEntity::ChangeActiveStateFromVirus(bool active) {
    TowerEntity::ChangeActiveStateFromVirus(active);
    if (Sold())
        return;
    // Without this test a call with true would switch on a spawner that has no road to send its
    // defenders to.
    if (_actionComponent->HasActiveRoad())
        _spawnComponent->SetEnabled(active);
}

void ModeratorTowerEntity::ValidateModeratorPosition() {
    if (Sold() || _actionComponent->CheckIsRoadStillActive())
        return;
    _actionComponent->TryMovePointOnNearestRoad();
    if (_actionComponent->HasActiveRoad()) {
        // An enabled spawner keeps its squad and only the point moves. For a disabled one,
        // Initialize creates the squad if there never was one; an earlier squad returns through
        // its respawn queue instead.
        if (!_spawnComponent->Enabled()) {
            _spawnComponent->SetEnabled(true);
            _spawnComponent->Initialize();
        }
        return;
    }
    // The spawner is switched off first, so respawns queued by the falling defenders wait until a
    // road opens again.
    _spawnComponent->SetEnabled(false);
    _spawnComponent->DestroyModerators();
}

void ModeratorTowerEntity::OnModeratorSpawned() {
    if (ModeratorTowerAnimator* animator = _towerAnimator.Get())
        animator->OpenThenCloseDoorsCoroutineStart();
}

} // namespace Quillmoor
