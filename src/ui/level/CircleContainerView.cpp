/*
 * Ties the buttons around a tapped node to the behaviours that run them and swaps one button group
 * for another. Init gathers the buttons from the component's object tree into one BehaviorData,
 * builds the build, upgrade, sell, replace and totem behaviours on it, and creates the state
 * machine last. From then on the Enable methods pick a state, whose Enter shows a group and whose
 * Exit takes it down. Confirmations from the behaviours and the tower action button meet in
 * NotifyConfirmButtonClicked. The Enable methods need a finished Init, while ResetButtons and
 * Cleanup simply return without one.
 */
#include "ui/level/CircleContainerView.h"

#include "engine/assets/Assets.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/level/DescriptionContainerView.h"
#include "ui/level/LevelLinks.h"
#include "ui/level/NodeActionButtons.h"
#include "ui/level/NodeActionsBehaviors.h"
#include "ui/level/TowerConstructor.h"

#include "world/TowerNode.h"

namespace Quillmoor {

// ---- the circle's states ----

void BuildState::Enter() {
    _behavior.ShowBuildButtons();
}

// Resets the slot highlights along with hiding the buttons, so a highlighted slot does not carry
// over into the next state.
void BuildState::Exit() {
    _behavior.HideBuildButtons();
    _behavior.ResetPaddings();
}

// Listens for upgrade presses only while this state is active. Exit must remove the same handler,
// otherwise each new visit would add another and one press would be handled several times.
void UpgradeState::Enter() {
    _behavior.EnableBasicUpgradeMenu();
    _behavior.OnUpgradeButtonPressed.Add(this, &UpgradeState::UpgradeButtonPressed);
}

void UpgradeState::Exit() {
    _behavior.ResetButtons();
    _behavior.OnUpgradeButtonPressed.Remove(this, &UpgradeState::UpgradeButtonPressed);
}

// Compares the saved progress with the selected tower's grade. At grade index 2 with 5 available
// grades, indexes 3 and 4 are both unlocked and the result is true; with 4 available grades only
// index 3 is, and it is false. A missing config or progress entry also gives false.
bool UpgradeState::CanPickGrade() const {
    const TowerConfig* config = _constructor.GetTowerConfig();
    if (!config || _constructor.TowerGradeIndex < 2)
        return false;
    const TowerProgress* tower = _progress.Progression().Find(config->towerID);
    return tower && tower->AvailableGrades() > 4;
}

// Buttons 0 and 2 stand for the two alternatives and go straight to the advanced upgrade. Button 1
// either opens that choice or, when CanPickGrade refuses, prepares the ordinary next grade. Other
// indexes are ignored.
void UpgradeState::UpgradeButtonPressed(int index) {
    if (index == 0 || index == 2) {
        _behavior.PrepareToAdvancedUpgrade(index);
        return;
    }
    if (index != 1)
        return;
    if (CanPickGrade())
        _behavior.OpenAdvancedUpgradeMenu();
    else
        _behavior.PrepareToDefaultUpgrade();
}

void NonUpgradableState::Enter() {
    _behavior.EnableNonUpgradeMenu();
}

void NonUpgradableState::Exit() {
    _behavior.ResetButtons();
}

void TotemActionState::Enter() {
    _behavior.ShowBoostMenu();
}

void TotemActionState::Exit() {
    _behavior.HideBoostButtons();
}

// Keys each state by its own typeid, which is what Enter and GetState look up, so a new state type
// must be registered here as well. The upgrade and non-upgradable states share one
// UpgradeBehavior.
CircleMenuStateMachine::CircleMenuStateMachine(BuildBehavior& buildBehavior, UpgradeBehavior& upgradeBehavior,
                                               TotemActionBehavior& totemActionBehavior, TowerConstructor& constructor,
                                               PlayerTowersProgress& progress) {
    _states[typeid(BuildState)] = std::make_unique<BuildState>(buildBehavior);
    _states[typeid(UpgradeState)] = std::make_unique<UpgradeState>(upgradeBehavior, constructor, progress);
    _states[typeid(NonUpgradableState)] = std::make_unique<NonUpgradableState>(upgradeBehavior);
    _states[typeid(TotemActionState)] = std::make_unique<TotemActionState>(totemActionBehavior);
}

// ---- the circle ----

CircleContainerView::CircleContainerView() = default;
// Defined here because the header only forward-declares the behaviour types, and unique_ptr needs
// the complete types to delete them.
CircleContainerView::~CircleContainerView() = default;

void CircleContainerView::Describe(Engine::Fields<CircleContainerView>& fields) {
    fields("_paddings", &CircleContainerView::_paddings);
    fields("_paddingPressedColor", &CircleContainerView::_paddingPressedColor);
}

void CircleContainerView::Init(Shop& shop, TowerConstructor& towerConstructor,
                               DescriptionContainerView& descriptionContainer, LocalizationService& localizationService,
                               IStaticDataService& staticDataService, PlayerProgress& progressServiceProgress) {
    _towerConstructor = &towerConstructor;
    _progress = &progressServiceProgress.TowersProgress;
    _staticDataService = &staticDataService;
    _shop = &shop;

    // An empty reference stays in the list as null, so positions here still match those in
    // _paddings.
    std::vector<Engine::Image*> paddings;
    for (const auto& padding : _paddings)
        paddings.push_back(padding.Get());
    // The first padding's colour, read before anything is highlighted, becomes the reset colour
    // for the whole set. Without a first padding the default stays white.
    if (!paddings.empty() && paddings.front())
        _paddingDefaultColor = paddings.front()->Color();

    Engine::SceneObject& circle = Owner();
    auto* actionButton = circle.GetComponentInChildren<TowerActionButton>(true);
    _behaviorData = std::make_unique<BehaviorData>(
        circle.GetComponentsInChildren<BuildTowerButton>(true),
        circle.GetComponentsInChildren<UpgradeTowerButton>(true), circle.GetComponentInChildren<SellTowerButton>(true),
        circle.GetComponentInChildren<ReplaceTowerButton>(true), actionButton, shop, towerConstructor,
        descriptionContainer, shop.TowersInShop(), paddings, _paddingPressedColor,
        circle.GetComponentsInChildren<TotemActionButton>(true));
    // Stays hidden until CheckTowerActionButtonAvailable finds an action on the selected node.
    if (actionButton)
        actionButton->HideButton();

    _buildBehavior = std::make_unique<BuildBehavior>(_behaviorData->BuildButtons(), *_behaviorData);
    _upgradeBehavior = std::make_unique<UpgradeBehavior>(_behaviorData->UpgradeButtons(), *_behaviorData);
    _sellBehavior = std::make_unique<SellBehavior>(*_behaviorData);
    _replaceBehavior = std::make_unique<ReplaceBehavior>(*_behaviorData);
    // Every handler added from here on has its matching Remove in Cleanup; keep the two lists in
    // step.
    _buildBehavior->OnConfirmButtonClicked.Add(this, &CircleContainerView::NotifyConfirmButtonClicked);
    _upgradeBehavior->OnConfirmButtonClicked.Add(this, &CircleContainerView::NotifyConfirmButtonClicked);
    _sellBehavior->OnConfirmButtonClicked.Add(this, &CircleContainerView::NotifyConfirmButtonClicked);
    _replaceBehavior->OnConfirmButtonClicked.Add(this, &CircleContainerView::NotifyConfirmButtonClicked);
    _totemBehavior = std::make_unique<TotemActionBehavior>(*_behaviorData);
    if (actionButton)
        actionButton->OnButtonPressed.Add(this, &CircleContainerView::NotifyConfirmButtonClicked);

    UpdateButtonStatus();
    // Init locates the window that DisableWindow hides, so the order matters. The positions come
    // from the build behaviour, which must exist by now.
    descriptionContainer.Init(_buildBehavior->GetButtonPositions(), localizationService, staticDataService);
    descriptionContainer.DisableWindow();
    _stateMachine = std::make_unique<CircleMenuStateMachine>(*_buildBehavior, *_upgradeBehavior, *_totemBehavior,
                                                             towerConstructor, *_progress);
}

void CircleContainerView::EnableBuildMenu() {
    _stateMachine->Enter<BuildState>();
}

// An upgrade that is refused still opens a menu, the non-upgradable one, instead of leaving the
// circle empty.
void CircleContainerView::EnableUpgradeMenu(TowerNode& selectedNode) {
    if (CanUpgrade(&selectedNode))
        _stateMachine->Enter<UpgradeState>();
    else
        _stateMachine->Enter<NonUpgradableState>();
}

void CircleContainerView::EnableTotemBoostMenu() {
    _stateMachine->Enter<TotemActionState>();
}

// Passes only if the next grade is unlocked in the saved progress, exists in the tower's data and
// fits the level's limit. From grade 1 the next index is 2, so it takes at least 3 available
// grades, at least 3 grades in the data and a level limit of 2 or more. The config comes from the
// constructor, not the node, so the constructor must already refer to the tower on that node.
bool CircleContainerView::CanUpgrade(const TowerNode* selectedTowerNode) const {
    if (!selectedTowerNode || !_towerConstructor)
        return false;
    const int grade = selectedTowerNode->TowerGradeIndex();
    const TowerConfig* config = _towerConstructor->GetTowerConfig();
    if (!config)
        return false;
    const TowerProgress* saved = _progress ? _progress->Progression().Find(config->towerID) : nullptr;
    if (!saved || grade + 1 >= saved->AvailableGrades())
        return false;
    if (!config->towerStaticData || size_t(grade + 1) >= config->towerStaticData->GradesStaticData().size())
        return false;
    // Index 3 is one of two alternatives for the fourth grade. With five grades the checks above
    // would let it advance to index 4, which is its sibling and not a further step.
    if (grade == 3)
        return false;
    // Level data is looked up by name, so the current scene's ID is first turned into its enum
    // name.
    std::string levelName;
    for (const auto& [member, name] : EnumNames<LevelID>::Values)
        if (member == _staticDataService->CurrentSceneID())
            levelName = name;
    std::shared_ptr<LevelStaticData> level = _staticDataService->GetLevelData(levelName);
    return level && grade < level->LevelGradeLimit();
}

void CircleContainerView::CheckTowerActionButtonAvailable(const TowerNode& towerNode) {
    TowerActionButton* button = _behaviorData ? _behaviorData->ActionButton() : nullptr;
    if (!button)
        return;
    const LevelLinks::NodeTower tower = LevelLinks::TowerOn(towerNode);
    const TowerConfig* config = nullptr;
    // A facade with an actual action takes its config from the actual tower; otherwise the node's
    // own action decides. If neither applies, config stays null and the button is hidden.
    if (tower.facade && tower.actualAction)
        config = tower.actualConfig;
    else if (tower.ownAction)
        config = LevelLinks::NodeConfig(towerNode);
    if (!config) {
        button->HideButton();
        return;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    // The key is checked before the sprite is fetched. When there is none, the button is still
    // shown, with a null sprite.
    if (config->towerStaticData && config->towerStaticData->TowerActionSprite &&
        Engine::SpriteAssets::Exists(config->towerStaticData->TowerActionSprite.Key()))
        sprite = config->towerStaticData->TowerActionSprite.Get();
    button->ShowButton(sprite);
}

void CircleContainerView::UpdateButtonStatus() {
    if (_buildBehavior)
        _buildBehavior->UpdateButtonStatus();
    if (_upgradeBehavior)
        _upgradeBehavior->UpdateButtonStatus();
}

// Clears the buttons without leaving the current state. The state machine keeps its ActiveState,
// so the next Enter still runs that state's Exit, and the hide and reset calls must bear being
// repeated.
void CircleContainerView::ResetButtons() {
    if (!_behaviorData)
        return;
    _upgradeBehavior->ResetButtons();
    if (auto* sell = _behaviorData->GetSellTowerButton())
        sell->HideButton();
    if (auto* move = _behaviorData->GetReplaceTowerButton())
        move->HideButton();
    if (auto* action = _behaviorData->ActionButton())
        action->HideButton();
    ResetPaddings();
    _buildBehavior->HideBuildButtons();
}

void CircleContainerView::ResetPaddings() {
    for (const auto& padding : _paddings)
        if (auto* image = padding.Get())
            image->SetColor(_paddingDefaultColor);
}

void CircleContainerView::CheckReplaceButtonAvailable(int towerGradeIndex) {
    _replaceBehavior->CheckReplaceButtonAvailable(towerGradeIndex);
}

void CircleContainerView::CleanUpTotemBehavior() {
    if (_totemBehavior)
        _totemBehavior->CleanUp();
}

void CircleContainerView::OnDestroy() {
    Cleanup();
}

// The behaviour data stands for a completed Init: without it there is nothing to detach, and the
// behaviour pointers below would be null.
void CircleContainerView::Cleanup() {
    if (!_behaviorData)
        return;
    _buildBehavior->CleanUp();
    _buildBehavior->OnConfirmButtonClicked.Remove(this, &CircleContainerView::NotifyConfirmButtonClicked);
    _upgradeBehavior->CleanUp();
    _upgradeBehavior->OnConfirmButtonClicked.Remove(this, &CircleContainerView::NotifyConfirmButtonClicked);
    _sellBehavior->CleanUp();
    _sellBehavior->OnConfirmButtonClicked.Remove(this, &CircleContainerView::NotifyConfirmButtonClicked);
    _replaceBehavior->CleanUp();
    _replaceBehavior->OnConfirmButtonClicked.Remove(this, &CircleContainerView::NotifyConfirmButtonClicked);
    // The action button belongs to the scene tree, not to this view, so its handler has to be
    // removed explicitly or a later press could reach a destroyed view.
    if (auto* action = _behaviorData->ActionButton())
        action->OnButtonPressed.Remove(this, &CircleContainerView::NotifyConfirmButtonClicked);
    _totemBehavior->CleanUp();
}

} // namespace Quillmoor
