/*
 * Answers scene queries by testing each enabled collider in turn. Raycast and RaycastAll share
 * Cast, which normalises the direction, filters by trigger and layer and hands each hit to a
 * callback: one keeps the nearest, the other collects and sorts. OverlapSphere applies the same
 * filter in its own loop and returns colliders in list order.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {
bool Considered(const Collider* c, LayerMask mask, QueryTriggers triggers) {
    if (c->IsTrigger() && triggers == QueryTriggers::Ignore)
        return false;
    return c->IsActiveAndEnabled() && Layers::Contains(mask, c->Owner().Layer());
}

/// Calls found(collider, hit) for each collider the ray enters.
template <class F>
bool Cast(Ray ray, float maxDistance, LayerMask mask, QueryTriggers triggers, F&& found) {
    float length = glm::length(ray.direction);
    // Written as negated comparisons so that NaN is turned away as well as a zero direction or a
    // negative distance.
    if (!(length > 0) || !(maxDistance >= 0))
        return false;
    // Intersect needs a unit direction. This ray is a copy, so the caller's stays as it was, and
    // distances come out in world units whatever the length passed in.
    ray.direction /= length;
    for (Collider* c : Collider::Enabled()) {
        if (!Considered(c, mask, triggers))
            continue;
        ShapeHit hit;
        if (c->Intersect(ray, maxDistance, hit))
            found(c, hit);
    }
    return true;
}

RaycastHit MakeHit(const Ray& ray, Collider* c, const ShapeHit& hit) {
    RaycastHit out;
    out.collider = Ref<Collider>(c);
    out.distance = hit.distance;
    out.normal = hit.normal;
    // Normalised again because this is the caller's ray, not the copy that Cast scaled.
    out.point = ray.origin + glm::normalize(ray.direction) * hit.distance;
    return out;
}
} // namespace

SceneObject* RaycastHit::Object() const {
    Collider* c = collider.Get();
    return c ? &c->Owner() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    Collider* best = nullptr;
    ShapeHit bestHit;
    Cast(ray, maxDistance, mask, triggers, [&](Collider* c, const ShapeHit& hit) {
        // Of two equally near hits the first in the list wins, and that order can change when
        // colliders are disabled.
        if (!best || hit.distance < bestHit.distance) {
            best = c;
            bestHit = hit;
        }
    });
    if (!best)
        return std::nullopt;
    return MakeHit(ray, best, bestHit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    Cast(ray, maxDistance, mask, triggers,
         [&](Collider* c, const ShapeHit& hit) { hits.push_back(MakeHit(ray, c, hit)); });
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider*> found;
    for (Collider* c : Collider::Enabled())
        if (Considered(c, mask, triggers) && c->OverlapsSphere(center, radius))
            found.push_back(c);
    return found;
}

} // namespace Engine
