/*
 * Splits the circle menu into one behaviour per kind of action, all built from the same
 * BehaviorData. The base class takes over the shared references and copies the padding list and
 * colours, and the derived classes copy the button pointers they need, so BehaviorData itself is
 * not needed after construction. The shop, tower constructor, description panel, shop list and
 * buttons are not owned and must outlive the behaviours. A confirm tap runs from the button
 * through Confirmed and NotifyConfirmButtonClicked to OnConfirmButtonClicked, where the owner
 * listens.
 */
#pragma once
// The five plain objects through which the circle menu drives its button groups. Each turns a first tap into a
// choice in the tower constructor (through the shop), lights the chosen slot, shows the range preview and the
// description, and passes a confirmed action up as a NodeAction. The totem's boosts go straight to the totem.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/TowerStaticData.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Engine {
class Component;
class Image;
} // namespace Engine

namespace Quillmoor {

/// The model a build slot's portrait is drawn from.
std::string TowerPortraitModel(TowerID towerID);

class BuildTowerButton;
class UpgradeTowerButton;
class SellTowerButton;
class ReplaceTowerButton;
class TowerActionButton;
class TotemActionButton;
class Shop;
class TowerConstructor;
class DescriptionContainerView;

/// What every behaviour of the circle shares: its buttons, the shop, the constructor, the panel and the slot
/// highlights.
class BehaviorData {
public:
    BehaviorData(std::vector<BuildTowerButton*> buildButtons, std::vector<UpgradeTowerButton*> upgradeButtons,
                 SellTowerButton* sellTowerButton, ReplaceTowerButton* replaceTowerButton,
                 TowerActionButton* actionButton, Shop& shop, TowerConstructor& towerConstructor,
                 DescriptionContainerView& descriptionContainer, const std::vector<TowerConfig>& towersInShop,
                 std::vector<Engine::Image*> paddings, glm::vec4 paddingPressedColor,
                 std::vector<TotemActionButton*> totemActionButtons);

    // The list getters return references into this object, so a caller that outlives it has to
    // copy them, as the behaviours do.
    const std::vector<BuildTowerButton*>& BuildButtons() const { return _buildButtons; }
    const std::vector<UpgradeTowerButton*>& UpgradeButtons() const { return _upgradeButtons; }
    SellTowerButton* GetSellTowerButton() const { return _sellTowerButton; }
    ReplaceTowerButton* GetReplaceTowerButton() const { return _replaceTowerButton; }
    TowerActionButton* ActionButton() const { return _actionButton; }
    // The getter is const yet gives out a mutable shop, because constness does not reach through a
    // reference member.
    Quillmoor::Shop& GetShop() const { return _shop; }
    Quillmoor::TowerConstructor& GetTowerConstructor() const { return _towerConstructor; }
    DescriptionContainerView& DescriptionContainer() const { return _descriptionContainer; }
    const std::vector<TowerConfig>& TowersInShop() const { return _towersInShop; }
    const std::vector<Engine::Image*>& Paddings() const { return _paddings; }
    glm::vec4 PaddingPressedColor() const { return _paddingPressedColor; }
    glm::vec4 PaddingDefaultColor() const { return _paddingDefaultColor; }
    const std::vector<TotemActionButton*>& TotemActionButtons() const { return _totemActionButtons; }

private:
    std::vector<BuildTowerButton*> _buildButtons;
    std::vector<UpgradeTowerButton*> _upgradeButtons;
    // The single buttons may be null when a menu lacks them, and the behaviours check before each
    // use. Entries of the button lists are used unchecked and must not be null.
    SellTowerButton* _sellTowerButton;
    ReplaceTowerButton* _replaceTowerButton;
    TowerActionButton* _actionButton;
    Quillmoor::Shop& _shop;
    Quillmoor::TowerConstructor& _towerConstructor;
    DescriptionContainerView& _descriptionContainer;
    // Held by reference, not copied: the list passed to the constructor must not be a temporary
    // and has to live as long as the behaviours.
    const std::vector<TowerConfig>& _towersInShop;
    std::vector<Engine::Image*> _paddings;
    glm::vec4 _paddingPressedColor;
    std::vector<TotemActionButton*> _totemActionButtons;
    // White until the constructor finds a first padding to take the colour from.
    glm::vec4 _paddingDefaultColor{1};
};

// Common base that holds what each action needs for its preview and gives all of them one way to
// report a confirmation.
class NodeActionsBehavior {
public:
    explicit NodeActionsBehavior(const BehaviorData& behaviorData);
    virtual ~NodeActionsBehavior() = default;
    // Buttons keep this object's address in their events, so a copy would not receive the taps.
    // Deleting the copy operations rules out moves as well.
    NodeActionsBehavior(const NodeActionsBehavior&) = delete;
    NodeActionsBehavior& operator=(const NodeActionsBehavior&) = delete;

    void ResetPaddings();
    // Passes the mode on unchanged; the action itself is carried out by the listener.
    void NotifyConfirmButtonClicked(NodeAction mode) { OnConfirmButtonClicked(mode); }

    Engine::Event<NodeAction> OnConfirmButtonClicked;

protected:
    void HighlightPadding(int slot);

