/*
 * Runs the circle menu's buttons, from a tap to the event that the menu listens to. In a two-step
 * button the first tap raises OnClick and swaps the button for its confirm child; the tap on that
 * child travels through ConfirmButton's event to the derived class, which raises its NodeAction.
 * Init must run before taps are handled, as it finds the parts and subscribes, and OnDestroy
 * undoes the subscriptions. The tower action and totem buttons skip the confirm step and raise
 * their event directly.
 */
#include "ui/level/NodeActionButtons.h"

#include "engine/assets/Assets.h"
#include "engine/render/Portraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Quillmoor {

namespace {

// A number in its plain form: a whole number shows no decimals.
std::string Plain(float value) {
    // 120 is written as 120 and 12.5 as 12.5.
    return fmt::format("{}", value);
}

// The little dip a control makes under the finger.
void Answer(Engine::SceneObject& object) {
    Engine::Ref<Engine::SceneObject> target(object);
    // The scale jumps to 0.9 and eases back to 1 with a slight overshoot, so the control is
    // expected to rest at scale 1. It runs in real time, so a slowed or paused game does not hold
    // it up.
    object.GetTransform().SetLocalScale(glm::vec3(0.9f));
    Engine::Tween::Scale(target, 1.0f, 0.18f).SetEase(Engine::Ease::OutBack).SetRealTime();
}

} // namespace

std::string PriceLabel(float price) {
    return Plain(price) + "<sprite index=35>";
}

std::string RefundLabel(float refund) {
    // The angle brackets come from the format string, so the icon tag ends up the same as in
    // PriceLabel: a refund of 60 reads +60 and then the icon.
    return fmt::format("+{0}<{1}>", Plain(refund), "sprite index=35");
}

// ---- confirm child ----

void ConfirmButton::Awake() {
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &ConfirmButton::NotifyButtonClicked);
}

void ConfirmButton::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &ConfirmButton::NotifyButtonClicked);
}

void ConfirmButton::ButtonEnabled() {
    if (auto* button = _button.Get())
        button->SetInteractable(true);
}

void ConfirmButton::ButtonDisabled() {
    if (auto* button = _button.Get())
        button->SetInteractable(false);
}

// ---- two-step base ----

Engine::Button* NodeActionsButton::GetButton() const {
    return _currentButton.Get();
}

void NodeActionsButton::Init() {
    _buttonImage = Engine::Ref<Engine::Image>(Owner().GetComponent<Engine::Image>());
    _currentButton = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    // The search includes inactive objects, because the confirm child may already be switched off
    // in the template.
    _confirmButton = Engine::Ref<ConfirmButton>(Owner().GetComponentInChildren<ConfirmButton>(true));
    if (auto* confirm = _confirmButton.Get())
        confirm->Owner().SetActive(false);
    Subscribe();
}

void NodeActionsButton::Subscribe() {
    // The flag keeps a repeated Init or Subscribe from adding the handlers twice, which would
    // raise the events twice for one tap.
    if (_subscribed)
        return;
    _subscribed = true;
    if (auto* button = _currentButton.Get()) {
        button->OnClick.Add(this, &NodeActionsButton::NotifyButtonClicked);
        button->OnClick.Add(this, &NodeActionsButton::SwitchToConfirm);
    }
    // ConfirmClicked forwards to a virtual method, so the derived class decides which action is
    // raised.
    if (auto* confirm = _confirmButton.Get())
        confirm->OnClick.Add(this, &NodeActionsButton::ConfirmClicked);
}

void NodeActionsButton::Unsubscribe() {
    if (!_subscribed)
        return;
    _subscribed = false;
    if (auto* button = _currentButton.Get()) {
        button->OnClick.Remove(this, &NodeActionsButton::NotifyButtonClicked);
        button->OnClick.Remove(this, &NodeActionsButton::SwitchToConfirm);
    }
    if (auto* confirm = _confirmButton.Get())
        confirm->OnClick.Remove(this, &NodeActionsButton::ConfirmClicked);
}

void NodeActionsButton::OnDestroy() {
    Unsubscribe();
}

