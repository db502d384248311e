/*
 * Keeps the edited text as code points in _chars, with _caret an index from 0 to its size, and
 * _text as the encoded copy. Typing, keys and assignment change _chars, then go through Refresh to
 * update the shown text and placeholder, with Changed adding the value event. Focus goes through
 * the UiSystem when there is one and is handled directly otherwise. LateUpdate then places the
 * blinking caret from the state those calls left.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void InputField::Awake() {
    Selectable::Awake();
    _chars = RichText::Decode(_text);
    if (_characterLimit > 0 && _chars.size() > size_t(_characterLimit))
        _chars.resize(size_t(_characterLimit));
    _caret = _chars.size();
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    if (_characterLimit > 0 && _chars.size() > size_t(_characterLimit)) {
        _chars.resize(size_t(_characterLimit));
        // Keeps the caret inside the shortened text: with five characters, the caret at 5 and a
        // new limit of 3, it moves to 3.
        _caret = std::min(_caret, _chars.size());
        Changed();
    }
}

void InputField::Assign(const std::string& text, bool notify) {
    std::u32string chars = RichText::Decode(text);
    std::erase_if(chars, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    if (_characterLimit > 0 && chars.size() > size_t(_characterLimit))
        chars.resize(size_t(_characterLimit));
    // Compared after filtering and cutting, so assigning "ab" plus a line break over "ab" changes
    // nothing: the caret stays and no event is raised.
    if (chars == _chars)
        return;
    _chars = std::move(chars);
    _caret = _chars.size();
    if (notify)
        Changed();
    else
        Refresh();
}

void InputField::Changed() {
    // The display is refreshed first, so listeners find the new text already in place.
    Refresh();
    OnValueChanged(GetText());
}

void InputField::Refresh() {
    _text = GetText();
    if (Text* text = _textComponent.Get())
        text->SetLiteralText(_text);
    if (Graphic* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_chars.empty());
}

void InputField::ActivateInputField() {
    if (UiSystem* ui = UiSystem::Current())
        ui->Events().SetFocus(this);
    else
        OnFocus();
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    UiSystem* ui = UiSystem::Current();
    // The focus is given up where it is held; when this field is not the holder, the edit is ended
    // directly.
    if (ui && ui->Events().Focused() == this)
        ui->Events().SetFocus(nullptr);
    else
        OnFocusLost();
}

void InputField::OnFocus() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        // A field that cannot be edited hands the focus back. _focused has not been set here, so a
        // refused focus does not lead to OnEndEdit.
        if (UiSystem* ui = UiSystem::Current(); ui && ui->Events().Focused() == this)
            ui->Events().SetFocus(nullptr);
        return;
    }
    _focused = true;
    _caret = _chars.size();
}

void InputField::OnFocusLost() {
    if (!_focused)
        return;
    // Cleared before OnEndEdit, so a listener that deactivates the field again returns at once
    // instead of ending the edit twice.
    _focused = false;
    if (Image* caret = _caretImage.Get())
        caret->SetEnabled(false);
    OnEndEdit(GetText());
}

// Inserts at the caret and raises one change event per call, however many characters arrive. With
// limit 5, "abcd" and the caret at 1, typing "xy" gives "axbcd" with the caret at 2; the "y" is
// dropped.
void InputField::OnTextInput(const std::string& utf8) {
    if (!_focused || !IsInteractable())
        return;
    bool changed = false;
    for (char32_t c : RichText::Decode(utf8)) {
        if (c < 0x20 || c == 0x7F)
            continue; // one line: no breaks, tabs or control characters
        if (_characterLimit > 0 && _chars.size() >= size_t(_characterLimit))
            break;
        _chars.insert(_chars.begin() + std::ptrdiff_t(_caret), c);
        ++_caret;
        changed = true;
    }
    if (changed)
        Changed();
}

void InputField::OnKey(Key key) {
    if (!_focused)
        return;
    switch (key) {
    case Key::Backspace:
        if (_caret > 0) {
            // The caret steps back first, then the character there goes: "abc" with the caret at 2
            // becomes "ac" with the caret at 1.
            _chars.erase(--_caret, 1);
            Changed();
        }
        break;
    case Key::Delete:
        if (_caret < _chars.size()) {
            _chars.erase(_caret, 1);
            Changed();
        }
        break;
    case Key::Left:
        _caret = _caret > 0 ? _caret - 1 : 0;
        break;
    case Key::Right:
        _caret = std::min(_caret + 1, _chars.size());
        break;
    case Key::Home:
        _caret = 0;
        break;
    case Key::End:
        _caret = _chars.size();
        break;
    case Key::Enter:
        DeactivateInputField();
        break;
    default:
        break;
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    Text* text = _textComponent.Get();
    if (!text)
        return;
    Image* caret = _caretImage.Get();
    // The caret image is made on the first focused frame and reused through _caretImage.
    if (!caret && _focused) {
        SceneObject* object = GetWorld().CreateObject("Caret", &text->Owner());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta({CaretWidth, 0});
        caret = object->AddComponent<Image>();
        caret->SetRaycastTarget(false);
        _caretImage = Ref<Image>(caret);
    }
    if (!caret)
        return;
    // With CaretBlink 0.5 the cycle lasts one second: at 1.2 the remainder is 0.2 and the caret
    // shows, at 1.7 it is 0.7 and the caret hides.
    const bool shown = _focused && std::fmod(Time::RealTime(), CaretBlink * 2) < CaretBlink;
    caret->SetEnabled(shown);
    if (!shown)
        return;
    // The caret hangs off the text's pivot, where the text's local origin is.
    RectTransform* rect = caret->Rect();
    RectTransform* textRect = text->Rect();
    if (!rect || !textRect)
        return;
    const glm::vec3 at = text->CaretAt(_caret);
    rect->SetAnchors(textRect->Pivot(), textRect->Pivot());
    // The pivot is the middle of the bottom edge, so the caret stands on the point from CaretAt
    // and rises by at.z.
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({CaretWidth, at.z});
    rect->SetAnchoredPosition({at.x, at.y});
    caret->SetColor(text->Color());
}

} // namespace Engine
