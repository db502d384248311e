#pragma once
// The update hub on the project-wide object: it turns its own frame, physics-step and after-frame callbacks into
// the hub's three events, for the whole run.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/services/IUpdateBehaviourService.h"

namespace Quillmoor {

class UpdateBehaviour : public Engine::Component, public IUpdateBehaviourService {
public:
    static void Describe(Engine::Fields<UpdateBehaviour>&) {}

protected:
    void Update() override { UpdateEvent(); }
    void FixedUpdate() override { FixedUpdateEvent(); }
    void LateUpdate() override { LateUpdateEvent(); }
};

} // namespace Quillmoor
