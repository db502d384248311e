#pragma once
// The interface of the running world: it fits every root canvas to the screen, lays out rect transforms and
// layout groups, and fills one draw list a frame for the backend, canvases by sort order and objects in sibling
// order. It owns the event system and lists what is on screen for the playtest driver.

#include "engine/render/UiDrawList.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Engine {

class Graphic;
class Canvas;

/// What is on screen: controls and texts that are shown, with their screen rectangles.
struct UiListing {
    struct Control {
        std::string path;
        UiRect rect;
        bool interactable = false;
    };
    struct Label {
        std::string path;
        std::string text; // without markup
        UiRect rect;
        bool overflow = false;
        bool missing = false; // its key or one of its glyphs was not found
    };
    std::vector<Control> controls;
    std::vector<Label> texts;
};

class UiSystem {
public:
    static constexpr int InputOrder = 10;  // after the input module has read this frame's input
    static constexpr int LayoutOrder = 20; // end of frame: layout, then drawing

    explicit UiSystem(World& world, glm::vec2 screenSize = {1920, 1080});
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The interface of the running world, or null.
    static UiSystem* Current();

    glm::vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::vec2 size) { _screenSize = size; }
    EventSystem& Events() { return _events; }
    /// What to draw of the interface as it stands at the end of the frame. It is filled when first asked for after
    /// the frame's layout, so that a frame that is not drawn costs no painting.
    const UiDrawList& DrawList();

    /// Fits canvases, places every rect transform and runs the layout groups and size fitters.
    void Layout();
    /// Fills the draw list from what is active now.
    void Draw();

    /// The object of the top-most raycast target under a screen point, or null.
    SceneObject* Raycast(glm::vec2 screen) const;
    UiListing Listing() const;

    /// A graphic as the interface sees it this frame.
    struct Visible {
        Graphic* graphic = nullptr;
        bool clipped = false;
        UiRect clip;
        float alpha = 1;
        bool blocksRaycasts = true;
    };
    /// Every active graphic in drawing order (bottom first), with the groups and masks above it.
    std::vector<Visible> Collect() const;

private:
    World& _world;
    glm::vec2 _screenSize;
    EventSystem _events{*this};
    UiDrawList _drawList;
    bool _drawListStale = true; // laid out since the list was last filled
    World::SystemId _inputSystem = 0, _frameSystem = 0;
};

} // namespace Engine
