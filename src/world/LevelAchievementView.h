#pragma once
// What the achievement checks read of the level being played: where its gates stand, whether every tower node
// holds a tower, and the player's health against the health the level began with.

#include "infrastructure/services/IAchievementsService.h"

namespace Quillmoor {

class ISceneContextService;

class LevelAchievementView : public IAchievementLevelView {
public:
    explicit LevelAchievementView(ISceneContextService& sceneContextService);

    std::optional<glm::vec3> GatesPosition() const override;
    bool AllTowerNodesBuilt() const override;
    int HealthPoints() const override;
    int StartHealthPoints() const override;

private:
    ISceneContextService& _sceneContextService;
};

} // namespace Quillmoor
