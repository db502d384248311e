/*
 * Holds the tower and grade currently chosen for a node, prices them, and runs the effects around
 * building and moving. A tap goes through SelectNode, which stores the node's configuration and
 * opens the actions menu; the Shop then turns a menu choice into a configuration and grade through
 * SelectTowerToBuild. Prices and radius displays read that shared choice, or the tower standing on
 * the selected node. DeselectNode closes the menu and remembers the node, which ReadyToReplace
 * needs as the starting point of a move. Money and piggy events refresh the menu's costs from Init
 * until OnDestroy.
 */
#include "ui/level/TowerConstructor.h"

#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/helpers/Utils.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/level/LevelEffects.h"
#include "ui/level/LevelLinks.h"
#include "ui/level/NodeActionsView.h"
#include "world/TowerContext.h"

#include "world/Stats.h"
#include "world/TowerNode.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

namespace {

// DoReplaceParticleJump uses this as its flight time, so it has to stay equal to the node's delay
// for the effect to land as the tower appears.
constexpr float ReplaceJumpTime = 0.9f;   // the node's removal and build delay
constexpr float ReplaceEffectLife = 2.5f; // seconds the moving effect lingers after landing
constexpr float ReplaceDoneLife = 1.5f;

// Gives 0 for a missing tower or a grade outside its list, so a result of 0 can mean that there is
// no such grade. With three grades, the valid indexes are 0 to 2.
float GradeCostOf(const TowerStaticData* tower, int gradeIndex) {
    if (!tower || gradeIndex < 0 || size_t(gradeIndex) >= tower->GradesStaticData().size())
        return 0;
    return float(tower->GradesStaticData()[size_t(gradeIndex)].GradeCost());
}

float SellCostOf(const TowerStaticData* tower, int gradeIndex) {
    if (!tower)
        return 0;
    // The refund depends on whether the first wave has started, so the same tower can have a
    // different sell price before and after that moment.
    return Utils::GetSellCost(tower->GradesStaticData(), gradeIndex, WaveSpawner::FirstWaveStarted());
}

} // namespace

// ---- the node list ----

void BuildingExtension::Init() {
    // The list is taken once here; LightUpNodes works on this copy or view and does not ask for
    // the nodes again.
    _sceneNodesList = LevelLinks::SceneNodes();
}

void BuildingExtension::LightUpNodes(bool active) {
    for (TowerNode* node : _sceneNodesList) {
        // Nodes that already carry a tower configuration are passed over, so only free, enabled
        // nodes light up as places to build or move to.
        if (!node || !node->IsActiveAndEnabled() || LevelLinks::NodeConfig(*node))
            continue;
        if (active)
            node->NodeActivated();
        else
            node->NodeIdle();
    }
}

// Stops the particle systems under the object but leaves the object itself; ReplaceDoneParticles
// destroys it after a delay.
void BuildingExtension::ParticleEmissionOff(Engine::SceneObject* particles) {
    if (!particles)
        return;
    for (auto* system : particles->GetComponentsInChildren<Engine::ParticleSystem>(true))
        system->Stop();
}

// ---- the constructor ----

void TowerConstructor::Describe(Engine::Fields<TowerConstructor>& fields) {
    fields("_buildParticlePrefab", &TowerConstructor::_buildParticlePrefab);
    fields("_sellParticlePrefab", &TowerConstructor::_sellParticlePrefab);
    fields("_replaceInProgressParticlePrefab", &TowerConstructor::_replaceInProgressParticlePrefab);
    fields("_replaceDoneParticlePrefab", &TowerConstructor::_replaceDoneParticlePrefab);
    fields("_turretCirclePrefab", &TowerConstructor::_turretCirclePrefab);
    fields("_actionMarker", &TowerConstructor::_actionMarker);
    fields("_enemyEffectsContainer", &TowerConstructor::_enemyEffectsContainer);
    // The cast spells out the exact signature, which picks one function even where Construct is
    // overloaded.
    fields.Inject(
        static_cast<void (TowerConstructor::*)(NodeActionsView&, TowerContext&)>(&TowerConstructor::Construct));
}

