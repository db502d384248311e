/*
 * Exercises the slider, toggle group, scroll view, dropdown, input field and interface listing
 * through simulated input. Each test builds its controls in a fresh UiScene, acts on them with a
 * finger, typed text or direct calls, then checks values, callbacks and screen rectangles. The
 * pointer helpers run a frame themselves, so results can be read right after them, while text and
 * keys queued through Events() are followed by an explicit Frame(). Positions are screen pixels
 * with y pointing up, and the canvas centre is at (960, 540).
 */
#include "UiFixture.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(UiControls, SliderFollowsClicksAndDragsWithinItsRange) {
    UiScene scene;
    auto* track = scene.Box("Volume", {0, 0}, {1000, 88});
    scene.Add<Image>(track);
    auto* slider = scene.Add<Slider>(track);
    // Both x anchors sit at 0 and the size is zero, so the fill has no width of its own; the 1000
    // pixels checked later come from the slider.
    auto* fill = scene.Rect("Fill", &track->Owner(), {0, 0}, {0, 1}, {0, 0}, {0, 0});
    auto* handle = scene.Rect("Handle", &track->Owner(), {0, 0}, {0, 1}, {0, 0}, {40, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetRange(0, 10);
    std::vector<float> changes;
    slider->OnValueChanged.Add([&changes](float v) { changes.push_back(v); });
    // The 1000 wide track is centred on x = 960, so its left edge is at 460 and each 100 pixels is
    // worth one unit of the 0..10 range.
    const float left = 960 - 500;

    scene.Press({left + 250, 540});
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f) << "a click on the track jumps there";
    // Unclamped, this point would give 20. The finger stays down from the press above, so the move
    // counts as a drag.
    scene.Move({left + 2000, 540});
    scene.Release({left + 2000, 540});
    EXPECT_FLOAT_EQ(slider->Value(), 10) << "a drag past the end stops at the maximum";
    EXPECT_NEAR(fill->ScreenRect().size.x, 1000, 0.01f);
    // The handle's centre, not its edge, marks the value, so at the maximum half of its 40 pixels
    // reach past the track.
    EXPECT_NEAR(handle->ScreenRect().Center().x, left + 1000, 0.01f);

    // Taken by the handle, it does not jump to the pointer.
    scene.Press(UiScene::Centre(handle) + glm::vec2(-10, 0));
    // A jump to the pointer would give 9.9 here, ten pixels short of the end.
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // The handle has not moved yet, so the pointer goes from 10 to 110 pixels left of its centre:
    // 100 pixels, one unit down from 10.
    scene.Move(UiScene::Centre(handle) + glm::vec2(-110, 0));
    EXPECT_NEAR(slider->Value(), 9, 1e-4f);
    scene.Release({left, 540});

    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value(), 3);
    slider->SetValueWithoutNotify(7);
    // The last entry is 3, so SetValue reported the rounded value rather than 3.4, and the 7 was
    // never reported.
    EXPECT_EQ(changes.back(), 3) << "a silent set raises nothing";
}

