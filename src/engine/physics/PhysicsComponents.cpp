#include "engine/physics/PhysicsComponents.h"

// Built once the registry's field traits are in the engine.
#include "engine/physics/Collider.h"
#include "engine/scene/FieldsImpl.h"

namespace Engine {

void RegisterPhysicsComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
}

} // namespace Engine
