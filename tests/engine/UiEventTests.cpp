/*
 * Checks which object a pointer event reaches and in what order the handlers run. Small recorder
 * components and click counters note what arrives, and the tests compare those notes after moving
 * a finger through UiScene. Covering, canvas groups, sibling order and canvas sort order decide
 * the target; the distance moved decides between a click and a drag.
 */
#include "UiFixture.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {
struct Clicks {
    int count = 0;
};

// The callback keeps a reference to clicks, so the counter must outlive every tap on the button. A
// null parent puts the button directly under the canvas.
Button* MakeButton(UiScene& scene, const char* name, glm::vec2 at, int& clicks, SceneObject* parent = nullptr) {
    auto* rect = scene.Box(name, at, {200, 100}, parent);
    scene.Add<Image>(rect);
    auto* button = scene.Add<Button>(rect);
    button->OnClick.Add([&clicks] { ++clicks; });
    return button;
}

/// Records the drag events that reach it, and where it was dropped on.
struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler, IPointerClickHandler {
    // Borrowed from the test and used without a null check, so it must be set before the first
    // event arrives.
    std::vector<std::string>* log = nullptr;
    glm::vec2 moved{0};
    void OnBeginDrag(PointerEventData&) override { log->push_back("begin"); }
    void OnDrag(PointerEventData& data) override {
        // Successive drags collapse into one entry, so the log shows the order of events and not
        // the number of frames.
        if (log->empty() || log->back() != "drag")
            log->push_back("drag");
        moved += data.delta;
        auto* rect = Owner().GetComponent<RectTransform>();
        rect->SetAnchoredPosition(rect->AnchoredPosition() + data.delta); // one unit is one pixel at 1080 lines
    }
    void OnEndDrag(PointerEventData&) override { log->push_back("end"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click"); }
};
struct DropRecorder : Component, IDropHandler {
    std::vector<std::string>* log = nullptr;
    void OnDrop(PointerEventData& data) override {
        // Names the object being dragged, not the slot that receives it.
        log->push_back("drop from " + (data.pointerDrag ? data.pointerDrag->Name() : std::string("?")));
    }
};
} // namespace

TEST(UiEvents, OnlyTheTopmostUncoveredEnabledControlReacts) {
    UiScene scene;
    int clicks = 0;
    Button* button = MakeButton(scene, "Play", {0, 0}, clicks);
    // The button stays at the screen centre throughout, so this one point serves for all the taps.
    const glm::vec2 at = UiScene::Centre(button->Owner().GetComponent<RectTransform>());
    scene.Tap(at);
    EXPECT_EQ(clicks, 1);

    // A later sibling covers it, even fully transparent.
    auto* cover = scene.Box("Blocker", {0, 0}, {400, 400});
    scene.Add<Image>(cover)->SetColor({0, 0, 0, 0});
    scene.Tap(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene.ui.Raycast(at), &cover->Owner());

    // A group that lets touches through uncovers it; moving the button above the cover does too.
    auto* group = scene.Add<CanvasGroup>(cover);
    group->SetBlocksRaycasts(false);
    scene.Tap(at);
    EXPECT_EQ(clicks, 2);
    group->SetBlocksRaycasts(true);
    // Later siblings lie on top, so this puts the button above the cover, which blocks touches
    // again.
    button->Owner().SetAsLastSibling();
    scene.Tap(at);
    EXPECT_EQ(clicks, 3);

    // Disabled: by its own switch or by a group above it.
    button->SetInteractable(false);
    scene.Tap(at);
    button->SetInteractable(true);
    auto* windowGroup = button->Owner().AddComponent<CanvasGroup>();
    windowGroup->SetInteractable(false);
    scene.Tap(at);
    // Covers both taps above: the one with the button's own switch off and the one with only the
    // group's switch off.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(button->State(), SelectionState::Disabled);
    windowGroup->SetInteractable(true);

    // A higher sort order draws on top and takes the touch.
    SceneObject* overlay = scene.world.CreateObject("Overlay");
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>()->SetSortOrder(5);
    int overlayClicks = 0;
    MakeButton(scene, "Toast", {0, 0}, overlayClicks, overlay);
    scene.Tap(at);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(overlayClicks, 1);
}

TEST(UiEvents, AClickNeedsDownAndUpOnTheSameControl) {
    UiScene scene;
    int a = 0, b = 0;
    MakeButton(scene, "A", {-300, 0}, a);
    MakeButton(scene, "B", {300, 0}, b);
    const glm::vec2 onA{960 - 300, 540}, onB{960 + 300, 540};
    scene.Press(onA);
    scene.Move(onB);
    scene.Release(onB);
    // A saw only the press and B only the release, so neither counts a click.
    EXPECT_EQ(a + b, 0);
    scene.Press(onA);
    scene.Move(onA + glm::vec2(5, 0));
    scene.Release(onA + glm::vec2(5, 0));
    EXPECT_EQ(a, 1) << "a small wobble is still a click";
}

TEST(UiEvents, DragsBeginPastTheThresholdAndDropBeforeTheyEnd) {
    UiScene scene;
    std::vector<std::string> log;
    auto* item = scene.Box("Tower", {-300, 0}, {100, 100});
    scene.Add<Image>(item);
    auto* drag = scene.Add<DragRecorder>(item);
    drag->log = &log;
    auto* slot = scene.Box("Slot", {300, 0}, {150, 150});
    scene.Add<Image>(slot);
    scene.Add<DropRecorder>(slot)->log = &log;
    // Puts the item above the slot, so it would catch the pointer itself once dragged there.
    item->Owner().SetAsLastSibling();

    const glm::vec2 start = UiScene::Centre(item);
    scene.Press(start);
    scene.Move(start + glm::vec2(4, 0));
    EXPECT_TRUE(log.empty()) << "under the threshold it is still a press";
    // The item follows the pointer and stops catching it, so the slot below receives the drop.
    scene.Move(start + glm::vec2(300, 0));
    // Must come before the release; otherwise the item under the finger would be hit instead of
    // the slot.
    item->Owner().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // The item started at x = 660, so 600 pixels further is 1260, the centre of the slot.
    scene.Move(start + glm::vec2(600, 0));
    scene.Release(start + glm::vec2(600, 0));
    // The slot hears of the drop while the drag is still open, and a finished drag leaves no
    // "click" behind.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag", "drop from Tower", "end"}));
    // The first 4 pixels came before the drag began: 300 - 4 = 296, then 300 more, makes 596.
    EXPECT_EQ(drag->moved, glm::vec2(596, 0)) << "each frame's delta, from the frame the drag began";
}
