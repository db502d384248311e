#pragma once
// What the level's interface asks of the level around it: the player's stats, the wave spawner, the tower nodes
// with their towers, the tower context and the in-level input. Every such call of the interface goes through
// these few functions, so that the menus and displays read as plain logic and one file knows the level's classes.

#include "engine/core/Event.h"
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
class TowerContext;
class TowerConstructor;
class TowerStaticData;
struct TowerConfig;
class EnemyGroup;
class EnemySpawnPoint;
class IGameInputStateMachine;
class GameFieldVisual;

namespace LevelLinks {

// ---- the level's stats ----
int Money();
void IncreaseMoney(int amount);
int HealthPoints();
int TimeBtsWaves();
int MoneyForEarlyWave();
bool IsInGameLoop();
float CurrentGameSpeed();
float DopaminePoints();
void SpeedUpGame();
void DefaultGameSpeed();
/// The signed change of the money.
Engine::Event<int>& MoneyChanged();

// ---- the wave spawner ----
bool FirstWaveStarted();
/// The spawner is done with the level (its end state).
bool SpawnerEnded();

/// One enemy group of a wave as the displays read it.
struct GroupInfo {
    int spawnPoint = 0; // index into the scene's spawn points
    EnemyType enemyType = EnemyType::Spidey;
    int amount = 0;
};
std::vector<GroupInfo> Groups(const std::vector<EnemyGroup>& groups);
Engine::SceneObject* SpawnPointObject(EnemySpawnPoint* spawnPoint);

// ---- tower nodes and their towers ----
int NodeGradeIndex(const TowerNode& node);
/// The node's configuration; none for an empty node.
const TowerConfig* NodeConfig(const TowerNode& node);
glm::vec3 NodePosition(const TowerNode& node);
bool NodeIsUsable(const TowerNode& node); // active and enabled
void BuildTower(TowerNode& node);
void UpgradeTower(TowerNode& node);
void SellTower(TowerNode& node);
void RemoveTurret(TowerNode& node);
void ReplaceTower(TowerNode& node, int gradeIndex);
void NodeActivated(TowerNode& node);
void NodeIdle(TowerNode& node);
void NodeExit(TowerNode& node);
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
/// The totem acting on a node: its current boost, and a switch to another.
StatName TotemCurrentStat(const TowerNode& node);
/// Weak handle to the totem acting on a node, so that a later choice finds it gone.
Engine::Ref<Engine::Component> TotemOn(const TowerNode& node);
void TotemStartBoost(const Engine::Ref<Engine::Component>& totem, StatName stat);
/// The family record of a grade carries a firewall's road range.
bool IsFirewallGrade(const TowerStaticData* tower, int gradeIndex);

// ---- the tower context ----
void InitTowerRadius(TowerContext& context, TowerConstructor& constructor);
void ShowTowerRadius(TowerContext& context, const TowerStaticData* tower, int gradeIndex);
void ShowBuildingTowerRadius(TowerContext& context, const TowerStaticData* tower, int gradeIndex);
void ShowTowerActionRadius(TowerContext& context, const TowerStaticData* tower, int gradeIndex);
void HideTowerContext(TowerContext& context, const TowerStaticData* tower, int gradeIndex);
void ShowAvailableRoads(TowerContext& context);

// ---- the in-level input ----
enum class InputState { Main, NodeActions, TowerAction, TowerReplace, PortalAbility, NoInput, None };
void InitInput(IGameInputStateMachine& input);
void SwitchInput(IGameInputStateMachine& input, InputState state);
InputState ActiveInput(IGameInputStateMachine& input);

// ---- the flying message to the health icon ----
/// Takes a message from the pool at a screen position under parent; it flies to target and calls onComplete.
void SpawnFlyingMessage(const Engine::AssetKey<Engine::Template>& message, glm::vec3 screenPosition,
                        Engine::SceneObject* parent, Engine::SceneObject* target, std::function<void()> onComplete);

} // namespace LevelLinks
} // namespace Quillmoor
