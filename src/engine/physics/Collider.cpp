/*
 * Tests rays and spheres against box, sphere and capsule colliders in world space. Enabling a
 * collider adds it to one static list and disabling or destroying it takes it out; queries walk
 * that list through Enabled(). Intersect and OverlapsSphere first call Shape(), which rebuilds the
 * world shape if the transform's version differs from the cached one, then reject by the bounding
 * sphere, and only then call IntersectWorld or OverlapsWorld. Those overrides read the mutable
 * fields that Rebuild fills, so Shape() must have run before them.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
std::vector<Collider*>& List() {
    // Built on first use, so it exists before the first collider is added, whatever the order of
    // static initialisation.
    static std::vector<Collider*> list;
    return list;
}

/// Where a ray of unit direction enters a sphere; false when it starts inside or misses.
bool RaySphere(const Ray& ray, glm::vec3 center, float radius, float& t) {
    glm::vec3 oc = ray.origin - center;
    // With a unit direction the entry is the smaller root of t² + 2bt + c = 0. From 5 units in
    // front of the centre of a sphere of radius 1: c = 24, b = -5, h = 1, so t = 4.
    float c = glm::dot(oc, oc) - radius * radius;
    if (c < 0)
        return false;
    float b = glm::dot(oc, ray.direction);
    float h = b * b - c;
    if (h < 0)
        return false;
    t = -b - std::sqrt(h);
    // A negative root means that the sphere lies behind the origin.
    return t >= 0;
}

glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment of no length gives its start point instead of a division by zero.
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

float Largest(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}
} // namespace

// Leaves the list without a dangling pointer even if OnDisable did not run first.
Collider::~Collider() {
    Unlist();
}

// This is the live list, not a copy: enabling or disabling a collider while looping over it
// reorders it or invalidates the iterators.
const std::vector<Collider*>& Collider::Enabled() {
    return List();
}

void Collider::OnEnable() {
    // The flag keeps a collider from being listed twice, which would make queries report it twice.
    if (!_listed) {
        List().push_back(this);
        _listed = true;
    }
}

void Collider::OnDisable() {
    Unlist();
}

void Collider::Unlist() {
    if (!_listed)
        return;
    auto& list = List();
    if (auto it = std::find(list.begin(), list.end(), this); it != list.end()) {
        *it = list.back(); // order does not matter: queries sort by distance
        list.pop_back();
    }
    _listed = false;
}

void Collider::SetCenter(glm::vec3 center) {
    _center = center;
    Changed();
}

const Collider::WorldShape& Collider::Shape() const {
    const Transform& transform = GetTransform();
    const glm::mat4& world = transform.LocalToWorld(); // recomputes the matrix first if the object moved
    // Changed() sets the cached version to 0 to force a rebuild after a setter, which relies on
    // the transform not reporting version 0 here.
    if (_cachedVersion != transform.Version()) {
        Rebuild(world);
        _cachedVersion = transform.Version();
    }
    return _shape;
}

glm::vec3 Collider::BoundsCenter() const {
    return Shape().boundsCenter;
}

float Collider::BoundsRadius() const {
    return Shape().boundsRadius;
}

bool Collider::Intersect(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    const WorldShape& shape = Shape();
    // Cheap rejection by the bounding sphere first.
    glm::vec3 oc = shape.boundsCenter - ray.origin;
    // Distance along the ray to the point nearest the bounds' centre, held to the stretch being
    // searched. For a centre behind the origin it is 0, so the origin itself is tested.
    float along = std::clamp(glm::dot(oc, ray.direction), 0.0f, maxDistance);
    glm::vec3 off = oc - ray.direction * along;
    if (glm::dot(off, off) > shape.boundsRadius * shape.boundsRadius)
        return false;
    return IntersectWorld(ray, maxDistance, hit);
}

bool Collider::OverlapsSphere(glm::vec3 center, float radius) const {
    const WorldShape& shape = Shape();
    glm::vec3 d = center - shape.boundsCenter;
    float reach = radius + shape.boundsRadius;
    // The bounds enclose the shape, so a sphere that misses them cannot touch it; one that reaches
    // them still needs the exact test.
    if (glm::dot(d, d) > reach * reach)
        return false;
    return OverlapsWorld(center, radius);
}

// ---- box ----

void BoxCollider::SetSize(glm::vec3 size) {
    _size = size;
    Changed();
}

void BoxCollider::Rebuild(const glm::mat4& m) const {
    _worldToLocal = glm::inverse(m);
    // The inverse transpose keeps normals perpendicular to their faces when the object is scaled
    // unevenly.
    _normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    _worldCenter = glm::vec3(m * glm::vec4(_center, 1));
    glm::vec3 extents{0};
    for (int i = 0; i < 3; ++i) {
        glm::vec3 axis = glm::vec3(m[i]);
        float length = glm::length(axis);
        _axes[i] = length > 0 ? axis / length : glm::vec3(0);
        // The axes are unit vectors, so the scale goes into the extents: a size of 2 on an axis
        // scaled by 3 gives a half extent of 3.
        _halfExtents[i] = std::abs(_size[i]) * 0.5f * length;
        extents[i] = _halfExtents[i];
    }
    _shape.boundsCenter = _worldCenter;
    _shape.boundsRadius = glm::length(extents);
}

bool BoxCollider::IntersectWorld(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    // In the box's own space the ray keeps its parameter, so distances stay world distances.
    glm::vec3 o = glm::vec3(_worldToLocal * glm::vec4(ray.origin, 1)) - _center;
    // The 0 leaves out the translation, and the direction must not be normalised. At scale 2, a
    // ray from z = -10 towards a unit box has o = -5 and d = 0.5, so it enters at (-0.5 + 5) / 0.5
    // = 9, the world distance to the face at -1.
    glm::vec3 d = glm::vec3(_worldToLocal * glm::vec4(ray.direction, 0));
    glm::vec3 half = glm::abs(_size) * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it either stays between them,
        // and the other axes decide, or misses the box.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i])
                return false;
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        // A ray going up the axis enters by the lower face, whose normal points down; the swap
        // below marks the opposite case.
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The ray is inside the box only while it is between all three pairs of faces, so the
        // latest entry counts and its axis gives the normal.
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, t2);
        if (enter > exit)
            return false;
    }
    if (enterAxis < 0 || enter < 0 || enter > maxDistance)
        return false; // starts inside, or too far
    glm::vec3 n{0};
    n[enterAxis] = enterSign;
    hit.distance = enter;
    hit.normal = glm::normalize(_normalMatrix * n);
    return true;
}

bool BoxCollider::OverlapsWorld(glm::vec3 center, float radius) const {
    glm::vec3 d = center - _worldCenter;
    glm::vec3 closest = _worldCenter;
    // Clamping the offset along each box axis gives the nearest point of the box; a centre inside
    // is its own nearest point, with a gap of 0.
    for (int i = 0; i < 3; ++i)
        closest += _axes[i] * std::clamp(glm::dot(d, _axes[i]), -_halfExtents[i], _halfExtents[i]);
    glm::vec3 gap = center - closest;
    return glm::dot(gap, gap) <= radius * radius;
}

// ---- sphere ----

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Changed();
}

void SphereCollider::Rebuild(const glm::mat4& m) const {
    _shape.boundsCenter = glm::vec3(m * glm::vec4(_center, 1));
    // A sphere stays a sphere under uneven scale by taking the largest one: radius 0.5 at scale
    // (1, 2, 3) becomes 1.5.
    float scale =
        std::max(Largest(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1]))), glm::length(glm::vec3(m[2])));
    _shape.boundsRadius = std::abs(_radius) * scale;
}

bool SphereCollider::IntersectWorld(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    float t = 0;
    if (!RaySphere(ray, _shape.boundsCenter, _shape.boundsRadius, t) || t > maxDistance)
        return false;
    hit.distance = t;
    hit.normal = glm::normalize(ray.origin + ray.direction * t - _shape.boundsCenter);
    return true;
}

bool SphereCollider::OverlapsWorld(glm::vec3, float) const {
    return true; // the bounds are the sphere itself
}

// ---- capsule ----

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Changed();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Changed();
}

void CapsuleCollider::Rebuild(const glm::mat4& m) const {
    float scaleY = glm::length(glm::vec3(m[1]));
    // The larger of the X and Z scales sets the radius. Radius 0.5 and height 2 at unit scale
    // leave a half core of 0.5; a height of no more than twice the radius leaves 0, which makes
    // the capsule a sphere.
    _worldRadius = std::abs(_radius) * Largest(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[2])));
    // The core segment is what is left of the height once the two caps are taken off.
    float halfCore = std::max(0.0f, std::abs(_height) * scaleY * 0.5f - _worldRadius);
    glm::vec3 centre = glm::vec3(m * glm::vec4(_center, 1));
    glm::vec3 up = scaleY > 0 ? glm::vec3(m[1]) / scaleY : glm::vec3(0, 1, 0);
    _a = centre - up * halfCore;
    _b = centre + up * halfCore;
    _shape.boundsCenter = centre;
    _shape.boundsRadius = halfCore + _worldRadius;
}

bool CapsuleCollider::IntersectWorld(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    const float r = _worldRadius;
    {
        // The end spheres cannot catch this alone: a ray starting midway along the core, outside
        // both of them, would meet one from within.
        glm::vec3 gap = ray.origin - ClosestOnSegment(ray.origin, _a, _b);
        if (glm::dot(gap, gap) < r * r)
            return false; // starts inside
    }
    // The capsule is a cylinder side and two end spheres; the first entry into any of them is the entry.
    float best = std::numeric_limits<float>::infinity();
    glm::vec3 normal{0};
    glm::vec3 ba = _b - _a;
    glm::vec3 oa = ray.origin - _a;
    float baba = glm::dot(ba, ba);
    if (baba > 1e-12f) {
        float bard = glm::dot(ba, ray.direction);
        float baoa = glm::dot(ba, oa);
        float rdoa = glm::dot(ray.direction, oa);
        float oaoa = glm::dot(oa, oa);
        // Quadratic for the endless cylinder around the core, multiplied through by baba so that
        // the axis need not be normalised. It drops to 0 for a ray parallel to the axis, which can
        // enter only by an end sphere.
        float a = baba - bard * bard;
        float b = baba * rdoa - baoa * bard;
        float c = baba * oaoa - baoa * baoa - r * r * baba;
        float h = b * b - a * c;
        if (a > 1e-12f && h >= 0) {
            float t = (-b - std::sqrt(h)) / a;
            // Position along the axis, scaled so that 0 is _a and baba is _b; an entry beyond
            // either end is left to the spheres.
            float y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) {
                best = t;
                // Taking off the part along the axis leaves the outward vector of length r.
                normal = (oa + ray.direction * t - ba * (y / baba)) / r;
            }
        }
    }
    for (glm::vec3 end : {_a, _b}) {
        float t = 0;
        if (RaySphere(ray, end, r, t) && t < best) {
            best = t;
            normal = (ray.origin + ray.direction * t - end) / r;
        }
    }
    if (best > maxDistance)
        return false;
    hit.distance = best;
    hit.normal = glm::normalize(normal);
    return true;
}

bool CapsuleCollider::OverlapsWorld(glm::vec3 center, float radius) const {
    glm::vec3 gap = center - ClosestOnSegment(center, _a, _b);
    // Adding the two radii reduces the test to the distance from a point to the core segment.
    float reach = radius + _worldRadius;
    return glm::dot(gap, gap) <= reach * reach;
}

} // namespace Engine