TEST(UiControls, ToggleGroupKeepsOneOn) {
    UiScene scene;
    auto* group = scene.Root()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    // Sized up front because each callback writes to its own index.
    std::vector<int> changes(3);
    for (int i = 0; i < 3; ++i) {
        auto* rect = scene.Box("Option", {float(i - 1) * 300, 0}, {200, 100});
        scene.Add<Image>(rect);
        auto* check = scene.Add<Image>(scene.Box("Check", {0, 0}, {50, 50}, &rect->Owner()));
        // The mark lies over the middle of the option, where the taps land; without this it would
        // be the first thing hit.
        check->SetRaycastTarget(false);
        auto* toggle = scene.Add<Toggle>(rect);
        toggle->SetGraphic(check);
        // The state is set before joining, so the group receives one toggle that is on and two
        // that are off.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggle->OnValueChanged.Add([&changes, i](bool) { ++changes[size_t(i)]; });
        toggles.push_back(toggle);
    }
    scene.Tap(UiScene::Centre(toggles[2]->Owner().GetComponent<RectTransform>()));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    // One tap raises two events: the third toggle goes on and the group turns the first off. The
    // second was already off and hears nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
    EXPECT_FALSE(toggles[0]->Owner().Child(0)->GetComponent<Image>()->Enabled()) << "its check mark hides";
    scene.Tap(UiScene::Centre(toggles[2]->Owner().GetComponent<RectTransform>()));
    EXPECT_TRUE(toggles[2]->IsOn()) << "the last one on cannot be switched off";
    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(UiControls, ScrollViewDragsSpringsBackAndReportsItsPosition) {
    UiScene scene;
    auto* view = scene.Box("Chat", {0, 0}, {600, 400});
    scene.Add<Image>(view);
    scene.Add<RectMask>(view);
    auto* scroll = scene.Add<ScrollRect>(view);
    // Anchored to the view's top edge with the pivot at its own top: y = 0 shows the top, and y =
    // 1200 - 400 = 800 shows the bottom.
    auto* content = scene.Rect("Content", &view->Owner(), {0, 1}, {1, 1}, {0, 0}, {0, 1200}, {0.5f, 1});
    scroll->SetContent(content);
    scroll->SetDirections(false, true);
    scene.Frame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f) << "the top is shown first";

    // The normalized position runs from 1 at the top to 0 at the bottom, opposite to the anchored
    // y.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 800, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 0.01f);

    // Dragged down past the top edge, it stretches less than the pointer and springs back on release.
    scroll->SetVerticalNormalizedPosition(1);
    const glm::vec2 at = UiScene::Centre(view);
    scene.Press(at);
    scene.Move(at + glm::vec2(0, -20));
    // This move alone covers 200 pixels, so without resistance the content would stand at -200 or
    // lower.
    scene.Move(at + glm::vec2(0, -220));
    const float stretched = content->AnchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -200);
    scene.Release(at + glm::vec2(0, -220));
    scene.world.Run(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);

    // A flick keeps going for a while after the finger leaves.
    scene.Press(at);
    // One move per frame gives the scroll view a steady upward speed. The 200 pixels in all stay
    // well inside the 800 of travel, so no edge pulls the content back.
    for (int i = 1; i <= 5; ++i)
        scene.Move(at + glm::vec2(0, 40.0f * float(i)));
    const float released = content->AnchoredPosition().y;
    // Released where the last move ended, so any further travel comes from the flick and not from
    // the pointer.
    scene.Release(at + glm::vec2(0, 200));
    scene.world.Run(0.3f);
    EXPECT_GT(content->AnchoredPosition().y, released + 10);
}

TEST(UiControls, DropdownListsItsOptionsAndReportsTheChoice) {
    UiScene scene;
    auto* rect = scene.Box("Language", {0, 0}, {400, 88});
    scene.Add<Image>(rect);
    auto* dropdown = scene.Add<Dropdown>(rect);
    auto* caption = scene.Add<Text>(scene.Rect("Caption", &rect->Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}));
    caption->SetRaycastTarget(false);
    // Hangs from the field's bottom edge by its own top edge, stretched to the field's width and
    // 400 high.
    auto* list = scene.Rect("Template", &rect->Owner(), {0, 0}, {1, 0}, {0, 0}, {0, 400}, {0.5f, 1});
    scene.Add<Image>(list);
    list->Owner().SetActive(false);
    dropdown->SetTemplate(list);
    dropdown->SetCaption(caption);
    dropdown->AddOptions({"English", "Español", "Русский", "Українська"});
    EXPECT_EQ(caption->GetText(), "English");
    // Not a valid option index, so a callback that never ran cannot pass for a choice.
    int chosen = -1;
    dropdown->OnValueChanged.Add([&chosen](int v) { chosen = v; });

    scene.Tap(UiScene::Centre(rect));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The list opens right under its field and as wide, although its anchors stretch and it was never shown.
    const UiRect field = rect->ScreenRect(), shown = list->ScreenRect();
    EXPECT_NEAR(shown.size.x, field.size.x, 1);
    EXPECT_NEAR(shown.Max().y, field.min.y, 1);
    auto items = dropdown->Items();
    ASSERT_EQ(items.size(), 4u);
    scene.Tap(UiScene::Centre(items[2]->Owner().GetComponent<RectTransform>()));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->GetText(), "Русский");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_FALSE(list->Owner().ActiveSelf());
    EXPECT_EQ(list->Owner().Parent(), &rect->Owner()) << "the list goes back where it was";

    // A press anywhere else closes it without a choice.
    scene.Tap(UiScene::Centre(rect));
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_NEAR(list->ScreenRect().size.x, field.size.x, 1) << "the second opening is placed alike";
    EXPECT_NEAR(list->ScreenRect().Max().y, field.min.y, 1);
    // Near the screen's corner, far from both the field and its list.
    scene.Tap({50, 50});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
}

