#pragma once
// What the level's interface reads of the level in a shape of its own: a wave's groups as plain rows, a node's
// configuration, what stands on a node (behind a fortune wheel too), the totem's boost, and the flying message.

#include "engine/core/Object.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Component;
class SceneObject;
class Template;
} // namespace Engine

namespace Quillmoor {

class TowerNode;
class TowerStaticData;
struct TowerConfig;
class EnemyGroup;

namespace LevelLinks {

/// One enemy group of a wave as the displays read it.
struct GroupInfo {
    int spawnPoint = 0; // index into the scene's spawn points
    EnemyType enemyType = EnemyType::Spidey;
    int amount = 0;
};
std::vector<GroupInfo> Groups(const std::vector<EnemyGroup>& groups);

/// The node's configuration; none for an empty node.
const TowerConfig* NodeConfig(const TowerNode& node);
/// Every tower node of the loaded level, inactive ones included, in the order the scene lists them.
std::vector<TowerNode*> SceneNodes();

/// What the menu needs of the tower standing on a node.
struct NodeTower {
    bool exists = false;
    bool facade = false;                       // stands in for the tower it created
    const TowerConfig* actualConfig = nullptr; // behind a facade: the created tower's configuration
    bool ownAction = false;                    // the node's tower itself has a tower action
    bool actualAction = false;                 // the tower behind the facade has one
    bool totem = false;                        // the acting tower (behind a facade or not) is a totem
    bool roadAction = false;                   // the acting tower chooses a road tile
};
NodeTower TowerOn(const TowerNode& node);
/// The totem acting on a node (behind a facade or not): its current boost, a weak handle to it, and a switch.
StatName TotemCurrentStat(const TowerNode& node);
Engine::Ref<Engine::Component> TotemOn(const TowerNode& node);
void TotemStartBoost(const Engine::Ref<Engine::Component>& totem, StatName stat);
/// The family record of a grade is a firewall's, which lights the roads it can reach.
bool IsFirewallGrade(const TowerStaticData* tower, int gradeIndex);

/// Takes a flying message from the pool at a screen position under parent; it flies to target and calls
/// onComplete when it lands (at once when there is no message to fly).
void SpawnFlyingMessage(const Engine::AssetKey<Engine::Template>& message, glm::vec3 screenPosition,
                        Engine::SceneObject* parent, Engine::SceneObject* target, std::function<void()> onComplete);

} // namespace LevelLinks
} // namespace Quillmoor
