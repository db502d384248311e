#pragma once
// Authored route markers of a scene: each parent's children in order. Enemies find their roads themselves; the
// table is kept for scenes that lay routes out by hand.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <vector>

namespace Engine {
class Transform;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class Waypoints : public Engine::Component {
public:
    static void Describe(Engine::Fields<Waypoints>& fields);
    static const std::vector<std::vector<Engine::Transform*>>& Points() { return points; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _pathsParent;
    static inline std::vector<std::vector<Engine::Transform*>> points;
};

} // namespace Quillmoor