void NodeActionsButton::ShowButton() {
    Owner().SetActive(true);
    // Returns to the first step, so a button left waiting for confirmation does not reopen in that
    // state.
    SwitchToButton();
    if (auto* confirm = _confirmButton.Get())
        confirm->Owner().SetActive(false);
}

void NodeActionsButton::HideButton() {
    Owner().SetActive(false);
    // Hiding the parent leaves the child's own active flag as it was, and InConfirmStep reads that
    // flag, so it is cleared here too.
    if (auto* confirm = _confirmButton.Get())
        confirm->Owner().SetActive(false);
}

void NodeActionsButton::SwitchToButton() {
    if (auto* button = _currentButton.Get())
        button->SetEnabled(true);
    if (auto* image = _buttonImage.Get())
        image->SetEnabled(true);
    if (auto* confirm = _confirmButton.Get())
        confirm->Owner().SetActive(false);
}

void NodeActionsButton::SwitchToConfirm() {
    // Only the button and image components are switched off. Deactivating the whole object would
    // hide the confirm child beneath it as well.
    if (auto* button = _currentButton.Get())
        button->SetEnabled(false);
    if (auto* image = _buttonImage.Get())
        image->SetEnabled(false);
    if (auto* confirm = _confirmButton.Get()) {
        confirm->Owner().SetActive(true);
        Answer(confirm->Owner());
    }
}

void NodeActionsButton::CanBeUsed(bool interactable) {
    // Affects the first step only; the confirm child has its own ButtonEnabled and ButtonDisabled.
    if (auto* button = _currentButton.Get())
        button->SetInteractable(interactable);
}

bool NodeActionsButton::InConfirmStep() const {
    auto* confirm = _confirmButton.Get();
    // Looks at the child's own flag and not its parents', so the answer does not depend on whether
    // the menu is visible.
    return confirm && confirm->Owner().ActiveSelf();
}

bool NodeActionsButton::Usable() const {
    auto* button = _currentButton.Get();
    return button && button->Interactable();
}

Engine::Ref<Engine::Text> NodeActionsButton::FirstActiveText() const {
    // Switched on below the button, whatever the menu around it is doing now.
    for (auto* text : Owner().GetComponentsInChildren<Engine::Text>(true)) {
        bool on = true;
        // Climbs from the text to just below this button; one inactive object on the way rules the
        // text out. The button itself is not checked, so a price is found even while it is hidden.
        for (Engine::SceneObject* up = &text->Owner(); up && up != &Owner(); up = up->Parent())
            on = on && up->ActiveSelf();
        if (on)
            return Engine::Ref<Engine::Text>(text);
    }
    // An empty handle makes the later SetButtonText calls do nothing.
    return {};
}

// ---- build ----

void BuildTowerButton::Init() {
    // The price is taken before the confirm child is switched off: it may be the first text then.
    _towerCostText = FirstActiveText();
    NodeActionsButton::Init();
}

void BuildTowerButton::NotifyButtonClicked() {
    OnClick(_buttonIndex);
}

void BuildTowerButton::NotifyConfirmButtonClicked() {
    OnConfirmButtonClicked(NodeAction::Build);
}

void BuildTowerButton::SetButtonData(int buttonIndex, std::shared_ptr<Engine::Sprite> towerSprite) {
    // The index is stored even when there is no sprite, since the first tap reports it to the
    // listeners.
    _buttonIndex = buttonIndex;
    // The sprite goes on the button's icon; the portrait of the model, when there is one, is drawn over it.
    if (!towerSprite)
        return;
    for (auto* image : Owner().GetComponentsInChildren<Engine::Image>(true))
        if (image->Owner().Name() == "Icon")
            image->SetSprite(std::move(towerSprite));
}

Engine::RawImage* BuildTowerButton::Portrait() const {
    return _portrait.Get();
}

