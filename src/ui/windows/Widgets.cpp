/*
 * Connects each widget's buttons while it is enabled and disconnects them when it is disabled, so
 * repeated showing does not stack handlers. The prompt stores its callbacks in Show and runs one
 * on a click, the dot passes its button's click on as its own event, and the dropdown changes its
 * looks before handing each event to the base class.
 */
#include "ui/windows/Widgets.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Quillmoor {

void TwoOptionsPopup::Show(const std::string& label, const std::string& description,
                           std::function<void()> confirmAction, std::function<void()> denyAction) {
    if (auto* text = LabelText.Get())
        text->SetText(label);
    if (auto* text = DescriptionText.Get())
        text->SetText(description);
    // Both callbacks are replaced on every call. An empty one makes its button only hide the
    // prompt.
    _confirmAction = std::move(confirmAction);
    _denyAction = std::move(denyAction);
}

void TwoOptionsPopup::OnEnable() {
    if (auto* button = _confirmButton.Get())
        button->OnClick.Add(this, &TwoOptionsPopup::ConfirmAction);
    if (auto* button = _denyButton.Get())
        button->OnClick.Add(this, &TwoOptionsPopup::DenyAction);
}

void TwoOptionsPopup::OnDisable() {
    if (auto* button = _confirmButton.Get())
        button->OnClick.Remove(this, &TwoOptionsPopup::ConfirmAction);
    if (auto* button = _denyButton.Get())
        button->OnClick.Remove(this, &TwoOptionsPopup::DenyAction);
}

void TwoOptionsPopup::ConfirmAction() {
    if (_confirmAction)
        _confirmAction();
    // Hidden last, so the prompt is still active while the callback runs.
    Owner().SetActive(false);
}

void TwoOptionsPopup::DenyAction() {
    if (_denyAction)
        _denyAction();
    Owner().SetActive(false);
}

// The button is looked up on the dot's own object, and OnEnable needs it to connect the click.
void DotView::Awake() {
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
}

void DotView::OnEnable() {
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &DotView::Clicked);
}

void DotView::OnDisable() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &DotView::Clicked);
}

void DotView::SetFilledSprite(bool value) {
    // Recorded even when there is no image, so IsFilled reports the last requested state.
    _filled = value;
    if (auto* image = _image.Get())
        image->SetSprite(value ? _filledSprite : _wiredSprite);
}

void DropdownWithCustomContentBackground::Open(bool opened) {
    if (auto* image = _contentBackgroundImage.Get())
        image->SetEnabled(opened);
    if (auto* arrow = _arrowClickedTransform.Get()) {
        auto scale = arrow->GetTransform().LocalScale();
        // Sets the sign outright instead of flipping it, so opening twice still gives -1. The x
        // and z scales are kept.
        scale.y = opened ? -1.0f : 1.0f;
        arrow->GetTransform().SetLocalScale(scale);
    }
}

void DropdownWithCustomContentBackground::OnPointerClick(Engine::PointerEventData& data) {
    Open(true);
    Engine::Dropdown::OnPointerClick(data);
}

void DropdownWithCustomContentBackground::OnSelect() {
    Open(false);
    Engine::Dropdown::OnSelect();
}

} // namespace Quillmoor
