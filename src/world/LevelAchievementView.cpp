/*
 * Reads the live level on each call and stores no results; the scene context is held by reference
 * and must outlive this object.
 */
#include "world/LevelAchievementView.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/services/ISceneContextService.h"
#include "world/Gates.h"
#include "world/Stats.h"
#include "world/TowerNode.h"
#include "world/collectors/TowerNodeCollector.h"

#include <algorithm>

namespace Quillmoor {

LevelAchievementView::LevelAchievementView(ISceneContextService& sceneContextService)
    : _sceneContextService(sceneContextService) {}

// Without gates the result is empty, so that a caller cannot take a default position for a real
// one.
std::optional<glm::vec3> LevelAchievementView::GatesPosition() const {
    auto* gates = _sceneContextService.GetObjectFromScene<Gates>();
    if (!gates)
        return std::nullopt;
    return gates->GetTransform().Position();
}

// A null entry counts as unbuilt. With no nodes at all the answer is true, as all_of gives for an
// empty range.
bool LevelAchievementView::AllTowerNodesBuilt() const {
    const auto& nodes = TowerNodeCollector::TowerNodes();
    return std::all_of(nodes.begin(), nodes.end(),
                       [](const TowerNode* node) { return node && node->CurrentTowerEntity(); });
}

int LevelAchievementView::HealthPoints() const {
    return Stats::HealthPoints();
}

int LevelAchievementView::StartHealthPoints() const {
    return Stats::StartHealthPoints();
}

} // namespace Quillmoor