// Keeps plain pointers without owning them, so both objects have to outlive their use here.
void TowerConstructor::Construct(NodeActionsView& nodeActions, TowerContext& towerContext) {
    _nodeActions = &nodeActions;
    _towerContext = &towerContext;
}

void TowerConstructor::Init() {
    _buildingExtension.Init();
    if (_turretCirclePrefab) {
        // TowerRadius is filled before InitTowerRadius receives this object, so the circle is
        // already there for the context to use.
        Engine::SceneObject* circle = _turretCirclePrefab.Get()->Instantiate(GetWorld());
        TowerRadius = Engine::Ref<Engine::SceneObject>(circle);
    }
    if (_towerContext)
        _towerContext->InitTowerRadius(*this);
    if (_subscribed)
        return;
    // The flag keeps a repeated Init from registering the handlers twice, which would add each
    // cost change two times.
    _subscribed = true;
    EventHub::OnPiggySpawn.Add(this, &TowerConstructor::UpdateCostModifier);
    EventHub::OnPiggyDie.Add(this, &TowerConstructor::UpdateCostModifier);
    EventHub::OnUnitDropDopamine.Add(this, &TowerConstructor::SpawnDopamineEffect);
    EventHub::OnUnitCrit.Add(this, &TowerConstructor::SpawnCritEffect);
    Stats::OnMoneyChanged.Add(this, &TowerConstructor::UpdateNodeActionsButtons);
}

// Mirrors the list in Init: a handler added there needs its removal here, or the event would go on
// calling a destroyed object.
void TowerConstructor::OnDestroy() {
    if (!_subscribed)
        return;
    _subscribed = false;
    EventHub::OnPiggySpawn.Remove(this, &TowerConstructor::UpdateCostModifier);
    EventHub::OnPiggyDie.Remove(this, &TowerConstructor::UpdateCostModifier);
    EventHub::OnUnitDropDopamine.Remove(this, &TowerConstructor::SpawnDopamineEffect);
    EventHub::OnUnitCrit.Remove(this, &TowerConstructor::SpawnCritEffect);
    Stats::OnMoneyChanged.Remove(this, &TowerConstructor::UpdateNodeActionsButtons);
}

TowerNode* TowerConstructor::SelectedTowerNode() const {
    return _nodeActions ? _nodeActions->SelectedTowerNode : nullptr;
}

// Prices the stored choice, whereas NodeSellCost prices the tower on the selected node and falls
// back to this one.
float TowerConstructor::CurrentSellCost() const {
    return _hasConfig ? SellCostOf(_towerConfig.towerStaticData.get(), TowerGradeIndex) : 0.0f;
}

bool TowerConstructor::CanBuild() const {
    // A price equal to the money held is still affordable.
    return CurrentGradeCost() <= float(Stats::Money());
}

float TowerConstructor::BuildCost(const TowerConfig& config) const {
    // The modifier is a flat amount on top of the first grade: a cost of 100 with a modifier of 20
    // gives 120. Sell prices don't include it.
    return CostModifier + GradeCostOf(config.towerStaticData.get(), 0);
}

// Prices an upgrade from the grade standing on the node, not from the stored choice. Button 2
// looks two grades ahead and any other value one: from grade 0, button 2 reads index 2 and button
// 1 reads index 1.
float TowerConstructor::NodeUpgradeCost(int upgradeButton) const {
    TowerNode* node = SelectedTowerNode();
    const TowerConfig* config = node ? LevelLinks::NodeConfig(*node) : nullptr;
    if (!config)
        return CurrentGradeCost();
    const TowerStaticData* tower = config->towerStaticData.get();
    const int grade = node->TowerGradeIndex() + (upgradeButton == 2 ? 2 : 1);
    if (!tower || size_t(grade) >= tower->GradesStaticData().size())
        return CurrentGradeCost(); // a top grade keeps the price chosen last
    return GradeCostOf(tower, grade) + CostModifier;
}

float TowerConstructor::NodeSellCost() const {
    TowerNode* node = SelectedTowerNode();
    const TowerConfig* config = node ? LevelLinks::NodeConfig(*node) : nullptr;
    if (!config)
        return CurrentSellCost();
    return SellCostOf(config->towerStaticData.get(), node->TowerGradeIndex());
}

