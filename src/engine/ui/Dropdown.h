#pragma once
// A control that shows its chosen option and, when pressed, a list of all options over everything else;
// choosing one closes the list and reports its index. The list is the template object (inactive until shown);
// its items are made for the options each time it opens. A press outside the list closes it.

#include "engine/core/Event.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Engine {

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;

    static void Describe(Fields<DropdownOption>& fields) {
        fields("text", &DropdownOption::text);
        fields("image", &DropdownOption::image);
    }
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Dropdown>& fields) {
        fields.Base<Selectable>();
        fields("template", &Dropdown::_template);
        fields("captionText", &Dropdown::_captionText);
        fields("captionImage", &Dropdown::_captionImage);
        fields("itemHeight", &Dropdown::_itemHeight);
        fields("itemFontSize", &Dropdown::_itemFontSize);
        fields("itemColor", &Dropdown::_itemColor);
        fields("itemTextColor", &Dropdown::_itemTextColor);
        fields("options", &Dropdown::_options);
        fields("value", &Dropdown::_value);
    }

    const std::vector<DropdownOption>& Options() const { return _options; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions() { SetOptions({}); }

    int Value() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    void SetTemplate(RectTransform* list) { _template = Ref<RectTransform>(list); }
    void SetCaption(Text* text, Image* image = nullptr);
    bool IsExpanded() const { return _blocker.Get() != nullptr; }
    void Show();
    void Hide();
    /// The list's items while it is open, in option order.
    std::vector<Toggle*> Items() const;

    Event<int> OnValueChanged;

    /// Opens the list. A game's dropdown may add its own look first.
    void OnPointerClick(PointerEventData& data) override;

protected:
    /// Runs when the list closes and the dropdown is the chosen control again.
    virtual void OnSelect() {}
    void Awake() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    Ref<RectTransform> _template;
    Ref<Text> _captionText;
    Ref<Image> _captionImage;
    float _itemHeight = 88; // the smallest control the game allows
    float _itemFontSize = 36;
    glm::vec4 _itemColor{0.106f, 0.063f, 0.376f, 1};
    glm::vec4 _itemTextColor{0.957f, 0.945f, 1, 1};
    std::vector<DropdownOption> _options;
    int _value = 0;

    Ref<SceneObject> _blocker;
    std::vector<Ref<SceneObject>> _items;
    Ref<SceneObject> _home;
    size_t _homeIndex = 0;
};

} // namespace Engine
