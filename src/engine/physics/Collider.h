#pragma once
// The shapes that rays and overlap queries find: boxes, spheres and capsules on scene objects. A collider is
// found only while it is enabled on an active object; its world shape is cached until its object moves.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1}; // need not be of unit length
};

/// Where a ray first enters a shape.
struct ShapeHit {
    float distance = 0;
    glm::vec3 normal{0};
};

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }
    /// In the object's own space.
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center);

    /// Where the ray (of unit direction) enters this shape within maxDistance. A ray that starts inside the
    /// shape does not hit it.
    bool Intersect(const Ray& ray, float maxDistance, ShapeHit& hit) const;
    bool OverlapsSphere(glm::vec3 center, float radius) const;
    /// A sphere around the whole shape, in the world.
    glm::vec3 BoundsCenter() const;
    float BoundsRadius() const;

    /// Every collider that is enabled on an active object.
    static const std::vector<Collider*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Changed() { _cachedVersion = 0; }

    struct WorldShape {
        glm::vec3 boundsCenter{0};
        float boundsRadius = 0;
    };
    /// Recomputes the world shape from the object's cached world matrix.
    virtual void Rebuild(const glm::mat4& localToWorld) const = 0;
    virtual bool IntersectWorld(const Ray& ray, float maxDistance, ShapeHit& hit) const = 0;
    virtual bool OverlapsWorld(glm::vec3 center, float radius) const = 0;
    const WorldShape& Shape() const;

    glm::vec3 _center{0};
    bool _isTrigger = false;
    mutable WorldShape _shape;

private:
    void Unlist();
    mutable uint64_t _cachedVersion = 0;
    bool _listed = false;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields) {
        fields("_center", &BoxCollider::_center);
        fields("_size", &BoxCollider::_size);
        fields("_isTrigger", &BoxCollider::_isTrigger);
    }
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);

protected:
    void Rebuild(const glm::mat4& localToWorld) const override;
    bool IntersectWorld(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    bool OverlapsWorld(glm::vec3 center, float radius) const override;

private:
    glm::vec3 _size{1};
    mutable glm::mat4 _worldToLocal{1};
    mutable glm::mat3 _normalMatrix{1};
    mutable glm::vec3 _worldCenter{0};
    mutable glm::vec3 _axes[3]{};      // unit axes of the box in the world
    mutable glm::vec3 _halfExtents{0}; // along those axes, in world units
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields) {
        fields("_center", &SphereCollider::_center);
        fields("_radius", &SphereCollider::_radius);
        fields("_isTrigger", &SphereCollider::_isTrigger);
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void Rebuild(const glm::mat4& localToWorld) const override;
    bool IntersectWorld(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    bool OverlapsWorld(glm::vec3 center, float radius) const override;

private:
    float _radius = 0.5f;
};

/// A capsule standing along the object's own Y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields) {
        fields("_center", &CapsuleCollider::_center);
        fields("_radius", &CapsuleCollider::_radius);
        fields("_height", &CapsuleCollider::_height);
        fields("_isTrigger", &CapsuleCollider::_isTrigger);
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// End to end, caps included.
    float Height() const { return _height; }
    void SetHeight(float height);

protected:
    void Rebuild(const glm::mat4& localToWorld) const override;
    bool IntersectWorld(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    bool OverlapsWorld(glm::vec3 center, float radius) const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    mutable glm::vec3 _a{0}, _b{0}; // the ends of the core segment in the world
    mutable float _worldRadius = 0;
};

} // namespace Engine
