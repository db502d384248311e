#include "engine/animation/AnimationComponents.h"

// Built once the registry's field traits are in the engine.
#include "engine/animation/Animator.h"
#include "engine/scene/FieldsImpl.h"

namespace Engine {

void RegisterAnimationComponents() {
    ComponentRegistry::Instance().Register<Animator>("Animator");
}

} // namespace Engine
