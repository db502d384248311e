#pragma once
// What a tower of some families hands to the tower of the same family that replaces it on its node: a firewall
// its burning road tiles, a moderator its defenders' gathering point, a totem its chosen stat and the turn of its
// icon. The tower factory asks for it before the old tower goes.

#include "towers/TowerEntity.h"
#include "towers/moderator/ModeratorTowerActionComponent.h"
#include "towers/moderator/ModeratorTowerEntity.h"
#include "towers/totem/TotemTower.h"

#include "infrastructure/data/Enums.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Quillmoor {

class RoadBehavior;

class FirewallTower : public TowerEntity {
public:
    /// The road tiles that this tower's fires cover.
    virtual std::vector<Engine::Ref<RoadBehavior>> GetDataToUpgrade() const = 0;
    virtual void ReceiveUpgradeData(std::vector<Engine::Ref<RoadBehavior>> roads) = 0;
};

} // namespace Quillmoor
