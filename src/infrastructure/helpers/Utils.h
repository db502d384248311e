#pragma once
// Geometry and picking that towers, units, roads and the level input share: what is under a tap, the nearest of
// a list, distances on the ground or in space, and range tests. The distance helpers run for every tower, unit
// and road tile each frame, so they allocate nothing.

#include "engine/physics/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace Engine {
class Camera;
class Collider;
} // namespace Engine

namespace Quillmoor {

class GradeStaticData;

class Utils {
public:
    static constexpr float PickDistance = 150; // units from the camera

    static void SetLevelCamera(Engine::Camera* camera);
    static Engine::Camera* LevelCamera();
    /// "Default", "UI", "Node", "Road" and "Background Quad", read once from the layer table.
    static Engine::LayerMask RaycastLayermask();

    /// The mouse, or else the first finger on the screen, is over the interface.
    static bool IsOverUIElement();

    /// The T on the object that a tap at this screen position hits first; none over the interface, past the
    /// pick distance or without a level camera. Trigger colliders are not picked.
    template <class T>
    static T* CheckRaycastHit(glm::vec3 hitPosition) {
        Engine::SceneObject* hit = PickObject(hitPosition);
        return hit ? hit->GetComponent<T>() : nullptr;
    }

    /// The object of the nearest collider; the first of equals wins.
    static Engine::SceneObject* FindClosestObject(std::span<Engine::Collider* const> colliders,
                                                  const Engine::Transform& transform);
    /// The nearest element that is not null and not excluded; the first of equals wins.
    template <class T>
    static T* FindClosestObject(std::span<T* const> objects, const Engine::Transform& transform,
                                const std::vector<T*>* objectsToExclude = nullptr) {
        T* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        glm::vec3 origin = transform.Position();
        for (T* element : objects) {
            if (!element || (objectsToExclude && std::find(objectsToExclude->begin(), objectsToExclude->end(),
                                                           element) != objectsToExclude->end()))
                continue;
            float distance = DistanceToTarget(origin, element->GetTransform().Position());
            if (distance < bestDistance) {
                bestDistance = distance;
                best = element;
            }
        }
        return best;
    }

    /// Bit `layer` (taken modulo 32) of the mask, read as a signed number: layer 31 never counts.
    static bool IsLayerMaskHasLayer(Engine::LayerMask mask, int layer) {
        return int32_t(mask & (1u << (unsigned(layer) % 32u))) > 0;
    }
    static float DistanceToTarget(glm::vec3 origin, glm::vec3 target) {
        glm::vec3 d = target - origin;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    /// On the ground plane: height is ignored.
    static float HorizontalDistanceToTarget(glm::vec3 origin, glm::vec3 target) {
        float dx = target.x - origin.x, dz = target.z - origin.z;
        return std::sqrt(dx * dx + dz * dz);
    }
    /// The border counts as inside.
    static bool IsTargetInRange(glm::vec3 origin, glm::vec3 target, float range, bool horizontalOnly) {
        return range >=
               (horizontalOnly ? HorizontalDistanceToTarget(origin, target) : DistanceToTarget(origin, target));
    }

    /// The refund of a tower of this grade: before the level's first wave the full price paid along the grade
    /// path (grade 4 is reached from grade 2), afterwards the grade's sell cost. No grades: 0.
    static float GetSellCost(std::span<const GradeStaticData> gradesStaticData, int gradeIndex, bool firstWaveStarted);

private:
    static Engine::SceneObject* PickObject(glm::vec3 screenPosition);
    /// The level camera's ray through a screen point; false without a camera.
    static bool ScreenRay(glm::vec3 screenPosition, glm::vec3& origin, glm::vec3& direction);
};

} // namespace Quillmoor