void TowerConstructor::SelectNode(TowerNode& towerNode, const TowerConfig* towerConfig) {
    // The choice is stored before the menu gets its target, so prices asked for while it opens
    // already belong to this tower. A null configuration, as for an empty node, leaves the earlier
    // choice in place.
    if (towerConfig) {
        _towerConfig = *towerConfig;
        _hasConfig = true;
        TowerGradeIndex = towerNode.TowerGradeIndex();
    }
    if (_nodeActions)
        _nodeActions->SetTarget(towerNode, towerConfig);
}

// The order matters: the tower's static data is found through the selected node, so the context is
// hidden and the node kept in a local before the menu is shut down. With no node selected,
// HideTowerContext receives a null tower and the last active node becomes null.
void TowerConstructor::DeselectNode() {
    if (_towerContext)
        _towerContext->HideTowerContext(GetTowerStaticData(), TowerGradeIndex);
    TowerNode* selected = SelectedTowerNode();
    if (selected)
        selected->OnNodeExit();
    _buildingExtension.LastActiveTowerNode = selected;
    if (_nodeActions)
        _nodeActions->DisableNodeActions();
}

const TowerStaticData* TowerConstructor::GetTowerStaticData() const {
    TowerNode* selected = SelectedTowerNode();
    if (!selected)
        return nullptr;
    // A tower standing on the node takes precedence over the stored choice. The stored one serves
    // an empty node, where it is the tower about to be built.
    LevelLinks::NodeTower tower = LevelLinks::TowerOn(*selected);
    if (tower.facade && tower.actualConfig)
        return tower.actualConfig->towerStaticData.get();
    return _hasConfig ? _towerConfig.towerStaticData.get() : nullptr;
}

// Copies the configuration, so the choice does not depend on the caller's object. The stored cost
// is the plain grade price, without CostModifier.
void TowerConstructor::SelectTowerToBuild(const TowerConfig& towerConfig, int towerGradeIndex) {
    _towerConfig = towerConfig;
    _hasConfig = true;
    TowerGradeIndex = towerGradeIndex;
    _nextGradeCost = GradeCostOf(towerConfig.towerStaticData.get(), towerGradeIndex);
}

void TowerConstructor::UpdateGradeCosts(TowerNode& towerNode) {
    const TowerStaticData* tower = _hasConfig ? _towerConfig.towerStaticData.get() : nullptr;
    const int next = towerNode.TowerGradeIndex() + 1;
    // At the top grade there is no next price, so the previous one is kept.
    if (tower && size_t(next) < tower->GradesStaticData().size())
        _nextGradeCost = GradeCostOf(tower, next);
}

// The tower comes from the selected node but the grade from the stored choice, so a chosen upgrade
// is drawn with its own radius rather than that of the current grade.
void TowerConstructor::ShowTowerRadius() {
    const TowerStaticData* tower = GetTowerStaticData();
    if (_towerContext && tower)
        _towerContext->ShowTowerRadius(*tower, TowerGradeIndex);
}

void TowerConstructor::ShowTowerActionRadius() {
    const TowerStaticData* tower = GetTowerStaticData();
    if (_towerContext && tower)
        _towerContext->ShowTowerActionRadius(*tower, TowerGradeIndex);
}

void TowerConstructor::ShowBuildingTowerRadius() {
    const TowerStaticData* tower = GetTowerStaticData();
    if (_towerContext && tower)
        _towerContext->ShowBuildingTowerRadius(*tower, TowerGradeIndex);
}

void TowerConstructor::UpdateHighlightedRoads() {
    if (!SelectedTowerNode() || !_towerContext)
        return;
    // Roads are highlighted just for firewall grades, judged by the stored choice and not by the
    // tower on the node.
    if (LevelLinks::IsFirewallGrade(_hasConfig ? _towerConfig.towerStaticData.get() : nullptr, TowerGradeIndex))
        _towerContext->ShowAvailableRoads();
}

