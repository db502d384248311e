#pragma once
// The level camera's rules, on the same object as the level input: how far the player may zoom, the field of
// view it starts with, where the camera settles over a tapped node, which layers a tower's road action picks,
// and the box the camera target may not leave.

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Quillmoor {

class MainCameraSettings : public Engine::Component {
public:
    static void Describe(Engine::Fields<MainCameraSettings>& fields);

    /// The point the camera flies to.
    Engine::Transform* CameraTarget() const;
    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }
    float AndroidFOV() const { return _androidFOV; }
    float PcFOV() const { return _pcFOV; }
    glm::vec3 CamPositionOffset() const { return _camPositionOffset; }
    Engine::LayerMask RaycastLayermask() const { return _raycastLayermask; }

    /// (lowest, highest) of the border box on that axis; without a box, no limit.
    glm::vec2 GetXCameraBorder() const;
    glm::vec2 GetYCameraBorder() const;
    glm::vec2 GetZCameraBorder() const;

private:
    glm::vec2 Border(int axis) const;

    Engine::Ref<Engine::SceneObject> _cameraTarget;
    float _minZoom = 20;    // degrees of field of view
    float _maxZoom = 51;    // degrees
    float _androidFOV = 40; // degrees, set when the input starts
    float _pcFOV = 50;      // degrees, where the message cut scene returns to
    glm::vec3 _camPositionOffset{0};
    Engine::LayerMask _raycastLayermask = 0;
    Engine::Ref<Engine::SceneObject> _cameraBorders; // position: centre, local scale: size
};

} // namespace Quillmoor
