#pragma once
// Position, rotation and scale of a scene object relative to its parent, with the world matrix cached and
// recomputed only when something above it changed. Left-handed: X right, Y up, Z forward. Euler angles are in
// degrees, applied Z, then X, then Y, and read back in 0..360.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 p);
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat q);
    glm::vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 s);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 p);
    glm::quat Rotation() const;
    void SetRotation(glm::quat q);
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1)); }
    glm::vec3 TransformDirection(glm::vec3 d) const { return Rotation() * d; }

    /// Turns so that forward points at target, keeping up as close to worldUp as it can.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
    void Rotate(glm::vec3 eulerDegrees, bool worldSpace = false);
    void Translate(glm::vec3 delta) { SetPosition(Position() + delta); }

    static glm::quat FromEuler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat q);
    /// The rotation whose forward is dir and whose up is as close to up as it can be.
    static glm::quat LookRotation(glm::vec3 dir, glm::vec3 up = {0, 1, 0});

    /// Marks this and everything below as moved. Called by the hierarchy when the parent changes.
    void MarkDirty() const;
    /// Bumped whenever the world matrix changes: cheap "did it move" checks.
    uint64_t Version() const { return _version; }

private:
    SceneObject& _owner;
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
    mutable glm::mat4 _world{1};
    mutable bool _dirty = true;
    mutable uint64_t _version = 1;
};

} // namespace Engine
