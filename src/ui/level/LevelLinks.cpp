/*
 * Reads towers, nodes and waves for the level's interface and gives back plain values, pointers or
 * handles, so the displays need not know the tower classes. The main work is seeing through a
 * facade tower: ActingTower picks the tower it created, and the totem and road queries all go
 * through that choice. Absent things come back as null, false or a default. Two functions act
 * instead of reading: one switches a totem's boost, the other launches a flying message.
 */
#include "ui/level/LevelLinks.h"

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/data/LevelStaticData.h"
#include "towers/TowerActions.h"
#include "towers/TowerEntity.h"
#include "towers/UpgradeHandOver.h"
#include "world/SpamMessage.h"
#include "world/TowerNode.h"

namespace Quillmoor::LevelLinks {

std::vector<GroupInfo> Groups(const std::vector<EnemyGroup>& groups) {
    std::vector<GroupInfo> info;
    for (const EnemyGroup& group : groups)
        info.push_back({group.SpawnPoint(), group.Enemy().enemyType, group.Enemy().amount});
    return info;
}
const TowerConfig* NodeConfig(const TowerNode& node) {
    const auto& config = node.CurrentTowerConfig();
    return config ? &*config : nullptr;
}
std::vector<TowerNode*> SceneNodes() {
    std::vector<TowerNode*> nodes;
    // The world is asked for only once it is known to exist; before a level is loaded the list is
    // empty.
    if (!Engine::World::Exists())
        return nodes;
    Engine::World& world = Engine::World::Current();
    for (size_t i = 0; i < world.RootCount(); ++i)
        for (TowerNode* node : world.Root(i)->GetComponentsInChildren<TowerNode>(true))
            nodes.push_back(node);
    return nodes;
}

namespace {

// Finds T on the tower class itself first, then among the components of its object and children,
// inactive ones included. A null tower gives null, so callers can pass a facade's tower before it
// has been created.
template <class T>
T* Part(TowerEntity* tower) {
    if (!tower)
        return nullptr;
    if (auto* own = dynamic_cast<T*>(tower))
        return own;
    return tower->Owner().GetComponentInChildren<T>(true);
}

TowerEntity* TowerOf(const TowerNode& node) {
    return node.CurrentTowerEntity();
}

// A facade that has not created its tower yet acts for itself, so the result is null only for a
// node with no tower.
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
    // This asks the node's own tower, while the totem and road flags below ask the acting one. For
    // a facade with a totem behind it, facade and totem are both true.
    info.ownAction = Part<ITowerAction>(tower) != nullptr;
    TowerEntity* acting = ActingTower(node);
    info.totem = dynamic_cast<TotemTower*>(acting) != nullptr;
    info.roadAction = Part<IRoadAction>(acting) != nullptr;
    return info;
}

StatName TotemCurrentStat(const TowerNode& node) {
    auto* totem = dynamic_cast<TotemTower*>(ActingTower(node));
    // Damage is also a real boost, so this result cannot tell whether a totem is there; TowerOn
    // can.
    return totem ? totem->CurrentStat : StatName::Damage;
}

Engine::Ref<Engine::Component> TotemOn(const TowerNode& node) {
    auto* totem = dynamic_cast<TotemTower*>(ActingTower(node));
    // With no totem the cast keeps the null and the handle is empty, which TotemStartBoost
    // accepts.
    return Engine::Ref<Engine::Component>(static_cast<Engine::Component*>(totem));
}

void TotemStartBoost(const Engine::Ref<Engine::Component>& totem, StatName stat) {
    // A choice made after the totem went does nothing.
    if (auto* tower = dynamic_cast<TotemTower*>(totem.Get()))
        tower->StartBoostEffectChange(stat);
}

bool IsFirewallGrade(const TowerStaticData* tower, int gradeIndex) {
    // With three grades, indexes 0 to 2 go on to the type check, while -1 and 3 give false.
    if (!tower || gradeIndex < 0 || size_t(gradeIndex) >= tower->GradesStaticData().size())
        return false;
    return dynamic_cast<const FirewallStaticData*>(
               tower->GradesStaticData()[size_t(gradeIndex)].PrefabStaticData().get()) != nullptr;
}

void SpawnFlyingMessage(const Engine::AssetKey<Engine::Template>& message, glm::vec3 screenPosition,
                        Engine::SceneObject* parent, Engine::SceneObject* target, std::function<void()> onComplete) {
    SpamMessage* flying = message && target ? Engine::Pool::Spawn<SpamMessage>(message) : nullptr;
    if (!flying) {
        if (onComplete)
            onComplete(); // nothing to fly: the figure changes at once
        return;
    }
    // The parent comes first because the screen point is converted into the local space of the
    // parent's rectangle.
    if (auto* rect = flying->Owner().GetComponent<Engine::RectTransform>()) {
        rect->SetParent(parent);
        if (auto* area = rect->ParentRect())
            rect->SetAnchoredPosition(area->ScreenToLocal({screenPosition.x, screenPosition.y}));
    }
    // A spawned message implies a target, since the spawn above required one. The callback is
    // handed over here, so it must not be used afterwards.
    flying->Init(*target, std::move(onComplete));
}

} // namespace Quillmoor::LevelLinks
