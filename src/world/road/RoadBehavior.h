#pragma once
// One road tile of the field: a raised slab with a glowing border and the box on which the enemies' road finding
// casts its rays. It owns its colours and its small state machine; firewalls ignite it, level stages close and
// open it, and the field highlights it while the player must pick a road.

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "world/road/IRoadFirewall.h"
#include "world/road/RoadStateMachine.h"
#include "world/road/RoadVisual.h"
#include "world/road/RoadVisualData.h"

#include <memory>

namespace Engine {
class BoxCollider;
}

namespace Quillmoor {

class IUpdateBehaviourService;

class RoadBehavior : public Engine::Component {
public:
    static void Describe(Engine::Fields<RoadBehavior>& fields);
    ~RoadBehavior() override;

    void Construct(IUpdateBehaviourService& updateBehaviourService);
    /// Makes the colours and the machine and enters the idle state; throws when the tile has no two materials.
    void Init();

    bool IsRoadActive() const;
    void HighlightRoad(bool active);
    void IgniteRoad(IRoadFirewall* firewall);
    void ExtinguishRoad();
    void ActivateRoad();
    void DeactivateRoad();
    void ClearUp();

    IRoadFirewall* CurrentFirewallTower() const { return _currentFirewallTower; }
    Road::RoadStateMachine* StateMachine() const { return _stateMachine.get(); }
    RoadVisual* GetRoadVisual() const { return _roadVisual.get(); }
    bool RoadHighlighted() const { return _roadHighlighted; }
    Engine::BoxCollider* PathfinderCollider() const;
    void SetPathfinderCollider(Engine::BoxCollider* collider) { _pathfinderCollider = collider; }

protected:
    void OnDestroy() override;

private:
    RoadVisualData _roadVisualData;
    Engine::Ref<Engine::BoxCollider> _pathfinderCollider;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
    IRoadFirewall* _currentFirewallTower = nullptr;
    std::unique_ptr<RoadVisual> _roadVisual;
    std::unique_ptr<Road::RoadStateMachine> _stateMachine;
    bool _roadHighlighted = false;
};

} // namespace Quillmoor