    const std::vector<TowerConfig>& _towersInShop;
    DescriptionContainerView& _descriptionContainer;
    // This member bears the name of its type, so within the class and its heirs the type has to be
    // written Quillmoor::TowerConstructor.
    Quillmoor::TowerConstructor& TowerConstructor;
    Shop& _shop;
    std::vector<Engine::Image*> _paddings;
    glm::vec4 _paddingDefaultColor;
    glm::vec4 _paddingPressedColor;
};

// Offers the towers of the shop, one button per entry, with the slot index shared by the shop
// list, the paddings and the description.
class BuildBehavior : public NodeActionsBehavior {
public:
    BuildBehavior(std::vector<BuildTowerButton*> buildButtons, const BehaviorData& behaviorData);
    void Init() { InitBuildButtons(); }
    void SelectTowerToBuild(int towerIndex);
    void ShowBuildButtons();
    void HideBuildButtons();
    void UpdateButtonStatus();
    std::vector<glm::vec2> GetButtonPositions() const;
    void CleanUp();

private:
    void InitBuildButtons();
    int SlotCount() const;
    // The handler given to both Add and Remove; the two calls must name the same object and method
    // for the subscription to be found again.
    void Confirmed(NodeAction mode) { NotifyConfirmButtonClicked(mode); }

    std::vector<BuildTowerButton*> _buildButtons;
};

// Works with up to three buttons: number 1 alone for a single next grade, or 0 and 2 together for
// a choice of two. Which menu to open is decided by the caller.
class UpgradeBehavior : public NodeActionsBehavior {
public:
    UpgradeBehavior(std::vector<UpgradeTowerButton*> upgradeButtons, const BehaviorData& behaviorData);
    // Only reports which button was tapped; choosing between PrepareToDefaultUpgrade and
    // PrepareToAdvancedUpgrade is left to the listener.
    void NotifyUpgradeButtonPressed(int buttonIndex) { OnUpgradeButtonPressed(buttonIndex); }
    void EnableBasicUpgradeMenu();
    void EnableNonUpgradeMenu();
    void OpenAdvancedUpgradeMenu();
    void PrepareToDefaultUpgrade();
    void PrepareToAdvancedUpgrade(int upgradeIndex);
    void ResetUpgradeMenu();
    void ResetButtons();
    void UpdateButtonStatus();
    void CleanUp();

    Engine::Event<int> OnUpgradeButtonPressed;

private:
    void CheckWhatGradeIsNeeded(int upgradeIndex);
    void ResetConfirms();
    void Confirmed(NodeAction mode) { NotifyConfirmButtonClicked(mode); }
    UpgradeTowerButton* At(int index) const;

    ReplaceTowerButton* _replaceTowerButton;
    SellTowerButton* _sellTowerButton;
    TowerActionButton* _towerActionButton;
    std::vector<UpgradeTowerButton*> _upgradeButtons;
};

// Handles the sale and keeps the other groups' buttons only to cancel their pending confirmations.
class SellBehavior : public NodeActionsBehavior {
public:
    explicit SellBehavior(const BehaviorData& behaviorData);
    void SelectTowerToSell();
    void ResetButton();
    void CleanUp();

private:
    void Confirmed(NodeAction mode) { NotifyConfirmButtonClicked(mode); }

    SellTowerButton* _sellTowerButton;
    std::vector<UpgradeTowerButton*> _upgradeButtons;
    ReplaceTowerButton* _replaceButton;
};

// Handles the start of a move. Its confirmation does not move anything yet: NodeActionsView
// answers it by switching to the input state for replacing, and the move is completed in
// ReplaceTower once there is a target node.
class ReplaceBehavior : public NodeActionsBehavior {
public:
    explicit ReplaceBehavior(const BehaviorData& behaviorData);
    void CheckReplaceButtonAvailable(int towerGradeIndex);
    void SelectTowerToReplace();
    void ResetButton();
    void CleanUp();

private:
    void Confirmed(NodeAction mode) { NotifyConfirmButtonClicked(mode); }

    SellTowerButton* _sellButton;
    std::vector<UpgradeTowerButton*> _upgradeButtons;
    ReplaceTowerButton* _replaceTowerButton;
};

// Shows the four stat boosts in place of the ordinary actions. It never raises
// OnConfirmButtonClicked, since a press acts on the totem directly.
class TotemActionBehavior : public NodeActionsBehavior {
public:
    explicit TotemActionBehavior(const BehaviorData& behaviorData);
    void ShowBoostMenu();
    void EnableBoostButtons();
    void CheckTotemActiveStat();
    void NotifyTotemButtonPressed(StatName statName);
    void HideBoostButtons();
    void CleanUp();

private:
    void InitBoostButtons();

    std::vector<TotemActionButton*> _totemButtons;
    // The same object as the base class's TowerConstructor member.
    Quillmoor::TowerConstructor& _constructor;
    SellTowerButton* _sellButton;
    TowerActionButton* _actionButton;
    ReplaceTowerButton* _replaceButton;
    // Set in ShowBoostMenu for the node selected at that time; while it is empty, presses are
    // ignored.
    Engine::Ref<Engine::Component> _totem;
};

} // namespace Quillmoor
