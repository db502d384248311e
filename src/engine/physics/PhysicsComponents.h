#pragma once
// Registers the collider components, so that templates can name them.

namespace Engine {

/// BoxCollider, SphereCollider and CapsuleCollider.
void RegisterPhysicsComponents();

} // namespace Engine
