/*
 * Converts points and sizes between screen pixels and the space of one scaled canvas, measured
 * from its centre. The conversions rest on two values that TakeScreenRect stores: the canvas's
 * rectangle and half its size delta. Instance, Awake and Start all fill them, and a conversion
 * needs the rectangle, which it uses without a check. The box methods first bring a box's corners
 * into canvas space, then compare or move it there.
 */
#include "toolkit/UiCanvasHelper.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/UiSystem.h"
#include "toolkit/AndroidMetrics.h"
#include "toolkit/InputUtils.h"

#include <cmath>
#include <stdexcept>

namespace HobrenfelLab {

// Returns the stored helper while its reference still resolves. Otherwise it takes the first
// active root canvas that scales with the screen size, adds a helper to it and stores that one;
// with no such canvas it throws.
UiCanvasHelper& UiCanvasHelper::Instance() {
    if (auto* instance = _instance.Get())
        return *instance;
    Engine::Canvas* found = nullptr;
    for (Engine::Canvas* canvas : Engine::Canvas::Active())
        if (canvas->IsRootCanvas() && canvas->ScaleMode() == Engine::CanvasScaleMode::ScaleWithScreenSize) {
            found = canvas;
            break;
        }
    if (!found)
        throw std::logic_error("there is no scaled canvas for the canvas helper to sit on");
    auto* helper = found->Owner().AddComponent<UiCanvasHelper>();
    _instance = helper;
    helper->TakeScreenRect();
    return *helper;
}

void UiCanvasHelper::Awake() {
    _instance = this;
    TakeScreenRect(); // in use before its first frame too
}

void UiCanvasHelper::TakeScreenRect() {
    _screenRect = Owner().GetComponent<Engine::RectTransform>();
    _guiOffset = _screenRect ? _screenRect->SizeDelta() * 0.5f : glm::vec2(0);
}

// Takes the interface system's own size when there is one, so that positions and layout share one
// measure; the engine's screen size is the fallback.
glm::vec2 UiCanvasHelper::ScreenPixels() {
    if (auto* ui = Engine::UiSystem::Current())
        return ui->ScreenSize();
    return Engine::Screen::Size();
}

float UiCanvasHelper::PixelsPerUnit() const {
    return Engine::SpriteAssets::DefaultPixelsPerUnit;
}

Engine::RectTransform* UiCanvasHelper::ScreenRect() const {
    return _screenRect.Get();
}

Engine::Canvas* UiCanvasHelper::CanvasScaler() const {
    return Owner().GetComponent<Engine::Canvas>();
}

Engine::UiSystem* UiCanvasHelper::GuiReycaster() const {
    return Engine::UiSystem::Current();
}

glm::vec2 UiCanvasHelper::ScreenSize() const {
    return _screenRect->SizeDelta();
}

glm::vec2 UiCanvasHelper::UICanvasSize() const {
    return _screenRect->Size();
}

glm::vec2 UiCanvasHelper::ScreenToGuiAspect() const {
    return ScreenPixels() / UICanvasSize();
}

// The comparison is strict, so a square screen counts as portrait.
ApplicationOrientation UiCanvasHelper::CanvasOrientation() const {
    const glm::vec2 screen = ScreenPixels();
    return screen.y < screen.x ? ApplicationOrientation::Landscape : ApplicationOrientation::Portrait;
}

// Goes through a 0..1 fraction of the screen. With 1920x1080 pixels and a 1280x720 canvas, pixel
// (1920, 540) gives (1, 0.5), then (1280, 360), and less the offset (640, 360) it ends at (640,
// 0), the middle of the right edge.
glm::vec2 UiCanvasHelper::ScreenPosToGui(glm::vec2 screenPos) const {
    const glm::vec2 viewport = screenPos / ScreenPixels();
    return viewport * _screenRect->SizeDelta() - _guiOffset;
}

glm::vec2 UiCanvasHelper::ScreenPosToGui() const {
    return ScreenPosToGui(InputUtils::GetInputPosition());
}

// The point goes in with a depth of 0, and the z of the result is dropped.
glm::vec2 UiCanvasHelper::ScreenPosToWorld(glm::vec2 screenPos) const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        throw std::logic_error("there is no main camera to turn a screen point into the world");
    return glm::vec2(camera->ScreenToWorldPoint({screenPos, 0}));
}

