#include "world/TowerNode.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldsImpl.h"

namespace Quillmoor {

void NodeAnimationSystem::Describe(Engine::Fields<NodeAnimationSystem>& fields) {
    fields("_meshTransform", &NodeAnimationSystem::_meshTransform);
    fields("_renderer", &NodeAnimationSystem::_renderer);
    fields("_defaultCollider", &NodeAnimationSystem::_defaultCollider);
    fields("_expandedCollider", &NodeAnimationSystem::_expandedCollider);
    fields("_activatedNodeColor", &NodeAnimationSystem::_activatedNodeColor);
    fields("_colorChangeTime", &NodeAnimationSystem::_colorChangeTime);
    fields("_movementTime", &NodeAnimationSystem::_movementTime);
    fields("_movementAmount", &NodeAnimationSystem::_movementAmount);
}

void TowerNode::Describe(Engine::Fields<TowerNode>& fields) {
    fields("_index", &TowerNode::_index);
    fields("_animationSystem", &TowerNode::_animationSystem);
    fields("_buildParticlesOffset", &TowerNode::_buildParticlesOffset);
}

} // namespace Quillmoor

namespace Quillmoor {

void TowerNode::Start() {
    _cachedTransform = &GetTransform();
    _canBeInteracted = true;
}

} // namespace Quillmoor
