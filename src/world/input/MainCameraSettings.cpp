/*
 * Turns the scene objects set in the camera settings into a target transform and per-axis limits.
 */
#include "world/input/MainCameraSettings.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <limits>

namespace Quillmoor {

// Null when the scene sets no target, so callers must check.
Engine::Transform* MainCameraSettings::CameraTarget() const {
    return _cameraTarget ? &_cameraTarget->GetTransform() : nullptr;
}

// Axis is 0, 1 or 2 for x, y, z. A box centred at 10 with size 6 gives (7, 13).
glm::vec2 MainCameraSettings::Border(int axis) const {
    if (!_cameraBorders) {
        const float inf = std::numeric_limits<float>::infinity();
        return {-inf, inf};
    }
    const Engine::Transform& box = _cameraBorders->GetTransform();
    const float centre = box.Position()[axis], size = box.LocalScale()[axis];
    return {centre - size / 2, centre + size / 2};
}

glm::vec2 MainCameraSettings::GetXCameraBorder() const {
    return Border(0);
}
glm::vec2 MainCameraSettings::GetYCameraBorder() const {
    return Border(1);
}
glm::vec2 MainCameraSettings::GetZCameraBorder() const {
    return Border(2);
}

} // namespace Quillmoor
