/*
 * Converts points between world, viewport and screen space for a perspective camera and builds its
 * matrices and picking rays. Screen conversions go through viewport space, where the projection
 * work is done, and use the current screen size. Enabling and disabling keep the camera in
 * RenderRegistry, the list that Main() searches.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {

// A tagged camera is returned at once; otherwise the first active one in registry order is used.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : RenderRegistry::Cameras()) {
        if (!camera->IsActiveAndEnabled())
            continue;
        if (camera->Owner().Tag() == "MainCamera")
            return camera;
        if (!first)
            first = camera;
    }
    return first;
}

void Camera::SetFieldOfView(float degrees) {
    // Stays below 180 degrees, where the tangent of the half angle used by the projection has no
    // finite value.
    _fieldOfView = std::clamp(degrees, 1e-3f, 179.0f);
}

glm::vec2 Camera::PixelSize() const {
    return Screen::Size();
}

float Camera::Aspect() const {
    const glm::vec2 size = PixelSize();
    return size.y > 0 ? size.x / size.y : 1;
}

glm::mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose without its scale: a left-handed view that looks along +Z.
    const Transform& t = GetTransform();
    const glm::mat4 pose = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Left-handed to match the view along +Z, with clip depth from -1 to 1.
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _nearClipPlane, _farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // w equals the depth in front of the camera, so it is 0 for a point level with the eye; the
    // tiny value avoids dividing by zero. Behind the camera w is negative and x and y come out
    // mirrored, so callers should check the sign of the returned z.
    const float w = clip.w != 0 ? clip.w : 1e-7f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    // A point at distance z along the forward axis, on the line of sight through the viewport point.
    const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // Maps 0..1 to -1..1 and scales by half the view's size at that depth. With a 60 degree field,
    // aspect 2 and z = 10, viewport (1, 0.5) gives x = 0.577 * 2 * 10, about 11.5, and y = 0.
    const glm::vec3 local{(viewport.x * 2 - 1) * tanHalf * Aspect() * viewport.z,
                          (viewport.y * 2 - 1) * tanHalf * viewport.z, viewport.z};
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    const glm::vec2 size = PixelSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    const glm::vec2 size = PixelSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    // The ray starts on the near plane, so distances along it are measured from there and not from
    // the eye. The plane must lie away from the eye, or the direction below has no length.
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, _nearClipPlane});
    return {nearPoint, glm::normalize(nearPoint - GetTransform().Position())};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // The depth of 0 is a filler: only x and y are passed on.
    const glm::vec3 v = ScreenToViewportPoint({screen, 0});
    return ViewportPointToRay({v.x, v.y});
}

void Camera::OnEnable() {
    RenderRegistry::Add(this);
}
void Camera::OnDisable() {
    RenderRegistry::Remove(this);
}
// Removes the camera here too, so that the registry is not left pointing at a destroyed one if
// OnDisable did not run first.
void Camera::OnDestroy() {
    RenderRegistry::Remove(this);
}

} // namespace Engine
