#pragma once
// The level's one holder of what the node menu works on: the tapped node, the tower and grade chosen, that grade's
// price, the surcharge that living piggies put on every tower, and the refund of the tower chosen. The tower node
// reads the price and the refund when it builds, upgrades or sells. The constructor also owns what building shows
// on the field: the range circle, the lit free nodes of a move, the move's particles, the check and cross that
// answer a tap on a road, and the crit and dopamine sparks at enemies.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/TowerStaticData.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class Template;
class Transform;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class NodeActionsView;
class TowerContext;
class TowerNode;
class ActionMarkerContainerView;
class EnemyEffectsContainerView;

/// Every tower node of the level, inactive ones included, and the node whose menu closed last.
class BuildingExtension {
public:
    void Init();
    /// Lights (true) or idles the free nodes that are active and enabled; nodes with a tower are left alone.
    void LightUpNodes(bool active);
    const std::vector<TowerNode*>& GetAllObjectsOnlyInScene() const { return _sceneNodesList; }
    void ParticleEmissionOff(Engine::SceneObject* particles);

    TowerNode* LastActiveTowerNode = nullptr;

private:
    std::vector<TowerNode*> _sceneNodesList;
};

class TowerConstructor : public Engine::Component {
public:
    static void Describe(Engine::Fields<TowerConstructor>& fields);

    void Construct(NodeActionsView& nodeActions, TowerContext& towerContext);
    /// A level without range previews: nothing shows a circle or lights roads.
    void Construct(NodeActionsView& nodeActions) { _nodeActions = &nodeActions; }
    void Init();

    void SelectNode(TowerNode& towerNode, const TowerConfig* towerConfig);
    void DeselectNode();
    const TowerStaticData* GetTowerStaticData() const;
    void SelectTowerToBuild(const TowerConfig& towerConfig, int towerGradeIndex);
    void SelectTowerToReplace(int towerGradeIndex) { TowerGradeIndex = towerGradeIndex; }
    void UpdateGradeCosts(TowerNode& towerNode);
    void ShowTowerRadius();
    void ShowTowerActionRadius();
    void ShowBuildingTowerRadius();
    void UpdateHighlightedRoads();
    void ReadyToReplace(bool active);
    void DoReplaceParticleJump(glm::vec3 position);
    void SpawnActionMarker(bool success);

    void UpdateCostModifier(float value);
    void UpdateNodeActionsButtons(int moneyAmount);
    void SpawnCritEffect(glm::vec3 position);
    void SpawnDopamineEffect(glm::vec3 position);

    const Engine::AssetKey<Engine::Template>& BuildParticlePrefab() const { return _buildParticlePrefab; }
    const Engine::AssetKey<Engine::Template>& SellParticlePrefab() const { return _sellParticlePrefab; }
    /// The tower the menu works on; none until a built node is selected or a tower is chosen.
    const TowerConfig* GetTowerConfig() const { return _hasConfig ? &_towerConfig : nullptr; }
    TowerNode* SelectedTowerNode() const;
    TowerNode* LastActiveTowerNode() const { return _buildingExtension.LastActiveTowerNode; }
    float CurrentGradeCost() const { return _nextGradeCost + CostModifier; }
    float CurrentSellCost() const;
    bool CanBuild() const;
    /// What build slot i costs now: its tower's grade 0 with the surcharge.
    float BuildCost(const TowerConfig& config) const;
    /// What the selected node's upgrade button i costs now: "4b" (button 2) two grades up, the others one.
    float NodeUpgradeCost(int upgradeButton) const;
    /// What selling the selected node's tower as it stands returns.
    float NodeSellCost() const;
    bool ReplaceEffectLive() const;

    Engine::Ref<Engine::SceneObject> TowerRadius;
    int TowerGradeIndex = 0;
    float CostModifier = 0;

protected:
    void OnDestroy() override;

private:
    void ReplaceDoneParticles(glm::vec3 position);
    void DropReplaceEffect();

    Engine::AssetKey<Engine::Template> _buildParticlePrefab, _sellParticlePrefab, _replaceInProgressParticlePrefab,
        _replaceDoneParticlePrefab, _turretCirclePrefab;
    Engine::Ref<ActionMarkerContainerView> _actionMarker;
    Engine::Ref<EnemyEffectsContainerView> _enemyEffectsContainer;
    NodeActionsView* _nodeActions = nullptr;
    TowerContext* _towerContext = nullptr;
    BuildingExtension _buildingExtension;
    TowerConfig _towerConfig;
    bool _hasConfig = false;
    Engine::Ref<Engine::SceneObject> _replaceEffect;
    Engine::Tween _replaceJump;
    float _nextGradeCost = 0;
    bool _subscribed = false;
};

/// The level's offer: build slot i sells TowersInShop[i]; every other action chooses the node's own tower.
class Shop : public Engine::Component {
public:
    static void Describe(Engine::Fields<Shop>& fields);
    void Construct(TowerConstructor& towerConstructor, IStaticDataService& staticDataService);
    void Init();
    /// Takes the shop record as the level loading left it and keeps the towers that can be built.
    void Offer(ShopTowersData* towersData);

    void SelectTowerToBuild(int towerIndex);
    void SetTowerToUpgrade();
    void SetAlternativeGrade();
    void SetTowerToReplace();
    void SetTowerToSell();
    TowerID GetTowerByIndex(int towerInShopIndex) const;
    TowerID GetCurrentTowerID() const;
    int GetCurrentTowerIndex() const;
    int GetUpgradedTowerIndex() const;

    const std::vector<TowerConfig>& TowersInShop() const;
    ShopTowersData* TowersData = nullptr;

private:
    void SelectNodeTower(int gradeOffset);

    TowerConstructor* _towerConstructor = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    std::vector<TowerConfig> _towersInShop;
};

} // namespace Quillmoor