TEST(UiControls, InputFieldTakesTypedTextUpToItsLimit) {
    UiScene scene;
    auto* rect = scene.Box("Name", {0, 0}, {600, 100});
    scene.Add<Image>(rect);
    auto* field = scene.Add<InputField>(rect);
    auto* shown = scene.Add<Text>(scene.Rect("Text", &rect->Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}));
    auto* placeholder = scene.Add<Text>(scene.Rect("Hint", &rect->Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}));
    placeholder->SetText("Your name");
    field->SetTextComponent(shown);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(8);
    std::vector<std::string> changes, ends;
    field->OnValueChanged.Add([&changes](const std::string& t) { changes.push_back(t); });
    field->OnEndEdit.Add([&ends](const std::string& t) { ends.push_back(t); });

    // This text must be dropped, not kept for later: the exact text compared after focusing would
    // show it.
    scene.ui.Events().AddText("ignored");
    scene.Frame();
    EXPECT_TRUE(field->GetText().empty()) << "nothing reaches it before it is pressed";

    scene.Tap(UiScene::Centre(rect));
    ASSERT_TRUE(field->IsFocused());
    scene.ui.Events().AddText("<b>Zoë\n</b>"); // no line break; the limit of 8 stops at "<b>Zoë</"
    // The field already holds 8 characters, counting ë as one although it takes two bytes in
    // UTF-8, so this is refused.
    scene.ui.Events().AddText("!");
    // Removes the "/", which leaves seven characters.
    scene.ui.Events().AddKey(Key::Backspace);
    scene.Frame();
    EXPECT_EQ(field->GetText(), "<b>Zoë<");
    EXPECT_EQ(shown->PlainText(), "<b>Zoë<") << "shown as typed, never as markup";
    EXPECT_FALSE(placeholder->Enabled());
    // One change for the first text and one for the backspace; the refused "!" raises nothing.
    EXPECT_EQ(changes.size(), 2u);

    scene.ui.Events().AddKey(Key::Enter);
    scene.Frame();
    EXPECT_FALSE(field->IsFocused());
    // The end of editing is reported once, with the final text.
    EXPECT_EQ(ends, (std::vector<std::string>{"<b>Zoë<"}));
}

TEST(UiControls, ListingShowsVisibleControlsAndTexts) {
    UiScene scene;
    auto* window = scene.Box("Window", {0, 0}, {800, 600});
    auto* play = scene.Box("PlayButton", {0, 0}, {300, 100}, &window->Owner());
    scene.Add<Image>(play);
    // A disabled button must still be listed, only marked as not interactable.
    scene.Add<Button>(play)->SetInteractable(false);
    auto* label = scene.Add<Text>(scene.Rect("Label", &play->Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}));
    label->SetText("<color=#FC68B2>Play</color> now and forever");
    // Without wrapping, the text stays on one line and runs past the button's 300 units, which the
    // listing reports as overflow.
    label->SetWrap(false);
    auto* hidden = scene.Box("Hidden", {0, 200}, {300, 100}, &window->Owner());
    scene.Add<Button>(hidden);
    scene.Add<Text>(hidden)->SetText("faded");
    // Zero alpha takes both the button and its text out of the listing, hence the single entry in
    // each list.
    scene.Add<CanvasGroup>(hidden)->SetAlpha(0);
    scene.Frame();

    UiListing listing = scene.ui.Listing();
    ASSERT_EQ(listing.controls.size(), 1u);
    // The path names the objects from the canvas down. The window is part of it but has no entry,
    // as it carries no control.
    EXPECT_EQ(listing.controls[0].path, "Canvas/Window/PlayButton");
    EXPECT_FALSE(listing.controls[0].interactable);
    EXPECT_EQ(listing.controls[0].rect.min, glm::vec2(960 - 150, 540 - 50));
    ASSERT_EQ(listing.texts.size(), 1u);
    EXPECT_EQ(listing.texts[0].text, "Play now and forever");
    EXPECT_TRUE(listing.texts[0].overflow);
    EXPECT_FALSE(listing.texts[0].missing);
}
