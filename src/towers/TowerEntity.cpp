/*
 * Takes a tower from being wired up to being sold or destroyed. The flags _ticking and _listed let
 * hub and collector changes be asked for twice yet made once, so a sale, destruction and the virus
 * switch may overlap. Inject must come before TowerReady, because SubscribeTick does nothing
 * without the update service. OnTowerSell and OnDestroy both undo what TowerReady set up,
 * whichever runs first.
 */
#include "towers/TowerEntity.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "towers/components/ColorChangeComponent.h"
#include "world/collectors/TowerCollector.h"

namespace Quillmoor {

void TowerEntity::Inject(IUpdateBehaviourService& updateBehaviourService, IAchievementsService& achievementsService) {
    _updateBehaviourService = &updateBehaviourService;
    _achievementsService = &achievementsService;
}

void TowerEntity::Init() {
    _cachedTransform = &GetTransform();
    _towerEntityTransform = _cachedTransform;
    _colorChange = Owner().GetComponent<ColorChangeComponent>();
    Subscribe();
}

void TowerEntity::Construct(PrefabStaticData&, std::vector<UpgradableStat>, ISoundService& soundService,
                            bool constructWihSound) {
    _soundService = &soundService;
    _constructWihSound = constructWihSound;
}

void TowerEntity::TowerReady() {
    if (_constructWihSound)
        PlayBuildSound();
    if (!_listed) {
        _listed = true;
        TowerCollector::AddTower(this);
    }
    SubscribeTick();
}

void TowerEntity::PlayBuildSound() {
    if (_soundService && _buildSound.Clip)
        _soundService->PlaySound(_buildSound);
}

// _sold is set first so that nothing run by the later steps can subscribe the tick again. Clearing
// _listed here means that a following OnDestroy finds nothing left to remove.
void TowerEntity::OnTowerSell() {
    _sold = true;
    UnsubscribeTick();
    GetWorld().Destroy(&Owner());
    if (_listed) {
        _listed = false;
        TowerCollector::RemoveTower(this);
    }
}

void TowerEntity::OnDestroy() {
    Unsubscribe();
    // A tower destroyed with its level, not sold, must not stay listed.
    if (_listed) {
        _listed = false;
        TowerCollector::RemoveTower(this);
    }
}

void TowerEntity::Unsubscribe() {
    UnsubscribeTick();
}

void TowerEntity::ChangeActiveStateFromVirus(bool active) {
    // A sold tower keeps its state: switching it on would revive an object already handed to
    // Destroy.
    if (_sold)
        return;
    SetEnabled(active);
    if (auto* colorChange = _colorChange.Get())
        colorChange->ChangeActiveState(active);
    if (active)
        SubscribeTick();
    else
        UnsubscribeTick();
}

void TowerEntity::SubscribeTick() {
    if (_ticking || _sold || !_updateBehaviourService)
        return;
    _ticking = true;
    _updateBehaviourService->UpdateEvent.Add(this, &TowerEntity::Tick);
}

void TowerEntity::UnsubscribeTick() {
    if (!_ticking || !_updateBehaviourService)
        return;
    _ticking = false;
    _updateBehaviourService->UpdateEvent.Remove(this, &TowerEntity::Tick);
}

} // namespace Quillmoor