// Starts or ends the search for a move's target. Starting lights the free nodes and places the
// moving effect on the last active node, so DeselectNode should have recorded that node before;
// without one no effect appears.
void TowerConstructor::ReadyToReplace(bool active) {
    _buildingExtension.LightUpNodes(active);
    if (active) {
        // An effect left from an earlier move is destroyed first, because _replaceEffect can track
        // just one.
        DropReplaceEffect();
        TowerNode* from = LastActiveTowerNode();
        if (_replaceInProgressParticlePrefab && from) {
            Engine::Placement placement;
            placement.position = from->GetTransform().Position();
            placement.rotation = glm::quat(1, 0, 0, 0);
            _replaceEffect = Engine::Ref<Engine::SceneObject>(
                _replaceInProgressParticlePrefab.Get()->Instantiate(GetWorld(), placement));
        }
        return;
    }
    // A move that ends without a target takes its effect with it; a completed one has handed it to the jump.
    if (!_replaceJump)
        DropReplaceEffect();
}

bool TowerConstructor::ReplaceEffectLive() const {
    return bool(_replaceEffect);
}

// Destroys the effect at once, without the lingering that follows a landing, and clears the handle
// so that a second call does nothing.
void TowerConstructor::DropReplaceEffect() {
    if (auto* effect = _replaceEffect.Get())
        GetWorld().Destroy(effect);
    _replaceEffect = nullptr;
}

void TowerConstructor::DoReplaceParticleJump(glm::vec3 position) {
    auto* effect = _replaceEffect.Get();
    // With no effect to fly, the landing is shown immediately instead of after 0.9 seconds.
    if (!effect) {
        ReplaceDoneParticles(position);
        return;
    }
    effect->SetActive(true);
    // The callback captures a bare this pointer; BindTo ties the jump to this object's life so
    // that the callback is not run on a destroyed constructor.
    _replaceJump = Engine::Tween::Jump(_replaceEffect, position, 1, 1, ReplaceJumpTime)
                       .OnComplete([this, position] { ReplaceDoneParticles(position); })
                       .BindTo(Engine::Ref<Engine::Object>(this));
}

void TowerConstructor::ReplaceDoneParticles(glm::vec3 position) {
    // ReadyToReplace reads this tween to tell a completed move from an abandoned one, so it is
    // cleared as soon as the jump is over.
    _replaceJump = {};
    if (auto* effect = _replaceEffect.Get()) {
        _buildingExtension.ParticleEmissionOff(effect);
        // Emission ends now and the object goes 2.5 seconds later, which leaves particles already
        // in the air time to die out.
        GetWorld().Destroy(effect, ReplaceEffectLife);
    }
    // Letting go of the handle here keeps DropReplaceEffect from cutting the lingering effect
    // short when another move begins.
    _replaceEffect = nullptr;
    if (_replaceDoneParticlePrefab) {
        Engine::Placement placement;
        placement.position = position;
        placement.rotation = glm::quat(1, 0, 0, 0);
        if (auto* done = _replaceDoneParticlePrefab.Get()->Instantiate(GetWorld(), placement))
            GetWorld().Destroy(done, ReplaceDoneLife);
    }
}

void TowerConstructor::SpawnActionMarker(bool success) {
    auto* markers = _actionMarker.Get();
    if (!markers)
        return;
    if (success)
        markers->SpawnCheckMarker();
    else
        markers->SpawnCrossMarker();
}

void TowerConstructor::UpdateCostModifier(float value) {
    // The value is added, not assigned, and the same handler serves spawn and death. A rise is
    // undone by an equal negative value: +20 and then -20 leaves the modifier where it was.
    CostModifier += value;
    if (_nodeActions)
        _nodeActions->UpdateTowerCosts();
}

// The changed amount is ignored, since the menu refreshes its costs as a whole.
void TowerConstructor::UpdateNodeActionsButtons(int) {
    if (_nodeActions)
        _nodeActions->UpdateTowerCosts();
}

void TowerConstructor::SpawnCritEffect(glm::vec3 position) {
    if (auto* effects = _enemyEffectsContainer.Get())
        effects->SpawnCritEffect(position);
}

void TowerConstructor::SpawnDopamineEffect(glm::vec3 position) {
    if (auto* effects = _enemyEffectsContainer.Get())
        effects->SpawnDopamineEffect(position);
}

