#pragma once
// The buttons of the circle menu. Build, upgrade, sell and move take two taps: the first raises the button's own
// event and turns it into its confirm child, a tap on the confirm child raises the button's action. The tower
// action acts on the press, and the totem's four boost buttons act at once.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "infrastructure/data/Enums.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class RawImage;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

/// The confirm child of a two-step button.
class ConfirmButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<ConfirmButton>&) {}
    void NotifyButtonClicked() { OnClick(); }
    void ButtonEnabled();
    void ButtonDisabled();

    Engine::Event<> OnClick;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> _button;
};

class NodeActionsButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<NodeActionsButton>&) {}

    virtual void Init();
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void NotifyConfirmButtonClicked() = 0;
    virtual void NotifyButtonClicked() = 0;

    void ShowButton();
    void HideButton();
    void SwitchToButton();
    void SwitchToConfirm();
    void CanBeUsed(bool interactable);

    bool InConfirmStep() const;
    bool Usable() const;
    Engine::Button* GetButton() const;

protected:
    void OnDestroy() override;
    /// The first text among the active children.
    Engine::Ref<Engine::Text> FirstActiveText() const;
    void Press();

    Engine::Ref<ConfirmButton> _confirmButton;
    Engine::Ref<Engine::Button> _currentButton;
    Engine::Ref<Engine::Image> _buttonImage;
    bool _subscribed = false;

private:
    void ConfirmClicked() { NotifyConfirmButtonClicked(); }
};

/// The price label: the amount in its plain form, then the rating icon.
std::string PriceLabel(float price);
/// The refund label: a plus, the amount, the rating icon.
std::string RefundLabel(float refund);

class BuildTowerButton : public NodeActionsButton {
public:
    static void Describe(Engine::Fields<BuildTowerButton>& fields) {
        fields.Base<NodeActionsButton>();
        fields("_buttonIndex", &BuildTowerButton::_buttonIndex);
        fields("_portrait", &BuildTowerButton::_portrait);
    }
    void Init() override;
    void NotifyButtonClicked() override;
    void NotifyConfirmButtonClicked() override;
    void SetButtonData(int buttonIndex, std::shared_ptr<Engine::Sprite> towerSprite);
    void SetButtonText(float text);
    int ButtonIndex() const { return _buttonIndex; }
    /// The picture of the tower on the button (a portrait of its model, or its button sprite).
    Engine::RawImage* Portrait() const;
    /// Draws the tower's model on the button (a picture made from the model on first use).
    void SetPortrait(const std::string& modelKey);

    Engine::Event<int> OnClick;
    Engine::Event<NodeAction> OnConfirmButtonClicked;

private:
    Engine::Ref<Engine::Text> _towerCostText;
    int _buttonIndex = 0;
    Engine::Ref<Engine::RawImage> _portrait;
};

class UpgradeTowerButton : public NodeActionsButton {
public:
    static void Describe(Engine::Fields<UpgradeTowerButton>& fields) {
        fields.Base<NodeActionsButton>();
        fields("_upgradeButtonIndex", &UpgradeTowerButton::_upgradeButtonIndex);
    }
    void Init() override;
    void NotifyButtonClicked() override;
    void NotifyConfirmButtonClicked() override;
    void SetButtonText(float text);
    void SetIndex(int i) { _upgradeButtonIndex = i; }

    Engine::Event<int> OnClick;
    Engine::Event<NodeAction> OnConfirmButtonClicked;

private:
    int _upgradeButtonIndex = 0;
    Engine::Ref<Engine::Text> _towerCostText;
};

class SellTowerButton : public NodeActionsButton {
public:
    static void Describe(Engine::Fields<SellTowerButton>& fields) { fields.Base<NodeActionsButton>(); }
    void Init() override;
    void NotifyButtonClicked() override;
    void NotifyConfirmButtonClicked() override;
    void SetButtonText(float text);

    Engine::Event<> OnClick;
    Engine::Event<NodeAction> OnConfirmButtonClicked;

private:
    Engine::Ref<Engine::Text> _towerCostText;
};

class ReplaceTowerButton : public NodeActionsButton {
public:
    static void Describe(Engine::Fields<ReplaceTowerButton>& fields) { fields.Base<NodeActionsButton>(); }
    void NotifyButtonClicked() override;
    void NotifyConfirmButtonClicked() override;

    Engine::Event<> OnClick;
    Engine::Event<NodeAction> OnConfirmButtonClicked;
};

/// Acts as soon as it is pressed: the tower's own action (a road choice, or the totem's boosts).
class TowerActionButton : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::Fields<TowerActionButton>&) {}
    void OnPointerDown(Engine::PointerEventData& data) override;
    void ShowButton(std::shared_ptr<Engine::Sprite> towerActionSprite);
    void HideButton();
    void NotifyButtonPressed() { OnButtonPressed(NodeAction::TowerAction); }

    Engine::Event<NodeAction> OnButtonPressed;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Image> _buttonSprite;
};

/// One of the totem's four boosts.
class TotemActionButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<TotemActionButton>& fields) {
        fields("_statName", &TotemActionButton::_statName);
    }
    void Init();
    void NotifyButtonClicked() { OnButtonPressed(_statName); }
    StatName Stat() const { return _statName; }

    Engine::Event<StatName> OnButtonPressed;
    Engine::Ref<Engine::Button> Button;

protected:
    void OnDestroy() override;

private:
    StatName _statName = StatName::Damage;
    Engine::Ref<Engine::Text> _text;
    bool _initialised = false;
};

} // namespace Quillmoor
