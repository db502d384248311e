#include "ui/level/LevelLinks.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/core/Time.h"
#include "world/TowerNode.h"

// Until the level's stats, spawner, nodes and input speak for themselves, the interface keeps the least of them
// here: the money and health of the level and an input that stays where it is put.

namespace Quillmoor::LevelLinks {

namespace {

struct Provisional {
    int money = 0;
    int health = 20;
    float speed = 1;
    InputState input = InputState::None;
    Engine::Event<int> moneyChanged;
};

Provisional& Level() {
    static Provisional level;
    return level;
}

} // namespace

int Money() {
    return Level().money;
}
void IncreaseMoney(int amount) {
    amount = std::clamp(amount, 0, 9999);
    Level().money = std::clamp(Level().money + amount, 0, 9999);
    Level().moneyChanged(amount);
}
int HealthPoints() {
    return Level().health;
}
int TimeBtsWaves() {
    return 15;
}
int MoneyForEarlyWave() {
    return 20;
}
bool IsInGameLoop() {
    return true;
}
float CurrentGameSpeed() {
    return Level().speed;
}
float DopaminePoints() {
    return 0;
}
void SpeedUpGame() {
    Level().speed = 2;
    Engine::Time::SetTimeScale(2);
}
void DefaultGameSpeed() {
    Level().speed = 1;
    Engine::Time::SetTimeScale(1);
}
Engine::Event<int>& MoneyChanged() {
    return Level().moneyChanged;
}

bool FirstWaveStarted() {
    return false;
}
bool SpawnerEnded() {
    return false;
}
std::vector<GroupInfo> Groups(const std::vector<EnemyGroup>&) {
    return {};
}
Engine::SceneObject* SpawnPointObject(EnemySpawnPoint*) {
    return nullptr;
}

int NodeGradeIndex(const TowerNode&) {
    return 0;
}
const TowerConfig* NodeConfig(const TowerNode&) {
    return nullptr;
}
glm::vec3 NodePosition(const TowerNode& node) {
    return node.GetTransform().Position();
}
bool NodeIsUsable(const TowerNode& node) {
    return node.IsActiveAndEnabled();
}
void BuildTower(TowerNode&) {}
void UpgradeTower(TowerNode&) {}
void SellTower(TowerNode&) {}
void RemoveTurret(TowerNode&) {}
void ReplaceTower(TowerNode&, int) {}
void NodeActivated(TowerNode&) {}
void NodeIdle(TowerNode&) {}
void NodeExit(TowerNode&) {}
std::vector<TowerNode*> SceneNodes() {
    return {};
}

NodeTower TowerOn(const TowerNode&) {
    return {};
}
StatName TotemCurrentStat(const TowerNode&) {
    return StatName::Damage;
}
Engine::Ref<Engine::Component> TotemOn(const TowerNode&) {
    return {};
}
void TotemStartBoost(const Engine::Ref<Engine::Component>&, StatName) {}
bool IsFirewallGrade(const TowerStaticData*, int) {
    return false;
}

void InitTowerRadius(TowerContext&, TowerConstructor&) {}
void ShowTowerRadius(TowerContext&, const TowerStaticData*, int) {}
void ShowBuildingTowerRadius(TowerContext&, const TowerStaticData*, int) {}
void ShowTowerActionRadius(TowerContext&, const TowerStaticData*, int) {}
void HideTowerContext(TowerContext&, const TowerStaticData*, int) {}
void ShowAvailableRoads(TowerContext&) {}

void InitInput(IGameInputStateMachine&) {
    Level().input = InputState::Main;
}
void SwitchInput(IGameInputStateMachine&, InputState state) {
    Level().input = state;
}
InputState ActiveInput(IGameInputStateMachine&) {
    return Level().input;
}

void SpawnFlyingMessage(const Engine::AssetKey<Engine::Template>&, glm::vec3, Engine::SceneObject*,
                        Engine::SceneObject*, std::function<void()> onComplete) {
    if (onComplete)
        onComplete();
}

} // namespace Quillmoor::LevelLinks
