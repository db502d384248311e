#pragma once
// The eye the field is seen through: a perspective camera on a scene object, looking along its forward.
// The field of view is vertical, in degrees. Screen points are pixels from the bottom left of the window, with z
// the distance in front of the camera; viewport points are the same in 0..1.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

namespace Engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1}; // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields) {
        fields("fieldOfView", &Camera::_fieldOfView);
        fields("nearClipPlane", &Camera::_nearClipPlane);
        fields("farClipPlane", &Camera::_farClipPlane);
        fields("backgroundColor", &Camera::_backgroundColor);
        fields("postProcessing", &Camera::_postProcessing);
    }

    /// The enabled camera tagged "MainCamera", else the first enabled one; null when there is none.
    static Camera* Main();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    glm::vec4 BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(glm::vec4 color) { _backgroundColor = color; }
    /// Bloom, when effects are on. Fog is the scene's own (the object tagged "Fog").
    bool PostProcessing() const { return _postProcessing; }
    void SetPostProcessing(bool on) { _postProcessing = on; }

    /// Pixel size of what the camera draws into: the screen.
    glm::vec2 PixelSize() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    glm::mat4 ProjectionMatrix(float aspect) const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    /// From the near plane through the screen point (pixels, bottom left).
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    glm::vec4 _backgroundColor{0x0D / 255.0f, 0x04 / 255.0f, 0x41 / 255.0f, 1};
    bool _postProcessing = true;
};

} // namespace Engine
