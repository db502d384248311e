/*
 * Turns calls from firewalls, level stages and the field into state changes of one tile. Init
 * builds the colours and then the machine; before it, these calls at most update the tile's own
 * fields. The highlight flag and the burning firewall are kept here, and the states read them back
 * on their ticks.
 */
#include "world/road/RoadBehavior.h"

#include "engine/physics/Collider.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/services/IUpdateBehaviourService.h"

namespace Quillmoor {

void RoadBehavior::Describe(Engine::Fields<RoadBehavior>& fields) {
    fields("_roadVisualData", &RoadBehavior::_roadVisualData);
    fields("_pathfinderCollider", &RoadBehavior::_pathfinderCollider);
    fields.Inject(&RoadBehavior::Construct);
}

RoadBehavior::~RoadBehavior() = default;

Engine::BoxCollider* RoadBehavior::PathfinderCollider() const {
    return _pathfinderCollider.Get();
}

void RoadBehavior::Construct(IUpdateBehaviourService& updateBehaviourService) {
    _updateBehaviourService = &updateBehaviourService;
}

void RoadBehavior::Init() {
    // The colours come first, because the machine's constructor dereferences GetRoadVisual().
    _roadVisual = std::make_unique<RoadVisual>(*this, _roadVisualData, *this);
    _stateMachine = std::make_unique<Road::RoadStateMachine>(*this, _updateBehaviourService, _pathfinderCollider.Get());
    _stateMachine->Init();
    _stateMachine->Enter<Road::IdleRoadState>();
}

bool RoadBehavior::IsRoadActive() const {
    return !_stateMachine || !_stateMachine->InState<Road::InactiveRoadState>();
}

void RoadBehavior::HighlightRoad(bool active) {
    if (_stateMachine && _stateMachine->InState<Road::InactiveRoadState>())
        return;
    // Only the flag changes here; the open states act on it at a later tick.
    _roadHighlighted = active;
}

void RoadBehavior::IgniteRoad(IRoadFirewall* firewall) {
    _currentFirewallTower = firewall;
    if (_stateMachine)
        _stateMachine->Enter<Road::BurningRoadState>();
}

void RoadBehavior::ExtinguishRoad() {
    if (_stateMachine)
        _stateMachine->Enter<Road::IdleRoadState>();
    _currentFirewallTower = nullptr;
}

void RoadBehavior::ActivateRoad() {
    if (_stateMachine)
        _stateMachine->Enter<Road::IdleRoadState>();
}

void RoadBehavior::DeactivateRoad() {
    // The firewall travels as the payload so that it can let go of the tile. The field is cleared
    // only afterwards, or null would be passed.
    if (_stateMachine)
        _stateMachine->Enter<Road::InactiveRoadState, IRoadFirewall*>(_currentFirewallTower);
    _currentFirewallTower = nullptr;
}

void RoadBehavior::ClearUp() {
    if (_roadVisual)
        _roadVisual->ClearUp();
    if (_stateMachine)
        _stateMachine->CleanUp();
}

void RoadBehavior::OnDestroy() {
    // A tile that goes before the field does must not stay on the update hub.
    if (_stateMachine)
        _stateMachine->CleanUp();
}

} // namespace Quillmoor