// ---- the shop ----

void Shop::Describe(Engine::Fields<Shop>& fields) {
    fields.Inject(&Shop::Construct);
}

void Shop::Construct(TowerConstructor& towerConstructor, IStaticDataService& staticDataService) {
    _towerConstructor = &towerConstructor;
    _staticDataService = &staticDataService;
}

void Shop::Init() {
    // Only a plain pointer is passed on, so the static data has to keep the shop set alive.
    Offer(_staticDataService->Data()->ShopTowersData().get());
}

// Rebuilds the slots from scratch, so it can be called again with another set. A null set leaves
// the shop empty.
void Shop::Offer(ShopTowersData* towersData) {
    TowersData = towersData;
    // The saved shop set may name towers this build has no configuration for: a slot for one of them would sell a
    // stand-in for nothing, so only towers with grades to build get a slot.
    _towersInShop.clear();
    if (TowersData)
        for (const TowerConfig& tower : TowersData->TowersInShop)
            if (tower.towerStaticData && !tower.towerStaticData->GradesStaticData().empty())
                _towersInShop.push_back(tower);
}

const std::vector<TowerConfig>& Shop::TowersInShop() const {
    return _towersInShop;
}

void Shop::SelectTowerToBuild(int towerIndex) {
    // The index counts the filtered slots, not the entries of TowersData: if the second of three
    // towers has no grades, index 1 means the third. An index out of range, negative ones
    // included, makes at() throw std::out_of_range.
    _towerConstructor->SelectTowerToBuild(TowersInShop().at(size_t(towerIndex)), 0);
}

// Chooses the tower already on the selected node at its grade plus the offset: grade 1 with offset
// 1 chooses grade 2. Without a node or a tower on it, the previous choice stays.
void Shop::SelectNodeTower(int gradeOffset) {
    TowerNode* node = _towerConstructor->SelectedTowerNode();
    const TowerConfig* config = node ? LevelLinks::NodeConfig(*node) : nullptr;
    if (!config)
        return;
    _towerConstructor->SelectTowerToBuild(*config, node->TowerGradeIndex() + gradeOffset);
}

void Shop::SetTowerToUpgrade() {
    SelectNodeTower(1);
}
void Shop::SetAlternativeGrade() {
    // Two grades ahead, matching the price NodeUpgradeCost gives for button 2.
    SelectNodeTower(2);
}
void Shop::SetTowerToReplace() {
    // Offset 0 keeps the grade, so a moved tower is set up again as it stood.
    SelectNodeTower(0);
}

void Shop::SetTowerToSell() {
    TowerNode* node = _towerConstructor->SelectedTowerNode();
    const TowerConfig* config = _towerConstructor->GetTowerConfig();
    if (!node || !config)
        return;
    // SelectTowerToBuild assigns to the constructor's own configuration, so a separate copy is
    // passed rather than a reference that might point into it.
    const TowerConfig copy = *config;
    _towerConstructor->SelectTowerToBuild(copy, node->TowerGradeIndex());
}

TowerID Shop::GetTowerByIndex(int towerInShopIndex) const {
    return TowersInShop().at(size_t(towerInShopIndex)).towerID;
}

TowerID Shop::GetCurrentTowerID() const {
    TowerNode* node = _towerConstructor->SelectedTowerNode();
    const TowerConfig* config = node ? LevelLinks::NodeConfig(*node) : nullptr;
    // SpamControl doubles as the answer for a node without a tower, so a caller has to know that a
    // tower stands there before relying on it.
    return config ? config->towerID : TowerID::SpamControl;
}

// The result is the grade of the selected node, not a position in the shop, and 0 when no node is
// selected.
int Shop::GetCurrentTowerIndex() const {
    TowerNode* node = _towerConstructor->SelectedTowerNode();
    return node ? node->TowerGradeIndex() : 0;
}

// Gives the grade of the stored choice, which is the upgraded one once SetTowerToUpgrade or
// SetAlternativeGrade has run.
int Shop::GetUpgradedTowerIndex() const {
    return _towerConstructor->TowerGradeIndex;
}

} // namespace Quillmoor
