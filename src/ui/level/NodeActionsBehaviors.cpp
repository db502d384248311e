/*
 * Drives the button groups of the circle menu for building, upgrading, selling, moving and totem
 * boosts. Each behaviour subscribes its handlers to its buttons on construction and takes them off
 * in CleanUp, which the owner has to call because the destructors do not. The tap handlers first
 * store a choice through the shop, then read it back from the shop or the tower constructor for
 * the range preview and the description, so the choice has to come first. The groups also reach
 * into each other's buttons, so that a tap in one withdraws a confirmation left waiting in
 * another.
 */
#include "ui/level/NodeActionsBehaviors.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/level/DescriptionContainerView.h"
#include "ui/level/LevelLinks.h"
#include "ui/level/NodeActionButtons.h"
#include "ui/level/TowerConstructor.h"

#include <cctype>

#include "world/Stats.h"
#include "world/TowerNode.h"

namespace Quillmoor {

BehaviorData::BehaviorData(std::vector<BuildTowerButton*> buildButtons, std::vector<UpgradeTowerButton*> upgradeButtons,
                           SellTowerButton* sellTowerButton, ReplaceTowerButton* replaceTowerButton,
                           TowerActionButton* actionButton, Shop& shop, TowerConstructor& towerConstructor,
                           DescriptionContainerView& descriptionContainer, const std::vector<TowerConfig>& towersInShop,
                           std::vector<Engine::Image*> paddings, glm::vec4 paddingPressedColor,
                           std::vector<TotemActionButton*> totemActionButtons)
    : _buildButtons(std::move(buildButtons)), _upgradeButtons(std::move(upgradeButtons)),
      _sellTowerButton(sellTowerButton), _replaceTowerButton(replaceTowerButton), _actionButton(actionButton),
      _shop(shop), _towerConstructor(towerConstructor), _descriptionContainer(descriptionContainer),
      _towersInShop(towersInShop), _paddings(std::move(paddings)), _paddingPressedColor(paddingPressedColor),
      _totemActionButtons(std::move(totemActionButtons)) {
    // The first padding stands for them all: its colour is what ResetPaddings later paints on
    // every padding. With an empty list or a null first entry the default stays white, (1, 1, 1,
    // 1).
    if (!_paddings.empty() && _paddings.front())
        _paddingDefaultColor = _paddings.front()->Color();
}

// ---- shared ----

NodeActionsBehavior::NodeActionsBehavior(const BehaviorData& behaviorData)
    : _towersInShop(behaviorData.TowersInShop()), _descriptionContainer(behaviorData.DescriptionContainer()),
      TowerConstructor(behaviorData.GetTowerConstructor()), _shop(behaviorData.GetShop()),
      _paddings(behaviorData.Paddings()), _paddingDefaultColor(behaviorData.PaddingDefaultColor()),
      _paddingPressedColor(behaviorData.PaddingPressedColor()) {}

void NodeActionsBehavior::ResetPaddings() {
    // Null entries are skipped here, so a gap in the list does not shift the slot numbers of the
    // others.
    for (auto* padding : _paddings)
        if (padding)
            padding->SetColor(_paddingDefaultColor);
}

// Lights one slot; callers run ResetPaddings first, which keeps a single slot lit at a time. The
// slot has to be in range, as at() throws std::out_of_range otherwise (a negative slot becomes a
// huge index and throws too), and the entry must not be null.
void NodeActionsBehavior::HighlightPadding(int slot) {
    _paddings.at(size_t(slot))->SetColor(_paddingPressedColor);
}

namespace {

// Grade of the tower on the selected node, or 0 when no node is selected, so the description can
// still be filled.
int NodeGrade(Quillmoor::TowerConstructor& constructor) {
    TowerNode* node = constructor.SelectedTowerNode();
    return node ? node->TowerGradeIndex() : 0;
}

// Reads the shop's current choice, so a handler has to make its selection before calling this.
TowerID NodeTowerID(Shop& shop) {
    return shop.GetCurrentTowerID();
}

} // namespace

std::string TowerPortraitModel(TowerID towerID) {
    // A tower's first grade, by its name in lower case with underscores: SpamControl -> spam_control_0.
    for (const auto& [member, name] : EnumNames<TowerID>::Values) {
        // A linear search by value; a member without a name in the table falls through to the
        // server model below.
        if (member != towerID)
            continue;
        std::string file;
        for (char c : name) {
            // An underscore goes before every capital except the first letter, so a run of
            // capitals is split letter by letter: AbCD would give ab_c_d. The cast to unsigned
            // char is needed because isupper and tolower are undefined for negative char values.
            if (std::isupper(static_cast<unsigned char>(c)) && !file.empty())
                file += '_';
            file += char(std::tolower(static_cast<unsigned char>(c)));
        }
        const std::string key = "models/towers/" + file + "_0.json";
        // The name alone is no proof of a model, so the key is returned only if the asset exists.
        if (Engine::Assets::Exists(key))
            return key;
    }
    return "models/field/server.json"; // a family whose first grade has no model file is shown as a server
}

// ---- build slots ----

BuildBehavior::BuildBehavior(std::vector<BuildTowerButton*> buildButtons, const BehaviorData& behaviorData)
    : NodeActionsBehavior(behaviorData), _buildButtons(std::move(buildButtons)) {
    InitBuildButtons();
}

// Number of slots in use, the shorter of the shop list and the button list: 4 towers and 6 buttons
// give 4. The loops that stop here leave the surplus buttons untouched and cannot run past either
// list.
int BuildBehavior::SlotCount() const {
    return int(std::min(_towersInShop.size(), _buildButtons.size()));
}

// Prepares each used slot. The position i ties the button to the tower at the same place in the
// shop list, so both lists must keep their order afterwards.
void BuildBehavior::InitBuildButtons() {
    for (int i = 0; i < SlotCount(); ++i) {
        BuildTowerButton& button = *_buildButtons[size_t(i)];
        button.Init();
        std::shared_ptr<Engine::Sprite> sprite;
        // The checks run from left to right: first the static data, then the sprite reference,
        // then the asset file. If one fails, the sprite stays null and the button gets only its
        // portrait model.
        if (const auto& tower = _towersInShop[size_t(i)].towerStaticData;
            tower && tower->TowerButtonSprite && Engine::Assets::Exists(tower->TowerButtonSprite.Key()))
            sprite = tower->TowerButtonSprite.Get();
        button.SetPortrait(TowerPortraitModel(_towersInShop[size_t(i)].towerID));
        button.SetButtonData(i, sprite);
        button.OnClick.Add(this, &BuildBehavior::SelectTowerToBuild);
        button.OnConfirmButtonClicked.Add(this, &BuildBehavior::Confirmed);
    }
}

// First tap on a build slot. The same index serves as shop position, padding and description slot,
// so the three must be laid out alike. The shop is told before the radius is shown, because
// ShowBuildingTowerRadius takes no argument and depends on what is already selected. The grade
// passed on is 0, the first one of a new tower.
void BuildBehavior::SelectTowerToBuild(int towerIndex) {
    ShowBuildButtons();
    _shop.SelectTowerToBuild(towerIndex);
    ResetPaddings();
    HighlightPadding(towerIndex);
    TowerConstructor.ShowBuildingTowerRadius();
    _descriptionContainer.EnableWindow(towerIndex, _shop.GetTowerByIndex(towerIndex), 0, NodeAction::Build);
}

void BuildBehavior::ShowBuildButtons() {
    for (int i = 0; i < SlotCount(); ++i)
        _buildButtons[size_t(i)]->ShowButton();
}

void BuildBehavior::HideBuildButtons() {
    for (int i = 0; i < SlotCount(); ++i)
        _buildButtons[size_t(i)]->HideButton();
}

// Refreshes price labels and availability, and has to run again whenever money or prices change. A
// price equal to the money still counts as affordable: with 100 in hand, 100 is usable and 101 is
// not.
void BuildBehavior::UpdateButtonStatus() {
    for (int i = 0; i < SlotCount(); ++i) {
        const float price = TowerConstructor.BuildCost(_towersInShop[size_t(i)]);
        _buildButtons[size_t(i)]->SetButtonText(price);
        _buildButtons[size_t(i)]->CanBeUsed(price <= float(Stats::Money()));
    }
}

// Covers all the buttons, not just the slots in use, and keeps their order. A button without a
// RectTransform yields (0, 0) instead of being left out, so result i still belongs to button i.
std::vector<glm::vec2> BuildBehavior::GetButtonPositions() const {
    std::vector<glm::vec2> positions;
    for (auto* button : _buildButtons) {
        auto* rect = button->Owner().GetComponent<Engine::RectTransform>();
        positions.push_back(rect ? rect->AnchoredPosition() : glm::vec2(0));
    }
    return positions;
}

// Walks the same slots InitBuildButtons subscribed, which requires the shop list to have kept its
// size since then.
void BuildBehavior::CleanUp() {
    for (int i = 0; i < SlotCount(); ++i) {
        _buildButtons[size_t(i)]->OnClick.Remove(this, &BuildBehavior::SelectTowerToBuild);
        _buildButtons[size_t(i)]->OnConfirmButtonClicked.Remove(this, &BuildBehavior::Confirmed);
    }
}

// ---- upgrades ----

UpgradeBehavior::UpgradeBehavior(std::vector<UpgradeTowerButton*> upgradeButtons, const BehaviorData& behaviorData)
    : NodeActionsBehavior(behaviorData), _replaceTowerButton(behaviorData.GetReplaceTowerButton()),
      _sellTowerButton(behaviorData.GetSellTowerButton()), _towerActionButton(behaviorData.ActionButton()),
      _upgradeButtons(std::move(upgradeButtons)) {
    for (size_t i = 0; i < _upgradeButtons.size(); ++i) {
        UpgradeTowerButton& button = *_upgradeButtons[i];
        button.Init();
        // The index set here is the button's place in the list, and the menus below address the
        // buttons by it: 1 for the single upgrade, 0 and 2 for a choice of two.
        button.SetIndex(int(i));
        button.OnClick.Add(this, &UpgradeBehavior::NotifyUpgradeButtonPressed);
        button.OnConfirmButtonClicked.Add(this, &UpgradeBehavior::Confirmed);
    }
}

// Converting to size_t turns a negative index into a huge one, so the single comparison rejects
// both ends. Callers test for null, which lets the menu work with fewer than three buttons.
UpgradeTowerButton* UpgradeBehavior::At(int index) const {
    return size_t(index) < _upgradeButtons.size() ? _upgradeButtons[size_t(index)] : nullptr;
}

// Menu for a tower with a single next grade: only upgrade button 1 is offered, along with the
// sale.
void UpgradeBehavior::EnableBasicUpgradeMenu() {
    if (auto* b = At(1))
        b->ShowButton();
    if (auto* b = At(0))
        b->HideButton();
    if (auto* b = At(2))
        b->HideButton();
    if (_sellTowerButton)
        _sellTowerButton->ShowButton();
    TowerConstructor.ShowTowerRadius();
}

// Menu for a tower that offers no upgrade: all three upgrade slots are hidden, while selling and
// the range display remain.
void UpgradeBehavior::EnableNonUpgradeMenu() {
    for (int i : {1, 0, 2})
        if (auto* b = At(i))
            b->HideButton();
    if (_sellTowerButton)
        _sellTowerButton->ShowButton();
    TowerConstructor.ShowTowerRadius();
}

// Menu for a choice between two upgrades, on buttons 0 and 2. The move button has to go because
// ReplaceBehavior uses slot 0 as well. The description is closed and the paddings are reset, since
// whatever was selected before no longer applies.
void UpgradeBehavior::OpenAdvancedUpgradeMenu() {
    if (_sellTowerButton)
        _sellTowerButton->SwitchToButton();
    if (_replaceTowerButton)
        _replaceTowerButton->HideButton();
    if (auto* b = At(0))
        b->ShowButton();
    if (auto* b = At(1))
        b->HideButton();
    if (auto* b = At(2))
        b->ShowButton();
    if (_towerActionButton)
        _towerActionButton->HideButton();
    _descriptionContainer.DisableWindow();
    ResetPaddings();
}

// First tap on the single upgrade. ResetUpgradeMenu has to come before SwitchToConfirm and
// HighlightPadding, because it turns every upgrade button back and clears the highlight; run
// later, it would undo both. The shop's choice comes first so that the tower and grade shown below
// belong to it.
void UpgradeBehavior::PrepareToDefaultUpgrade() {
    _shop.SetTowerToUpgrade();
    ResetUpgradeMenu();
    if (auto* b = At(1))
        b->SwitchToConfirm();
    TowerConstructor.ShowBuildingTowerRadius();
    HighlightPadding(1);
    _descriptionContainer.EnableWindow(1, NodeTowerID(_shop), TowerConstructor.TowerGradeIndex, NodeAction::Upgrade);
}

// First tap on one of two upgrades, with the same order of steps as the default one. The index
// selects the grade, the button, the padding and the description slot, so a tap on button 2 picks
// the alternative grade and lights padding 2.
void UpgradeBehavior::PrepareToAdvancedUpgrade(int upgradeIndex) {
    CheckWhatGradeIsNeeded(upgradeIndex);
    ResetUpgradeMenu();
    if (auto* b = At(upgradeIndex))
        b->SwitchToConfirm();
    TowerConstructor.ShowTowerRadius();
    HighlightPadding(upgradeIndex);
    _descriptionContainer.EnableWindow(upgradeIndex, NodeTowerID(_shop), TowerConstructor.TowerGradeIndex,
                                       NodeAction::Upgrade);
}

// Index 0 stands for the regular next grade and every other index for the alternative one; in the
// advanced menu that is button 2.
void UpgradeBehavior::CheckWhatGradeIsNeeded(int upgradeIndex) {
    if (upgradeIndex == 0)
        _shop.SetTowerToUpgrade();
    else
        _shop.SetAlternativeGrade();
}

// Withdraws any waiting confirmation in the sale, move and upgrade groups and clears the
// highlight, leaving visible choices open to a new first tap.
void UpgradeBehavior::ResetUpgradeMenu() {
    if (_sellTowerButton)
        _sellTowerButton->SwitchToButton();
    if (_replaceTowerButton)
        _replaceTowerButton->SwitchToButton();
    ResetPaddings();
    ResetConfirms();
}

void UpgradeBehavior::ResetConfirms() {
    for (auto* button : _upgradeButtons)
        button->SwitchToButton();
}

// Hides the upgrade buttons altogether, whereas ResetConfirms only takes them back from confirm to
// plain button.
void UpgradeBehavior::ResetButtons() {
    for (auto* button : _upgradeButtons)
        button->HideButton();
}

void UpgradeBehavior::UpdateButtonStatus() {
    // The labels keep the node's next grade's price and its current grade's refund, whichever slot was tapped
    // last; a tap selects again before anything is charged or credited.
    if (_sellTowerButton)
        _sellTowerButton->SetButtonText(TowerConstructor.NodeSellCost());
    for (size_t i = 0; i < _upgradeButtons.size(); ++i) {
        // Each slot asks for its own price, so two alternative upgrades may cost different
        // amounts. Hidden buttons are refreshed too, and a price equal to the money is affordable.
        const float price = TowerConstructor.NodeUpgradeCost(int(i));
        _upgradeButtons[i]->SetButtonText(price);
        _upgradeButtons[i]->CanBeUsed(price <= float(Stats::Money()));
    }
}

void UpgradeBehavior::CleanUp() {
    for (auto* button : _upgradeButtons) {
        button->OnClick.Remove(this, &UpgradeBehavior::NotifyUpgradeButtonPressed);
        button->OnConfirmButtonClicked.Remove(this, &UpgradeBehavior::Confirmed);
    }
}

// ---- sale ----

SellBehavior::SellBehavior(const BehaviorData& behaviorData)
    : NodeActionsBehavior(behaviorData), _sellTowerButton(behaviorData.GetSellTowerButton()),
      _upgradeButtons(behaviorData.UpgradeButtons()), _replaceButton(behaviorData.GetReplaceTowerButton()) {
    // The sell button is optional. Without it nothing is subscribed, and CleanUp leaves by the
    // same check.
    if (!_sellTowerButton)
        return;
    _sellTowerButton->Init();
    _sellTowerButton->OnClick.Add(this, &SellBehavior::SelectTowerToSell);
    _sellTowerButton->OnConfirmButtonClicked.Add(this, &SellBehavior::Confirmed);
}

// First tap on the sale. Upgrade and move buttons go back to their plain state, so that no second
// confirmation stays open beside this one. The sale uses slot 3 for padding and description, which
// means at least four paddings are needed.
void SellBehavior::SelectTowerToSell() {
    for (auto* button : _upgradeButtons)
        button->SwitchToButton();
    if (_replaceButton)
        _replaceButton->SwitchToButton();
    _shop.SetTowerToSell();
    ResetPaddings();
    TowerConstructor.ShowTowerRadius();
    HighlightPadding(3);
    _descriptionContainer.EnableWindow(3, NodeTowerID(_shop), NodeGrade(TowerConstructor), NodeAction::Sell);
}

void SellBehavior::ResetButton() {
    if (_sellTowerButton)
        _sellTowerButton->HideButton();
}

void SellBehavior::CleanUp() {
    if (!_sellTowerButton)
        return;
    _sellTowerButton->OnClick.Remove(this, &SellBehavior::SelectTowerToSell);
    _sellTowerButton->OnConfirmButtonClicked.Remove(this, &SellBehavior::Confirmed);
}

// ---- move ----

ReplaceBehavior::ReplaceBehavior(const BehaviorData& behaviorData)
    : NodeActionsBehavior(behaviorData), _sellButton(behaviorData.GetSellTowerButton()),
      _upgradeButtons(behaviorData.UpgradeButtons()), _replaceTowerButton(behaviorData.GetReplaceTowerButton()) {
    if (!_replaceTowerButton)
        return;
    _replaceTowerButton->Init();
    _replaceTowerButton->OnClick.Add(this, &ReplaceBehavior::SelectTowerToReplace);
    _replaceTowerButton->OnConfirmButtonClicked.Add(this, &ReplaceBehavior::Confirmed);
}

// Moving is offered from grade index 1 upwards: a tower at index 0, its first grade, has the
// button hidden, while one at index 1 gets it shown.
void ReplaceBehavior::CheckReplaceButtonAvailable(int towerGradeIndex) {
    if (!_replaceTowerButton)
        return;
    if (towerGradeIndex <= 0)
        _replaceTowerButton->HideButton();
    else
        _replaceTowerButton->ShowButton();
}

// First tap on the move. Of the upgrade buttons only number 1 is turned back, because 0 and 2
// belong to the advanced menu, which hides the move button. The highlight goes to slot 0, which is
// free while the basic menu is open.
void ReplaceBehavior::SelectTowerToReplace() {
    if (_sellButton)
        _sellButton->SwitchToButton();
    if (_upgradeButtons.size() > 1)
        _upgradeButtons[1]->SwitchToButton();
    ResetPaddings();
    _shop.SetTowerToReplace();
    HighlightPadding(0);
    _descriptionContainer.EnableWindow(0, NodeTowerID(_shop), NodeGrade(TowerConstructor), NodeAction::Replace);
}

void ReplaceBehavior::ResetButton() {
    if (_replaceTowerButton)
        _replaceTowerButton->HideButton();
}

void ReplaceBehavior::CleanUp() {
    if (!_replaceTowerButton)
        return;
    _replaceTowerButton->OnClick.Remove(this, &ReplaceBehavior::SelectTowerToReplace);
    _replaceTowerButton->OnConfirmButtonClicked.Remove(this, &ReplaceBehavior::Confirmed);
}

// ---- totem boosts ----

TotemActionBehavior::TotemActionBehavior(const BehaviorData& behaviorData)
    : NodeActionsBehavior(behaviorData), _totemButtons(behaviorData.TotemActionButtons()),
      _constructor(behaviorData.GetTowerConstructor()), _sellButton(behaviorData.GetSellTowerButton()),
      _actionButton(behaviorData.ActionButton()), _replaceButton(behaviorData.GetReplaceTowerButton()) {
    InitBoostButtons();
}

// Subscribes and initialises the boost buttons, then hides them, so they stay out of sight until
// ShowBoostMenu.
void TotemActionBehavior::InitBoostButtons() {
    for (auto* button : _totemButtons) {
        button->OnButtonPressed.Add(this, &TotemActionBehavior::NotifyTotemButtonPressed);
        button->Init();
    }
    HideBoostButtons();
}

// Replaces the ordinary actions with the boosts of the selected node's totem. The totem is looked
// up before EnableBoostButtons, which reads it to decide which boost to lock. Without a selected
// node the reference is left empty and later presses do nothing.
void TotemActionBehavior::ShowBoostMenu() {
    ResetPaddings();
    TowerNode* node = _constructor.SelectedTowerNode();
    _totem = node ? LevelLinks::TotemOn(*node) : Engine::Ref<Engine::Component>();
    if (_sellButton)
        _sellButton->HideButton();
    if (_actionButton)
        _actionButton->HideButton();
    _descriptionContainer.DisableWindow();
    if (_replaceButton)
        _replaceButton->HideButton();
    EnableBoostButtons();
}

void TotemActionBehavior::EnableBoostButtons() {
    // The interactable states are settled before the buttons are activated, so they appear with
    // the running boost already locked.
    CheckTotemActiveStat();
    for (auto* button : _totemButtons)
        button->Owner().SetActive(true);
}

// Makes every boost pressable, then locks the one for the totem's current stat. Clearing first
// matters because the buttons are shared between totems and would otherwise keep the lock of the
// previous one.
void TotemActionBehavior::CheckTotemActiveStat() {
    for (auto* button : _totemButtons)
        if (auto* b = button->Button.Get())
            b->SetInteractable(true);
    TowerNode* node = _constructor.SelectedTowerNode();
    if (!node || !_totem)
        return;
    int disabled = -1;
    // The button list must follow this order of stats. If the current stat is CritChance, index 2
    // is chosen and the third button is locked; a stat outside the four leaves -1 and all buttons
    // stay pressable.
    switch (LevelLinks::TotemCurrentStat(*node)) {
    case StatName::Damage:
        disabled = 0;
        break;
    case StatName::AttackSpeed:
        disabled = 1;
        break;
    case StatName::CritChance:
        disabled = 2;
        break;
    case StatName::Range:
        disabled = 3;
        break;
    default:
        break;
    }
    if (disabled >= 0 && size_t(disabled) < _totemButtons.size())
        if (auto* b = _totemButtons[size_t(disabled)]->Button.Get())
            b->SetInteractable(false);
}

// A boost starts on the first press, with no confirm step and no NodeAction. Deselecting the node
// comes last, once the totem has been given its stat.
void TotemActionBehavior::NotifyTotemButtonPressed(StatName statName) {
    if (!_totem)
        return;
    LevelLinks::TotemStartBoost(_totem, statName);
    _constructor.DeselectNode();
}

void TotemActionBehavior::HideBoostButtons() {
    for (auto* button : _totemButtons)
        button->Owner().SetActive(false);
}

void TotemActionBehavior::CleanUp() {
    for (auto* button : _totemButtons)
        button->OnButtonPressed.Remove(this, &TotemActionBehavior::NotifyTotemButtonPressed);
}

} // namespace Quillmoor
