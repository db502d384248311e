#pragma once
// The contact that kills: after the stop the touched defender falls, and the owner hears of it (a boss shows its
// shock wave). A terminator moderator killed this way explodes as it would in a fight.

#include "engine/core/Event.h"
#include "units/collision/CollisionSystem.h"

namespace Quillmoor {

class CollisionDestroySystem : public CollisionSystem {
public:
    using CollisionSystem::CollisionSystem;

    Engine::Task<> UnitCollided(Engine::Ref<DefenderUnit> defenderUnit) override;

    /// After every contact, whether or not the defender was still there to kill.
    Engine::Event<> OnUnitKilled;
};

} // namespace Quillmoor
