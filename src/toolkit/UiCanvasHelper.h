#pragma once
// Sits on the interface's canvas and converts between screen pixels (origin bottom left), GUI positions (canvas
// units from the canvas centre) and the world, and keeps interface boxes inside the screen. The last one made is the
// one in use; asking for it when there is none puts one on the scene's first scaled canvas.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

namespace Engine {
class Canvas;
class RectTransform;
class UiSystem;
} // namespace Engine

namespace HobrenfelLab {

enum class ApplicationOrientation { Portrait = 0, Landscape = 1 };

class UiCanvasHelper : public Engine::Component {
public:
    static void Describe(Engine::Fields<UiCanvasHelper>&) {}

    /// Throws when the scene has no canvas to sit on.
    static UiCanvasHelper& Instance();

    /// Sprite pixels per canvas unit that the canvas is laid out for.
    float PixelsPerUnit() const;
    Engine::Canvas* CanvasScaler() const;
    Engine::RectTransform* ScreenRect() const;
    /// What finds the interface under the pointer.
    Engine::UiSystem* GuiReycaster() const;
    /// The canvas's size delta, in canvas units.
    glm::vec2 ScreenSize() const;
    /// The width and height of the canvas's rectangle.
    glm::vec2 UICanvasSize() const;
    /// Screen pixels per canvas unit on each axis.
    glm::vec2 ScreenToGuiAspect() const;
    ApplicationOrientation CanvasOrientation() const;

    glm::vec2 ScreenPosToGui(glm::vec2 screenPos) const;
    /// Of the first touch.
    glm::vec2 ScreenPosToGui() const;
    /// Through the main camera; throws when there is none.
    glm::vec2 ScreenPosToWorld(glm::vec2 screenPos) const;
    glm::vec2 VirtualScreenPosToGui(glm::vec2 v) const { return v - _guiOffset; }
    glm::vec2 GuiPosToScreen(glm::vec2 g) const { return g + _guiOffset; }
    bool IsInputInRect(glm::vec2 screenPos, Engine::RectTransform* rect) const;
    /// The rect's size and centre in the canvas's own space.
    glm::vec2 GetRectSize(Engine::RectTransform* rect) const;
    glm::vec2 GetRectCenter(Engine::RectTransform* rect) const;
    /// Moves rt down and sideways to keep its top, left and right edges inside the canvas less customOffset.
    void NormalizeGuiContent(Engine::RectTransform* rt, glm::vec2 customOffset) const;
    /// The GUI position of the first touch, or of the midpoint of the first two.
    glm::vec2 GetPointBetweenFingers_Gui() const;
    float PhysicalSizeInInches_ToPixels(float inches) const;
    float PhysicalSizeInMm_ToPixels(float mm) const;
    glm::vec2 ConvertScreenValuesToGui(glm::vec2 v) const;

protected:
    void Awake() override;
    void Start() override { TakeScreenRect(); }

private:
    void TakeScreenRect();
    static glm::vec2 ScreenPixels();

    Engine::Ref<Engine::RectTransform> _screenRect;
    glm::vec2 _guiOffset{0}; // half the canvas's size
    static inline Engine::Ref<UiCanvasHelper> _instance;
};

} // namespace HobrenfelLab
