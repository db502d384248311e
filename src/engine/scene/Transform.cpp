/*
 * Keeps a local position, rotation and scale and works out the world matrix from them only when it
 * is asked for. Setters change the local values and mark this transform and those below it dirty;
 * LocalToWorld cleans the parents first and then itself. World setters convert into the parent's
 * space and end in the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

void Transform::SetLocalPosition(glm::vec3 p) {
    _localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(glm::quat q) {
    _localRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
    _localScale = s;
    MarkDirty();
}

void Transform::MarkDirty() const {
    // Holds because LocalToWorld cleans the parent before the child, so a clean transform does not
    // sit below a dirty one.
    if (_dirty)
        return; // everything below is already dirty
    _dirty = true;
    ++_version;
    for (size_t i = 0; i < _owner.ChildCount(); ++i)
        _owner.Child(i)->GetTransform().MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (_dirty) {
        // Scale applies first, then rotation, then translation: (1,0,0) with scale 2, 90 degrees
        // about Y and position (0,5,0) lands at (0,5,-2).
        glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                          glm::scale(glm::mat4(1), _localScale);
        SceneObject* parent = _owner.Parent();
        _world = parent ? parent->GetTransform().LocalToWorld() * local : local;
        _dirty = false;
        // Counted again because setters called while dirty return early from MarkDirty without
        // counting.
        ++_version;
    }
    return _world;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(glm::vec3 p) {
    SceneObject* parent = _owner.Parent();
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(p) : p);
}

glm::quat Transform::Rotation() const {
    SceneObject* parent = _owner.Parent();
    return parent ? parent->GetTransform().Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(glm::quat q) {
    SceneObject* parent = _owner.Parent();
    // Solves parent * local = q for local: under a parent turned 30 degrees about Y, a world turn
    // of 90 is stored as 60.
    SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * q : q);
}

glm::vec3 Transform::LossyScale() const {
    SceneObject* parent = _owner.Parent();
    return parent ? parent->GetTransform().LossyScale() * _localScale : _localScale;
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 dir = target - Position();
    // A target at the own position gives no direction to normalize, so the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f)
        return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::Rotate(glm::vec3 eulerDegrees, bool worldSpace) {
    glm::quat delta = FromEuler(eulerDegrees);
    if (worldSpace)
        SetRotation(delta * Rotation());
    else
        SetLocalRotation(_localRotation * delta);
}

glm::quat Transform::FromEuler(glm::vec3 d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz; // Z first, then X, then Y
}

glm::vec3 Transform::ToEuler(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m = Ry * Rx * Rz; element m[col][row]
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, Y and Z turn about the same axis, so Y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    // Brings angles into 0 to 360: -30 becomes 330, and a tiny negative such as -0.0001 becomes 0
    // instead of 359.9999.
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        if (deg[i] < 0)
            deg[i] += 360.0f;
        if (deg[i] >= 359.9995f)
            deg[i] = 0;
    }
    return deg;
}

glm::quat Transform::LookRotation(glm::vec3 dir, glm::vec3 up) {
    glm::vec3 f = glm::normalize(dir);
    glm::vec3 r = glm::cross(up, f);
    // Looking straight up with up (0,1,0) leaves no right vector, so Z serves as up instead.
    if (glm::dot(r, r) < 1e-10f)
        r = glm::cross(glm::vec3(0, 0, 1) == f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: right, up, forward
    return glm::quat_cast(m);
}

} // namespace Engine