void BuildTowerButton::SetPortrait(const std::string& modelKey) {
    auto* portrait = _portrait.Get();
    if (!portrait)
        return;
    // Portrait and icon exclude each other: if the model exists the portrait is shown and the icon
    // hidden, otherwise the reverse. A button without a portrait field returns above and keeps its
    // icon.
    const bool drawn = Engine::Assets::Exists(modelKey);
    if (drawn)
        portrait->SetTexture(Engine::Portraits::Get(modelKey));
    portrait->Owner().SetActive(drawn); // without a model its icon shows instead
    for (auto* image : Owner().GetComponentsInChildren<Engine::Image>(true))
        if (image->Owner().Name() == "Icon")
            image->Owner().SetActive(!drawn);
}

void BuildTowerButton::SetButtonText(float text) {
    if (auto* label = _towerCostText.Get())
        label->SetText(PriceLabel(text));
}

// ---- upgrade ----

void UpgradeTowerButton::Init() {
    // The base Init runs first here, unlike in the build button: it switches the confirm child
    // off, so a text inside that child cannot be taken for the price.
    NodeActionsButton::Init();
    _towerCostText = FirstActiveText();
}

void UpgradeTowerButton::NotifyButtonClicked() {
    OnClick(_upgradeButtonIndex);
}

void UpgradeTowerButton::NotifyConfirmButtonClicked() {
    OnConfirmButtonClicked(NodeAction::Upgrade);
}

void UpgradeTowerButton::SetButtonText(float text) {
    if (auto* label = _towerCostText.Get())
        label->SetText(PriceLabel(text));
}

// ---- sell ----

void SellTowerButton::Init() {
    // The same order as for the upgrade button, for the same reason.
    NodeActionsButton::Init();
    _towerCostText = FirstActiveText();
}

void SellTowerButton::NotifyButtonClicked() {
    OnClick();
}

void SellTowerButton::NotifyConfirmButtonClicked() {
    OnConfirmButtonClicked(NodeAction::Sell);
}

void SellTowerButton::SetButtonText(float text) {
    if (auto* label = _towerCostText.Get())
        label->SetText(RefundLabel(text));
}

// ---- move ----

void ReplaceTowerButton::NotifyButtonClicked() {
    // The move button shows no price, so it needs no Init of its own and the base one is enough.
    OnClick();
}

void ReplaceTowerButton::NotifyConfirmButtonClicked() {
    OnConfirmButtonClicked(NodeAction::Replace);
}

// ---- tower action ----

void TowerActionButton::Awake() {
    // Kept as the fallback that ShowButton uses when there is no image below the button.
    _buttonSprite = Engine::Ref<Engine::Image>(Owner().GetComponent<Engine::Image>());
}

void TowerActionButton::OnPointerDown(Engine::PointerEventData&) {
    Answer(Owner());
    // Raised on the press itself, without waiting for the release or a confirming tap.
    OnButtonPressed(NodeAction::TowerAction);
}

void TowerActionButton::ShowButton(std::shared_ptr<Engine::Sprite> towerActionSprite) {
    Owner().SetActive(true);
    // The picture goes on the icon inside the button when it has one, else on the button itself.
    Engine::Image* icon = _buttonSprite.Get();
    // The loop does not stop at the first match, so with several images below the button the last
    // one found gets the picture.
    for (auto* image : Owner().GetComponentsInChildren<Engine::Image>(true))
        if (&image->Owner() != &Owner())
            icon = image;
    // Without a sprite the picture already there stays.
    if (icon && towerActionSprite)
        icon->SetSprite(std::move(towerActionSprite));
}

void TowerActionButton::HideButton() {
    Owner().SetActive(false);
}

// ---- totem boosts ----

void TotemActionButton::Init() {
    // Init can be called again whenever the menu opens; the click handler is still added once.
    if (_initialised)
        return;
    _initialised = true;
    Button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    _text = Engine::Ref<Engine::Text>(Owner().GetComponentInChildren<Engine::Text>(true));
    if (auto* button = Button.Get())
        button->OnClick.Add(this, &TotemActionButton::NotifyButtonClicked);
}

void TotemActionButton::OnDestroy() {
    // If Init never ran, the handle is empty and there is nothing to remove.
    if (auto* button = Button.Get())
        button->OnClick.Remove(this, &TotemActionButton::NotifyButtonClicked);
}

} // namespace Quillmoor
