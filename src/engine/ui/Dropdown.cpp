/*
 * Runs a dropdown whose list exists only while it is open. A click leads to Show, which puts a
 * clear blocker and then the template list under the root canvas and makes one toggle per option;
 * a toggle's event sets the value and calls Hide, which undoes all of this. The blocker reference
 * doubles as the open flag that IsExpanded reads, so Show and Hide each return early when there is
 * nothing to do. Changes to the value or the options end in RefreshShownValue, which keeps the
 * caption in step.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/UiSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Engine {

void Dropdown::Awake() {
    Selectable::Awake();
    RefreshShownValue();
}

// The blocker and the open list hang under the root canvas, not under this object, so they would
// stay on screen if they were not taken down here.
void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    // With three options left, a value of 4 becomes 2, and no event is raised for it. The empty
    // case is split off because clamp needs an upper bound no lower than 0.
    _value = _options.empty() ? 0 : std::clamp(_value, 0, int(_options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    auto options = _options;
    for (const auto& t : texts)
        options.push_back({t, nullptr});
    SetOptions(std::move(options));
}

void Dropdown::SetCaption(Text* text, Image* image) {
    _captionText = Ref<Text>(text);
    _captionImage = Ref<Image>(image);
    RefreshShownValue();
}

// Clamps before it compares: with three options and 2 chosen, a request for 9 becomes 2 and counts
// as no change. The caption is written before the event, so listeners find it up to date.
void Dropdown::Set(int value, bool notify) {
    if (_options.empty())
        return;
    value = std::clamp(value, 0, int(_options.size()) - 1);
    if (value == _value)
        return;
    _value = value;
    RefreshShownValue();
    if (notify)
        OnValueChanged(_value);
}

void Dropdown::RefreshShownValue() {
    // A value outside the options, or an empty list, gives null here, which clears the caption and
    // hides its image.
    const DropdownOption* option =
        _value >= 0 && size_t(_value) < _options.size() ? &_options[size_t(_value)] : nullptr;
    if (Text* caption = _captionText.Get())
        caption->SetText(option ? option->text : std::string());
    if (Image* image = _captionImage.Get()) {
        image->SetSprite(option ? option->image : nullptr);
        image->SetEnabled(option && option->image);
    }
}

std::vector<Toggle*> Dropdown::Items() const {
    std::vector<Toggle*> out;
    for (const auto& item : _items)
        if (SceneObject* o = item.Get())
            if (auto* toggle = o->GetComponent<Toggle>())
                out.push_back(toggle);
    return out;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != MouseButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Show();
}

void Dropdown::Show() {
    RectTransform* list = _template.Get();
    // Show is public, so it repeats the checks made for a click. The IsExpanded test prevents a
    // second blocker and a second set of items.
    if (IsExpanded() || !list || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    SceneObject& root = canvas->RootCanvas()->Owner();
    World& world = GetWorld();

    // Behind the list, over everything else: a press there closes the list.
    SceneObject* blocker = world.CreateObject("Blocker", &root);
    blocker->AddComponent<RectTransform>()->Stretch();
    auto* shade = blocker->AddComponent<Image>();
    // Fully transparent, yet still a graphic that the pointer can hit, which is what lets a press
    // outside the list reach the button below.
    shade->SetColor({0, 0, 0, 0});
    auto* close = blocker->AddComponent<Button>();
    close->SetTransition(SelectionTransition::None);
    close->OnClick.AddOwned(this, [this] { Hide(); });
    _blocker = Ref<SceneObject>(blocker);

    SceneObject& listObject = list->Owner();
    // Parent and place among the siblings must be noted before the move to the root, since Hide
    // needs both to put the list back.
    _home = Ref<SceneObject>(listObject.Parent());
    _homeIndex = listObject.SiblingIndex();
    listObject.SetActive(true);
    // Place the list under its field once before it moves to the top, so that it keeps that place on screen
    // whatever anchors it has; while hidden it was never laid out.
    if (UiSystem* ui = UiSystem::Current())
        ui->Layout();
    list->SetParent(&root, true);
    // The blocker is already a child of the root, so the list has to come after it to be drawn
    // above it and get the presses.
    listObject.SetAsLastSibling();

    // Items go into the scroll area's content if the list has one, otherwise straight into the
    // list.
    RectTransform* content = list;
    if (auto* scroll = listObject.GetComponentInChildren<ScrollRect>(); scroll && scroll->Content())
        content = scroll->Content();
    for (size_t i = 0; i < _options.size(); ++i) {
        SceneObject* item = world.CreateObject("Item " + std::to_string(i), &content->Owner());
        auto* rect = item->AddComponent<RectTransform>();
        // Anchored to the parent's top edge over its full width, with the pivot at the top, so
        // rows run downwards: at a height of 88, item 2 sits at -176.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, _itemHeight});
        rect->SetAnchoredPosition({0, -float(i) * _itemHeight});
        auto* background = item->AddComponent<Image>();
        background->SetColor(_itemColor);
        auto* toggle = item->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(int(i) == _value);
        const int index = int(i);
        // The new state is ignored on purpose: pressing the option already chosen switches its
        // toggle off, yet it must still close the list. SetValue then finds no change and raises
        // nothing.
        toggle->OnValueChanged.AddOwned(this, [this, index](bool) {
            SetValue(index);
            Hide();
        });

        SceneObject* label = world.CreateObject("Label", item);
        auto* labelRect = label->AddComponent<RectTransform>();
        labelRect->Stretch();
        labelRect->SetSizeDelta({-40, 0}); // 20 units of margin each side
        auto* text = label->AddComponent<Text>();
        text->SetText(_options[i].text);
        text->SetFontSize(_itemFontSize);
        text->SetAlignment(TextAlignment::MiddleLeft);
        text->SetWrap(false);
        text->SetColor(_itemTextColor);
        text->SetRaycastTarget(false);
        _items.emplace_back(item);
    }
    // Gives the scroll area its full length, for example 5 options of 88 make 440. A list without
    // one keeps its own height.
    if (content != list)
        content->SetSizeWithCurrentAnchors(RectAxis::Vertical, float(_options.size()) * _itemHeight);
}

void Dropdown::Hide() {
    if (!IsExpanded())
        return;
    World& world = GetWorld();
    if (SceneObject* blocker = _blocker.Get())
        world.Destroy(blocker);
    // From here IsExpanded is false, so another call to Hide returns at once.
    _blocker = nullptr;
    for (auto& item : _items)
        if (SceneObject* o = item.Get())
            world.Destroy(o);
    _items.clear();
    if (RectTransform* list = _template.Get()) {
        list->Owner().SetActive(false);
        if (SceneObject* home = _home.Get()) {
            list->SetParent(home, true);
            // The index counts within the old parent, so it can be set only after the list is back
            // there.
            list->Owner().SetSiblingIndex(_homeIndex);
        }
    }
    // Reached on every close of an open list, whether by a choice, a press outside or the dropdown
    // being disabled.
    OnSelect();
}

} // namespace Engine
