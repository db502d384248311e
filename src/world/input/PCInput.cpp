#include "world/input/PCInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Quillmoor {

namespace {
constexpr float WheelZoomFactor = -1000; // the wheel away from the player zooms in
}

glm::vec2 PCInput::ReadCurrentInput() {
    using Engine::Input;
    if (Engine::Time::TimeScale() == 0 || Utils::IsOverUIElement())
        return glm::vec2(0);
    if (Input::GetMouseButton(Engine::MouseButton::Left)) {
        // The pointer may have jumped to where the button went down; only its moves while held drag the field.
        if (Input::GetMouseButtonDown(Engine::MouseButton::Left))
            return glm::vec2(0);
        return {Input::GetAxis(Engine::InputAxis::MouseX), Input::GetAxis(Engine::InputAxis::MouseY)};
    }
    glm::vec2 keys{Input::GetAxis(Engine::InputAxis::Horizontal), Input::GetAxis(Engine::InputAxis::Vertical)};
    if (glm::length(keys) <= 0.00001f)
        return glm::vec2(0);
    // Keys move the view their own way; a drag moves the field with the pointer. A drag is a distance a frame,
    // a held key a speed: it is scaled to the frame so that the view moves as fast at any frame rate.
    return -glm::normalize(keys) * _keyboardCameraSpeed *
           (Engine::Time::UnscaledDeltaTime() / Engine::Time::FixedDeltaTime);
}

void PCInput::UpdateZoom() {
    if (!CameraMain())
        return;
    const float scroll = Engine::Input::GetAxis(Engine::InputAxis::ScrollWheel);
    // A notch zooms as far at any frame rate: the wheel's movement is already this frame's.
    SetFieldOfView(CameraMain()->FieldOfView() + scroll * WheelZoomFactor * _zoomSpeed * Engine::Time::FixedDeltaTime);
}

} // namespace Quillmoor
