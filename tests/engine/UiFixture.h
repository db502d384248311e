/*
 * Builds the scene the interface tests share and turns finger gestures into frames of input. The
 * constructor makes the root canvas and lays it out; Rect, Box and Add then fill it, and the
 * pointer helpers queue a state for finger 1 and run one frame to deliver it.
 */
#pragma once
// A world with one canvas and the interface running, and a finger to press with.

#include "support/TestWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

struct UiScene {
    TestWorld world;
    // Built from world, so it must stay declared after it; it is also destroyed first.
    Engine::UiSystem ui;
    Engine::Canvas* canvas;

    explicit UiScene(glm::vec2 screen = {1920, 1080}, float matchHeight = 1) : ui(world, screen) {
        // Fonts are shared by all scenes, so only the first one loads them.
        if (!Engine::Fonts::Loaded())
            Engine::Fonts::Load(QUILLMOOR_FONT_DIR);
        Engine::SceneObject* root = world.CreateObject("Canvas");
        root->AddComponent<Engine::RectTransform>();
        canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetMatchWidthOrHeight(matchHeight);
        ui.Layout();
    }

    Engine::SceneObject* Root() { return &canvas->Owner(); }

    /// A rect transform: anchors, pivot, anchored position and size delta.
    Engine::RectTransform* Rect(const char* name, Engine::SceneObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        auto* rect = world.CreateObject(name, parent ? parent : Root())->AddComponent<Engine::RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    /// A centred box of a size at a position from the canvas centre.
    Engine::RectTransform* Box(const char* name, glm::vec2 position, glm::vec2 size,
                               Engine::SceneObject* parent = nullptr) {
        // With both anchors on one point, the size delta is the full size.
        return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
    template <class T>
    T* Add(Engine::RectTransform* rect) {
        return rect->Owner().AddComponent<T>();
    }

    void Frame() { world.Frames(1); }
    void Press(glm::vec2 p) {
        ui.Events().SetPointer(1, p, true);
        Frame();
    }
    void Move(glm::vec2 p) {
        // Queues the same state as Press, so it is a drag only while the finger is already down.
        ui.Events().SetPointer(1, p, true);
        Frame();
    }
    void Release(glm::vec2 p) {
        ui.Events().SetPointer(1, p, false);
        // The finger is lifted and then removed within one frame, so none is left resting on the
        // screen.
        ui.Events().RemovePointer(1);
        Frame();
    }
    void Tap(glm::vec2 p) {
        Press(p);
        Release(p);
    }
    static glm::vec2 Centre(Engine::RectTransform* rect) { return rect->ScreenRect().Center(); }
};
