#include "ui/level/LevelLinks.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/data/LevelStaticData.h"
#include "towers/TowerActions.h"
#include "towers/TowerEntity.h"
#include "towers/UpgradeHandOver.h"
#include "world/Stats.h"
#include "world/TowerNode.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/waves/EnemySpawnPoint.h"
#include "world/waves/WaveSpawner.h"

// The nodes' building and the tower context's circle arrive with the towers; until then their calls here do
// nothing, and the menus that lead to them still open, price and close.

namespace Quillmoor::LevelLinks {

int Money() {
    return Stats::Money();
}
void IncreaseMoney(int amount) {
    Stats::IncreaseMoney(amount);
}
int HealthPoints() {
    return Stats::HealthPoints();
}
int TimeBtsWaves() {
    return Stats::TimeBtsWaves();
}
int MoneyForEarlyWave() {
    return Stats::MoneyForEarlyWave();
}
bool IsInGameLoop() {
    return Stats::IsInGameLoop();
}
float CurrentGameSpeed() {
    return Stats::CurrentGameSpeed();
}
float DopaminePoints() {
    return Stats::DopaminePoints();
}
void SpeedUpGame() {
    Stats::SpeedUpGame();
}
void DefaultGameSpeed() {
    Stats::DefaultGameSpeed();
}
Engine::Event<int>& MoneyChanged() {
    return Stats::OnMoneyChanged;
}

bool FirstWaveStarted() {
    return WaveSpawner::FirstWaveStarted();
}
bool SpawnerEnded() {
    return WaveSpawner::CurrentState() == WaveSpawner::WaveSpawnerState::End;
}
std::vector<GroupInfo> Groups(const std::vector<EnemyGroup>& groups) {
    std::vector<GroupInfo> info;
    for (const EnemyGroup& group : groups)
        info.push_back({group.SpawnPoint(), group.Enemy().enemyType, group.Enemy().amount});
    return info;
}
Engine::SceneObject* SpawnPointObject(EnemySpawnPoint* spawnPoint) {
    return spawnPoint ? &spawnPoint->Owner() : nullptr;
}

int NodeGradeIndex(const TowerNode& node) {
    return node.TowerGradeIndex();
}
const TowerConfig* NodeConfig(const TowerNode& node) {
    const auto& config = node.CurrentTowerConfig();
    return config ? &*config : nullptr;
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
    std::vector<TowerNode*> nodes;
    if (!Engine::World::Exists())
        return nodes;
    Engine::World& world = Engine::World::Current();
    for (size_t i = 0; i < world.RootCount(); ++i)
        for (TowerNode* node : world.Root(i)->GetComponentsInChildren<TowerNode>(true))
            nodes.push_back(node);
    return nodes;
}

namespace {

template <class T>
T* Part(TowerEntity* tower) {
    if (!tower)
        return nullptr;
    if (auto* own = dynamic_cast<T*>(tower))
        return own;
    return tower->Owner().GetComponentInChildren<T>(true);
}

TowerEntity* TowerOf(const TowerNode&) {
    return nullptr; // the node's tower is read once nodes build
}

TowerEntity* ActingTower(const TowerNode& node) {
    TowerEntity* tower = TowerOf(node);
    if (auto* facade = dynamic_cast<IFacadeTower*>(tower))
        if (TowerEntity* actual = facade->ActualTower())
            return actual;
    return tower;
}

} // namespace

NodeTower TowerOn(const TowerNode& node) {
    NodeTower info;
    TowerEntity* tower = TowerOf(node);
    if (!tower)
        return info;
    info.exists = true;
    if (auto* facade = dynamic_cast<IFacadeTower*>(tower)) {
        info.facade = true;
        info.actualConfig = facade->ActualTowerConfig();
        info.actualAction = Part<ITowerAction>(facade->ActualTower()) != nullptr;
    }
    info.ownAction = Part<ITowerAction>(tower) != nullptr;
    TowerEntity* acting = ActingTower(node);
    info.totem = dynamic_cast<TotemTower*>(acting) != nullptr;
    info.roadAction = Part<IRoadAction>(acting) != nullptr;
    return info;
}

StatName TotemCurrentStat(const TowerNode& node) {
    auto* totem = dynamic_cast<TotemTower*>(ActingTower(node));
    return totem ? totem->GetDataToUpgrade().CurrentStat : StatName::Damage;
}

Engine::Ref<Engine::Component> TotemOn(const TowerNode& node) {
    auto* totem = dynamic_cast<TotemTower*>(ActingTower(node));
    return Engine::Ref<Engine::Component>(static_cast<Engine::Component*>(totem));
}

void TotemStartBoost(const Engine::Ref<Engine::Component>& totem, StatName stat) {
    auto* tower = dynamic_cast<TotemTower*>(totem.Get());
    if (!tower)
        return;
    TotemUpgradeData data = tower->GetDataToUpgrade();
    data.CurrentStat = stat;
    tower->ReceiveUpgradeData(data);
}

bool IsFirewallGrade(const TowerStaticData* tower, int gradeIndex) {
    if (!tower || gradeIndex < 0 || size_t(gradeIndex) >= tower->GradesStaticData().size())
        return false;
    return dynamic_cast<const FirewallStaticData*>(
               tower->GradesStaticData()[size_t(gradeIndex)].PrefabStaticData().get()) != nullptr;
}

void InitTowerRadius(TowerContext&, TowerConstructor&) {}
void ShowTowerRadius(TowerContext&, const TowerStaticData*, int) {}
void ShowBuildingTowerRadius(TowerContext&, const TowerStaticData*, int) {}
void ShowTowerActionRadius(TowerContext&, const TowerStaticData*, int) {}
void HideTowerContext(TowerContext&, const TowerStaticData*, int) {}
void ShowAvailableRoads(TowerContext&) {}

// The input's states are switched by the menus; while the input cannot be switched from here the menus keep
// the state they asked for, so that they read back what they set.
namespace {
InputState& AskedInput() {
    static InputState state = InputState::None;
    return state;
}
} // namespace

void InitInput(IGameInputStateMachine&) {
    AskedInput() = InputState::Main;
}

void SwitchInput(IGameInputStateMachine&, InputState state) {
    AskedInput() = state;
}

InputState ActiveInput(IGameInputStateMachine&) {
    return AskedInput();
}

void SpawnFlyingMessage(const Engine::AssetKey<Engine::Template>&, glm::vec3, Engine::SceneObject*,
                        Engine::SceneObject*, std::function<void()> onComplete) {
    if (onComplete)
        onComplete();
}

} // namespace Quillmoor::LevelLinks
