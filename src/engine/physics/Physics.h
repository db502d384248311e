#pragma once
// Questions about the colliders of the scene: what a ray meets first, everything it meets, and what lies within
// a sphere. A ray never hits a collider that it starts inside, one that is disabled, or one on an inactive object.

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

#include <limits>
#include <optional>
#include <vector>

namespace Engine {

class SceneObject;

enum class QueryTriggers { Ignore, Hit };

struct RaycastHit {
    Ref<Collider> collider;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    SceneObject* Object() const;
};

class Physics {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// The closest hit within maxDistance on the layers of mask; nothing for a ray without a direction.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                                             LayerMask mask = Layers::Everything,
                                             QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider the ray enters, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited,
                                              LayerMask mask = Layers::Everything,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider that touches or lies within the sphere (the border counts).
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask = Layers::Everything,
                                                QueryTriggers triggers = QueryTriggers::Ignore);
};

} // namespace Engine
