#pragma once
// A one-line text box: a press gives it the keyboard, typed text goes in at the caret, up to a character limit,
// and Enter or a press elsewhere ends the edit. What it shows is never read as markup, since the player wrote it.

#include "engine/core/Event.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <string>

namespace Engine {

class InputField : public Selectable, public IPointerClickHandler, public IFocusHandler {
public:
    static constexpr float CaretWidth = 3;
    static constexpr double CaretBlink = 0.5; // real seconds on, then off

    static void Describe(Fields<InputField>& fields) {
        fields.Base<Selectable>();
        fields("textComponent", &InputField::_textComponent);
        fields("placeholder", &InputField::_placeholder);
        fields("characterLimit", &InputField::_characterLimit);
        fields("text", &InputField::_text);
    }

    std::string GetText() const { return RichText::Encode(_chars); }
    void SetText(const std::string& text) { Assign(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Assign(text, false); }
    /// 0: no limit. Counts characters, not bytes.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    void SetTextComponent(Text* text) { _textComponent = Ref<Text>(text), Refresh(); }
    void SetPlaceholder(Graphic* placeholder) { _placeholder = Ref<Graphic>(placeholder), Refresh(); }
    bool IsFocused() const { return _focused; }
    size_t CaretPosition() const { return _caret; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    void OnPointerClick(PointerEventData&) override {}
    void OnFocus() override;
    void OnFocusLost() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(Key key) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Assign(const std::string& text, bool notify);
    void Changed();
    void Refresh();

    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    int _characterLimit = 0;
    std::string _text; // as authored; the field edits _chars
    std::u32string _chars;
    size_t _caret = 0;
    bool _focused = false;
    Ref<Image> _caretImage;
};

} // namespace Engine
