/*
 * Moves the level camera and tells clicks from drags. Panning shifts only the camera target, and
 * the camera closes in on it over the following frames. A press is tracked by the id of an idle
 * coroutine, nonzero while the press lasts, and CheckClickRoutineEndConditions decides whether it
 * ended as a click. Both halves share _currentInput: the input that pans the camera also turns a
 * press into a drag.
 */
#include "world/input/BaseInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "world/input/MainCameraSettings.h"

#include <algorithm>

namespace Quillmoor {

namespace {
constexpr float FollowTolerance = 0.025f; // units: the camera counts as arrived
} // namespace

Engine::Camera* BaseInput::CameraMain() const {
    return _camera.Get();
}

MainCameraSettings* BaseInput::CameraSettings() const {
    return _cameraSettings.Get();
}

void BaseInput::Awake() {
    // Has to come first: SetDefaultPositions does nothing until the camera and its settings are
    // cached.
    SetupCameraCache();
    SetDefaultPositions();
    AttachStateMachine();
}

void BaseInput::SetupCameraCache() {
    _cameraSettings = Owner().GetComponent<MainCameraSettings>();
    _camera = Engine::Camera::Main();
    Utils::SetLevelCamera(_camera.Get());
}

void BaseInput::SetDefaultPositions() {
    // Set as it stands, without the zoom limits SetFieldOfView applies.
    if (_camera && _cameraSettings)
        _camera->SetFieldOfView(_cameraSettings->AndroidFOV());
}

void BaseInput::SetFieldOfView(float degrees) {
    if (!_camera || !_cameraSettings)
        return;
    _camera->SetFieldOfView(std::clamp(degrees, _cameraSettings->MinZoom(), _cameraSettings->MaxZoom()));
}

void BaseInput::MoveCameraToTargetPosition() {
    Engine::Transform* target = _cameraSettings ? _cameraSettings->CameraTarget() : nullptr;
    if (!_camera || !target)
        return;
    Engine::Transform& camera = _camera->GetTransform();
    const glm::vec3 d = target->Position() - camera.Position();
    if (glm::length(d) <= FollowTolerance)
        return;
    // The step is a share of the remaining gap, so the camera slows as it nears: at speed 5 and a
    // frame of 0.02 s it covers a tenth. The tolerance above ends the approach.
    camera.Translate(d * _cameraTranslateSpeed * Engine::Time::DeltaTime());
}

void BaseInput::UpdateCameraMovement() {
    if (_randomEventsService && _randomEventsService->RandomCallWindow())
        return;
    // Runs before the input is read, so the camera goes on following with no input, and this
    // frame's pan is followed from the next frame.
    MoveCameraToTargetPosition();
    _currentInput = ReadCurrentInput();
    if (glm::length(_currentInput) < GetMinInputToMove())
        return;
    SetCameraTargetPosition();
    SwitchToMainState();
}

void BaseInput::SetCameraTargetPosition() {
    Engine::Transform* target = _cameraSettings ? _cameraSettings->CameraTarget() : nullptr;
    if (!target)
        return;
    // A move per frame scaled by the physics step, as the camera always moved.
    const float step = _cameraTargetSpeed * Engine::Time::FixedDeltaTime;
    glm::vec3 position = target->Position();
    // Subtracted, so the target moves against the input and the field appears to go with it: an
    // input x of 2 at a step of 0.01 moves the target by -0.02. Input y drives world z.
    position.x -= _currentInput.x * step;
    position.z -= _currentInput.y * step;
    target->SetPosition(ClampTargetPosition(position));
}

glm::vec3 BaseInput::ClampTargetPosition(glm::vec3 newPosition) const {
    Engine::Transform* target = _cameraSettings ? _cameraSettings->CameraTarget() : nullptr;
    if (!target)
        return newPosition;
    const glm::vec2 x = _cameraSettings->GetXCameraBorder(), z = _cameraSettings->GetZCameraBorder();
    // Each border holds its lower limit in x and its upper in y, and std::clamp needs them in that
    // order. With (-5, 5), 7 becomes 5. The target's present height replaces whatever height was
    // passed in.
    return {std::clamp(newPosition.x, x.x, x.y), target->Position().y, std::clamp(newPosition.z, z.x, z.y)};
}

void BaseInput::SetNewCameraTargetPosition(Engine::Transform* towerNode) {
    Engine::Transform* target = _cameraSettings ? _cameraSettings->CameraTarget() : nullptr;
    if (!towerNode || !target)
        return;
    const glm::vec3 node = towerNode->Position(), offset = _cameraSettings->CamPositionOffset();
    target->SetPosition(ClampTargetPosition({node.x + offset.x, target->Position().y + offset.y, node.z + offset.z}));
}

glm::vec3 BaseInput::PointerPosition() {
    return glm::vec3(Engine::Input::MousePosition(), 0);
}

bool BaseInput::PointerRay(glm::vec3& origin, glm::vec3& direction) const {
    // Without a camera both outputs stay untouched.
    if (!_camera)
        return false;
    const Engine::Ray ray = _camera->ScreenPointToRay(Engine::Input::MousePosition());
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

bool BaseInput::PressStartsThisFrame() const {
    // A press over the UI is ignored, and a tracked one blocks the next, so a single id is enough.
    return Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left) && !Utils::IsOverUIElement() &&
           _validateClickRoutine == 0;
}

void BaseInput::StartClickRoutine() {
    _validateClickRoutine = StartCoroutine(WhileClickPressedRoutine());
}

// Never ends by itself; its running id is what marks the press. Clearing the input first keeps an
// earlier pan from counting as a drag of this press.
Engine::Routine BaseInput::WhileClickPressedRoutine() {
    _currentInput = glm::vec2(0);
    while (true)
        co_await Engine::NextFrame();
}

void BaseInput::StopClickRoutine() {
    if (_validateClickRoutine != 0)
        StopCoroutine(_validateClickRoutine);
    _validateClickRoutine = 0;
}

bool BaseInput::PlayerMovedMouse() const {
    // Strictly above the minimum, while panning starts at it: with a minimum of 0.5, an input of
    // exactly 0.5 pans but leaves the press a possible click.
    return glm::length(_currentInput) > GetMinInputToMove();
}

// True only in the frame an undragged press is released. A press still held answers false and
// stays tracked; every other ending zeroes the id, so a new press can start.
bool BaseInput::CheckClickRoutineEndConditions() {
    if (_validateClickRoutine == 0)
        return false;
    // A press stopped with its object (the level unloading) is no press.
    if (!Engine::RoutineRunner::IsRunning(_validateClickRoutine)) {
        _validateClickRoutine = 0;
        return false;
    }
    // Tested before the release, so a press that moves too far in its last frame is still a drag.
    if (PlayerMovedMouse()) {
        StopClickRoutine();
        return false;
    }
    if (Engine::Input::GetMouseButtonUp(Engine::MouseButton::Left)) {
        StopClickRoutine();
        return true;
    }
    return false;
}

void BaseInput::UpdateEscapeButton() {
    if (Engine::Input::GetKeyUp(Engine::Key::Escape))
        OnEscapeButtonPressed();
}

} // namespace Quillmoor
