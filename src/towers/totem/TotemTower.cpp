/*
 * Ties the boost and the icon row to the life of a tower. Init finds the two components, Construct
 * sets their numbers, and TowerReady starts both with CurrentStat; the calls must come in that
 * order. A change of stat goes through the icon animation first, and the boost follows when that
 * ends. Sale, unsubscribing and being switched off all end in the boost component's CleanUp, and
 * waking runs its Init again.
 */
#include "towers/totem/TotemTower.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"

#include <stdexcept>

namespace Quillmoor {

void TotemTower::Describe(Engine::Fields<TotemTower>& fields) {
    fields.Base<TowerEntity>();
    fields("_totemParticles", &TotemTower::_totemParticles);
    fields("CurrentStat", &TotemTower::CurrentStat);
}

void TotemTower::Init() {
    _boostComponent = Owner().GetComponent<StatBoostComponent>();
    _iconChangeComponent = Owner().GetComponent<IconChangeComponent>();
    // Checked once here, because Construct, TowerReady and the state changes use both components
    // without a test.
    if (!_boostComponent || !_iconChangeComponent)
        throw std::logic_error(DebugName() + ": a totem needs its boost and its icon components");
    TowerEntity::Init();
}

void TotemTower::Construct(PrefabStaticData& staticData, std::vector<UpgradableStat> statsBoost,
                           ISoundService& soundService, bool constructWihSound) {
    TowerEntity::Construct(staticData, statsBoost, soundService, constructWihSound);
    auto* record = dynamic_cast<TotemStaticData*>(&staticData);
    if (!record)
        throw std::logic_error(DebugName() + ": a totem needs a totem record, not " +
                               std::string(staticData.KindName()));
    // The two percentages are added before the conversion to a fraction: a record of 20 with 5
    // bought gives 25, kept as 0.25.
    _boostComponent->Construct(record->BoostPercent() +
                               StatExtensions::GetUpgradedStat(statsBoost, StatName::BoostPercent));
    _iconChangeComponent->Construct(record->ChangeBoostAnimationTime());
}

void TotemTower::TowerReady() {
    // CurrentStat must be final by now. An upgraded totem gets it through ReceiveUpgradeData,
    // which has to run before this.
    _iconChangeComponent->Init(CurrentStat);
    _boostComponent->Init(CurrentStat);
    for (const auto& particles : _totemParticles)
        if (particles)
            particles->SetActive(true);
    TowerEntity::TowerReady();
}

void TotemTower::OnTowerSell() {
    // Sold or replaced: the boost goes at once, not when the object goes at the end of the frame.
    if (StatBoostComponent* boost = _boostComponent.Get())
        boost->CleanUp();
    TowerEntity::OnTowerSell();
}

void TotemTower::Unsubscribe() {
    TowerEntity::Unsubscribe();
    // After a sale this is the second CleanUp and does nothing. The reference is tested because
    // the component may already be gone.
    if (StatBoostComponent* boost = _boostComponent.Get())
        boost->CleanUp();
}

void TotemTower::ChangeActiveStateFromVirus(bool active) {
    TowerEntity::ChangeActiveStateFromVirus(active);
    // A sold totem has given its boost back; waking it here would subscribe it again and hand the
    // boost out anew.
    if (Sold())
        return;
    if (active) {
        // Init sweeps all living towers, so those built while the totem was off get the boost too.
        // It uses CurrentStat, which may have been chosen in the meantime.
        _boostComponent->Init(CurrentStat);
        _iconChangeComponent->DoIdleIconAnimation();
    } else {
        _boostComponent->CleanUp();
        _iconChangeComponent->StopIdleIconAnimation();
    }
}

void TotemTower::StartBoostEffectChange(StatName statName) {
    if (Sold())
        return;
    // The choice is stored at once, but the towers keep the old boost until the animation is over,
    // and a tower built during it gets the old stat first.
    CurrentStat = statName;
    // The callback reads CurrentStat when it runs, so what it applies is the latest choice.
    _iconChangeComponent->ChangeIcon(statName, [this] { ApplyNewBoostEffect(); });
}

void TotemTower::ApplyNewBoostEffect() {
    // Switched off, the component is not listening and gives nothing: the choice waits for the totem to wake.
    _boostComponent->EnableBoostEffect(CurrentStat);
}

// Taken in the middle of a change, this carries the newly chosen stat and the row's rotation at
// that moment, so the successor starts with the choice already made.
TotemUpgradeData TotemTower::GetDataToUpgrade() const {
    TotemUpgradeData data;
    data.CurrentStat = CurrentStat;
    if (IconChangeComponent* icons = _iconChangeComponent.Get())
        data.CurrentIconRotation = icons->CurrentIconRotation();
    return data;
}

// Stores the stat without showing its icon or giving its boost; TowerReady does both. The rotation
// is passed on only if Init has already found the icon component.
void TotemTower::ReceiveUpgradeData(TotemUpgradeData data) {
    CurrentStat = data.CurrentStat;
    if (IconChangeComponent* icons = _iconChangeComponent.Get())
        icons->SetUpgradeData(data.CurrentIconRotation);
}

} // namespace Quillmoor
