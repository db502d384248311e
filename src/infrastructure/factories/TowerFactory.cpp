/*
 * Spawns a tower of a given grade and, on an upgrade, lets it take over from the tower it
 * replaces. SpawnTower checks the static data and the saved progress first, awaits the copy of the
 * template, then places, constructs and readies the tower. HandOver runs between construction and
 * readiness. Whatever may vanish during the wait is held as a Ref and looked up again afterwards.
 */
#include "infrastructure/factories/TowerFactory.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IContainerFactory.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "towers/TowerEntity.h"
#include "towers/UpgradeHandOver.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quillmoor {

TowerFactory::TowerFactory(IStaticDataService& staticDataService, IContainerFactory& containerFactory,
                           IPersistentProgressService& progressService, ISoundService& soundService)
    : _staticDataService(staticDataService), _containerFactory(containerFactory), _progressService(progressService),
      _soundService(soundService) {}

// Everything up to the co_await only reads and checks, so a bad request throws before any object
// is made. Later failures destroy the copy before they throw.
Engine::Task<Engine::Ref<TowerEntity>> TowerFactory::SpawnTower(TowerID towerID, int towerGradeIndex,
                                                                glm::vec3 position, glm::quat rotation,
                                                                Engine::Ref<Engine::SceneObject> parent,
                                                                bool constructWihSound,
                                                                Engine::Ref<TowerEntity> currentTower) {
    auto towerData = _staticDataService.GetTowerData(towerID);
    if (!towerData)
        throw std::runtime_error(fmt::format("tower {} has no record", int(towerID)));
    auto& grades = towerData->GradesStaticData();
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index. With three grades, 0 to 2 pass and 3 throws.
    if (towerGradeIndex < 0 || towerGradeIndex >= int(grades.size()))
        throw std::out_of_range(fmt::format("tower {} has no grade {}", int(towerID), towerGradeIndex));
    // Held as a shared_ptr of its own, because the record is used again after the wait, in
    // Construct.
    std::shared_ptr<PrefabStaticData> prefabData = grades[size_t(towerGradeIndex)].PrefabStaticData();
    if (!prefabData)
        throw std::runtime_error(
            fmt::format("grade {} of tower {} has no family record", towerGradeIndex, int(towerID)));

    const TowerProgress* progress = _progressService.Progress().TowersProgress.Progression().Find(towerID);
    // The saved list has its own length, so an index that is valid for the static grades is
    // checked again here.
    if (!progress || towerGradeIndex >= int(progress->GradeProgression().size()))
        throw std::runtime_error(
            fmt::format("the saved progress has no grade {} of tower {}", towerGradeIndex, int(towerID)));
    // Copied before the wait, so no pointer into the progress is needed afterwards. An increase
    // bought while the template loads is not part of this tower.
    std::vector<UpgradableStat> statsBoost = progress->GradeProgression()[size_t(towerGradeIndex)].CurrentStatsBoost();

    Engine::Ref<Engine::SceneObject> made =
        co_await _containerFactory.Instantiate(AssetReference{prefabData->PrefabReference().Key()});
    if (!made)
        throw std::runtime_error("the tower's copy was gone before it could be set up");
    TowerEntity* tower = made->GetComponent<TowerEntity>();
    if (!tower) {
        made->GetWorld().Destroy(made.Get());
        throw std::runtime_error(
            fmt::format("template {} has no tower on its root", prefabData->PrefabReference().Key()));
    }

    Engine::Transform& transform = made->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    // WasSet separates a parent that was never given from one that has since gone. Without a
    // parent the tower simply stays unparented.
    if (auto* parentObject = parent.Get()) {
        made->SetParent(parentObject, true);
    } else if (parent.WasSet()) {
        // The node went while its tower was being made: the tower must not outlive its level.
        made->GetWorld().Destroy(made.Get());
        throw std::runtime_error("the node of the tower was gone before the tower stood");
    }

    // The order matters: the tower must be constructed before it can receive the old tower's
    // state, and TowerReady comes last so that it sees that state.
    tower->Init();
    tower->Construct(*prefabData, std::move(statsBoost), _soundService, constructWihSound);

    // A tower sold or destroyed while this one was being made is not replaced twice.
    if (TowerEntity* old = currentTower.Get(); old && !old->Sold())
        HandOver(*old, *tower);

    tower->TowerReady();
    co_return Engine::Ref<TowerEntity>(tower);
}

// The family is found by casting the old tower, and the new one must cast to the same type for
// state to move. A tower of none of these families, or a pair that does not match, passes nothing
// on.
void TowerFactory::HandOver(TowerEntity& oldTower, TowerEntity& newTower) {
    if (auto* oldFirewall = dynamic_cast<FirewallTower*>(&oldTower)) {
        if (auto* newFirewall = dynamic_cast<FirewallTower*>(&newTower))
            newFirewall->ReceiveUpgradeData(oldFirewall->GetDataToUpgrade());
    } else if (auto* oldModerator = dynamic_cast<ModeratorTowerEntity*>(&oldTower)) {
        auto* newModerator = dynamic_cast<ModeratorTowerEntity*>(&newTower);
        // The state lives in the action component here, so both towers need one.
        if (newModerator && oldModerator->ActionComponent() && newModerator->ActionComponent())
            newModerator->ActionComponent()->ReceiveDataToUpgrade(oldModerator->ActionComponent()->GetDataToUpgrade());
    } else if (auto* oldTotem = dynamic_cast<TotemTower*>(&oldTower)) {
        if (auto* newTotem = dynamic_cast<TotemTower*>(&newTower))
            newTotem->ReceiveUpgradeData(oldTotem->GetDataToUpgrade());
    }
    // Reached on every path, even when no state was moved. It has to follow the copying, which
    // still reads from the old tower.
    oldTower.OnTowerSell();
}

} // namespace Quillmoor
