#pragma once
// Small pieces that several windows share: the yes/no prompt, the page-indicator dot, and the dropdown that shows
// a backdrop behind its open list and turns its arrow over.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Dropdown.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
struct Sprite;
class Text;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

/// A yes/no prompt inside a window. Show fills its texts and callbacks; the caller switches its object on. Either
/// button runs its callback, when there is one, and hides the prompt.
class TwoOptionsPopup : public Engine::Component {
public:
    static void Describe(Engine::Fields<TwoOptionsPopup>& fields) {
        fields("_confirmButton", &TwoOptionsPopup::_confirmButton);
        fields("_denyButton", &TwoOptionsPopup::_denyButton);
        fields("LabelText", &TwoOptionsPopup::LabelText);
        fields("DescriptionText", &TwoOptionsPopup::DescriptionText);
    }

    void Show(const std::string& label, const std::string& description, std::function<void()> confirmAction,
              std::function<void()> denyAction);
    void ConfirmAction();
    void DenyAction();

    Engine::Ref<Engine::Text> LabelText;
    Engine::Ref<Engine::Text> DescriptionText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> _confirmButton, _denyButton;
    std::function<void()> _confirmAction, _denyAction;
};

/// One dot of a page indicator: filled for the page shown, hollow for the others; a tap on it asks for its page.
class DotView : public Engine::Component {
public:
    static void Describe(Engine::Fields<DotView>& fields) {
        fields("_image", &DotView::_image);
        fields("_filledSprite", &DotView::_filledSprite);
        fields("_wiredSprite", &DotView::_wiredSprite);
    }

    void SetFilledSprite(bool value);
    bool IsFilled() const { return _filled; }

    Engine::Event<DotView*> DotClick;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked() { DotClick(this); }

    Engine::Ref<Engine::Image> _image;
    std::shared_ptr<Engine::Sprite> _filledSprite, _wiredSprite;
    Engine::Ref<Engine::Button> _button;
    bool _filled = false;
};

/// The language list: while its list is open a backdrop shows behind it and its arrow points up.
class DropdownWithCustomContentBackground : public Engine::Dropdown {
public:
    static void Describe(Engine::Fields<DropdownWithCustomContentBackground>& fields) {
        fields.Base<Engine::Dropdown>();
        fields("_contentBackgroundImage", &DropdownWithCustomContentBackground::_contentBackgroundImage);
        fields("_arrowClickedTransform", &DropdownWithCustomContentBackground::_arrowClickedTransform);
    }

    void Open(bool opened);
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    void OnSelect() override;

private:
    Engine::Ref<Engine::Image> _contentBackgroundImage;
    Engine::Ref<Engine::SceneObject> _arrowClickedTransform;
};

} // namespace Quillmoor