// Corners 0 and 2 are used as opposite ones; the absolute value keeps the size positive whichever
// of them is larger.
glm::vec2 UiCanvasHelper::GetRectSize(Engine::RectTransform* rect) const {
    const auto corners = rect->WorldCorners();
    const glm::vec2 a = _screenRect->ScreenToLocal(corners[0]), c = _screenRect->ScreenToLocal(corners[2]);
    return glm::abs(a - c);
}

// Adds half the size to corner 0, so it relies on that corner being the lower left one.
glm::vec2 UiCanvasHelper::GetRectCenter(Engine::RectTransform* rect) const {
    const glm::vec2 a = _screenRect->ScreenToLocal(rect->WorldCorners()[0]);
    return a + GetRectSize(rect) * 0.5f;
}

// Both sides are in canvas space before they are compared, and a point exactly on an edge counts
// as inside.
bool UiCanvasHelper::IsInputInRect(glm::vec2 screenPos, Engine::RectTransform* rect) const {
    const glm::vec2 half = GetRectSize(rect) * 0.5f, centre = GetRectCenter(rect);
    const glm::vec2 p = ScreenPosToGui(screenPos);
    return p.x >= centre.x - half.x && p.x <= centre.x + half.x && p.y >= centre.y - half.y && p.y <= centre.y + half.y;
}

void UiCanvasHelper::NormalizeGuiContent(Engine::RectTransform* rt, glm::vec2 customOffset) const {
    // A 1280x720 canvas with no offset gives limits of (640, 360). A box centred at y 340 with
    // half height 50 reaches 390, so it moves down by 30.
    const glm::vec2 limit = UICanvasSize() * 0.5f - customOffset; // half width W, half height H
    const glm::vec2 centre = GetRectCenter(rt), half = rt->Size() * 0.5f;
    glm::vec2 position = rt->AnchoredPosition();
    if (centre.y + half.y > limit.y)
        position.y -= centre.y + half.y - limit.y;
    // The left edge is tested first, so a box too wide for the limits is lined up on the left.
    if (centre.x - half.x < -limit.x)
        position.x += -limit.x - (centre.x - half.x);
    else if (centre.x + half.x > limit.x)
        position.x -= centre.x + half.x - limit.x;
    rt->SetAnchoredPosition(position);
}

glm::vec2 UiCanvasHelper::GetPointBetweenFingers_Gui() const {
    const int touches = Engine::Input::TouchCount();
    if (touches == 0)
        return ScreenPosToGui(InputUtils::GetInputPosition());
    if (touches == 1)
        return ScreenPosToGui(Engine::Input::GetTouch(0).position);
    // The midpoint is taken in pixels and converted once; touches after the second are ignored.
    return ScreenPosToGui((Engine::Input::GetTouch(0).position + Engine::Input::GetTouch(1).position) * 0.5f);
}

float UiCanvasHelper::PhysicalSizeInInches_ToPixels(float inches) const {
    return AndroidMetrics::ScreenDpi() * inches;
}

// The division by 25.4 millimetres per inch can come last because the inch conversion is a plain
// product: 25.4 mm at 160 dpi gives 160 pixels.
float UiCanvasHelper::PhysicalSizeInMm_ToPixels(float mm) const {
    return PhysicalSizeInInches_ToPixels(mm) / 25.4f;
}

glm::vec2 UiCanvasHelper::ConvertScreenValuesToGui(glm::vec2 v) const {
    const glm::vec2 a = ScreenToGuiAspect();
    return a.x < 1 && a.y < 1 ? v / a : v * a;
}

} // namespace HobrenfelLab
