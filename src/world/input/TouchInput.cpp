#include "world/input/TouchInput.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace Quillmoor {

namespace {
bool FirstTouchOverInterface() {
    auto* ui = Engine::UiSystem::Current();
    return ui && Engine::Input::TouchCount() > 0 && ui->Events().IsPointerOverUi(Engine::Input::GetTouch(0).fingerId);
}
} // namespace

glm::vec2 TouchInput::ReadCurrentInput() {
    if (Engine::Input::TouchCount() != 1 || Engine::Time::TimeScale() == 0 || Utils::IsOverUIElement() ||
        FirstTouchOverInterface())
        return glm::vec2(0);
    return Engine::Input::GetTouch(0).deltaPosition;
}

void TouchInput::UpdateZoom() {
    if (Engine::Input::TouchCount() != 2 || !CameraMain())
        return;
    _touchStart = Engine::Input::GetTouch(0);
    _touchEnd = Engine::Input::GetTouch(1);
    const float before =
        glm::distance(_touchStart.position - _touchStart.deltaPosition, _touchEnd.position - _touchEnd.deltaPosition);
    const float now = glm::distance(_touchStart.position, _touchEnd.position);
    // Spreading the fingers narrows the view. The fingers' movement is already this frame's, so it is not scaled
    // by the frame's length: a pinch zooms as far at any frame rate.
    SetFieldOfView(CameraMain()->FieldOfView() + _zoomSpeed * (before - now) * Engine::Time::FixedDeltaTime);
}

} // namespace Quillmoor
