/*
 * Runs the states of one tile, which recolour it through RoadVisual. The states are built once and
 * kept in a map by type; Enter exits the active one, makes the new one active and enters it, all
 * within the call. A state that switches during its Tick still carries on with the rest of that
 * Tick, so the last switch wins. Ticks come from the update hub between Init and CleanUp, while
 * RoadBehavior can enter a state from outside at other moments.
 */
#include "world/road/RoadStateMachine.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/Utils.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "world/collectors/UnitCollector.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadVisual.h"
#include "world/road/RoadVisualData.h"

namespace Quillmoor::Road {

RoadStateMachine::RoadStateMachine(RoadBehavior& road, IUpdateBehaviourService* updateBehaviourService,
                                   Engine::BoxCollider* pathfinderCollider)
    : _updateBehaviourService(updateBehaviourService) {
    // The states keep references to the tile and this visual, so both must outlive the machine.
    RoadVisual& visual = *road.GetRoadVisual();
    _states.emplace(typeid(IdleRoadState), std::make_unique<IdleRoadState>(*this, road, visual));
    _states.emplace(typeid(HighlightedRoadState), std::make_unique<HighlightedRoadState>(*this, road, visual));
    _states.emplace(typeid(BurningRoadState), std::make_unique<BurningRoadState>(*this, road, visual));
    _states.emplace(typeid(InactiveRoadState),
                    std::make_unique<InactiveRoadState>(*this, road, visual, pathfinderCollider));
    _states.emplace(typeid(EnemyStepRoadState), std::make_unique<EnemyStepRoadState>(*this, road, visual));
}

RoadStateMachine::~RoadStateMachine() {
    CleanUp();
}

void RoadStateMachine::Init() {
    // The flag keeps a second Init from subscribing twice. Without a hub the machine still obeys
    // Enter but gets no ticks from it.
    if (_updateBehaviourService && !_subscribed) {
        _updateBehaviourService->UpdateEvent.Add(this, &RoadStateMachine::Tick);
        _subscribed = true;
    }
}

void RoadStateMachine::Tick() {
    if (_activeState)
        _activeState->Tick();
}

// Repeating this does nothing more, which matters because ClearUp, OnDestroy and the destructor
// all lead here. The active state is dropped without its Exit, so a closed tile's collider stays
// off. It must not be called from within a state's Tick, as it destroys that state.
void RoadStateMachine::CleanUp() {
    if (_updateBehaviourService && _subscribed)
        _updateBehaviourService->UpdateEvent.Remove(this, &RoadStateMachine::Tick);
    _subscribed = false;
    _activeState = nullptr;
    _states.clear();
}

IExitableState* RoadStateMachine::Find(std::type_index type) const {
    auto it = _states.find(type);
    return it == _states.end() ? nullptr : it->second.get();
}

int EnemiesNear(glm::vec3 position) {
    int near = 0;
    const size_t count = UnitCollector::AliveEnemies().size();
    for (size_t i = 0; i < count; ++i)
        if (auto enemy = UnitCollector::EnemyPosition(i))
            if (Utils::IsTargetInRange(position, *enemy, ENEMY_STEP_RANGE, false))
                ++near;
    return near;
}

namespace {
float Now() {
    return float(Engine::Time::GameTime());
}
glm::vec3 PositionOf(RoadBehavior& road) {
    return road.GetTransform().Position();
}
} // namespace

void RoadState::InitState(RoadStateMachine&, RoadBehavior&) {
    throw std::logic_error("RoadState::InitState is not implemented");
}
void RoadState::Tick() {
    throw std::logic_error("RoadState::Tick is not implemented");
}
void RoadState::Exit() {
    throw std::logic_error("RoadState::Exit is not implemented");
}

// ---- idle ----

IdleRoadState::IdleRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual)
    : _machine(machine), _road(road), _visual(visual) {}

// Only the slab is reset here; the step and closed states give the border its colour back in their
// own Exit.
void IdleRoadState::Enter() {
    _visual.ChangeRoadColor(_visual.RoadBaseDefaultColor(), _visual.VisualData().HighlightTime());
}

// The order of the checks sets their rank, as each later Enter overrides the earlier ones. With
// two enemies near, the highlight on and a firewall set, the calls run step, step, highlighted,
// burning, and the tile ends this tick burning. BurningRoadState then moves it on to highlighted
// at its next tick.
void IdleRoadState::Tick() {
    const int near = EnemiesNear(PositionOf(_road));
    for (int i = 0; i < near; ++i)
        _machine.Enter<EnemyStepRoadState>();
    if (_road.RoadHighlighted())
        _machine.Enter<HighlightedRoadState>();
    if (_road.CurrentFirewallTower())
        _machine.Enter<BurningRoadState>();
}

// ---- lit under enemies' steps ----

EnemyStepRoadState::EnemyStepRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual)
    : _machine(machine), _road(road), _visual(visual) {}

void EnemyStepRoadState::Enter() {
    _visual.ChangeEmissionColor(_visual.VisualData().StepColor());
    _startTime = Now();
}

void EnemyStepRoadState::Tick() {
    if (Now() >= _startTime + _visual.VisualData().EnemyStepLightDuration())
        _machine.Enter<IdleRoadState>();
    if (EnemiesNear(PositionOf(_road)) > 0)
        _startTime = Now();
    if (_road.RoadHighlighted())
        _machine.Enter<HighlightedRoadState>();
}

void EnemyStepRoadState::Exit() {
    _visual.ChangeEmissionColor(_visual.RoadEmissionDefaultColor());
}

// ---- highlighted ----

HighlightedRoadState::HighlightedRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual)
    : _machine(machine), _road(road), _visual(visual) {}

void HighlightedRoadState::Enter() {
    _visual.ChangeRoadColor(_visual.VisualData().HighlightedColor(), _visual.VisualData().HighlightTime());
}

// Goes back to idle even while a firewall is set; idle's own tick then finds it and enters
// burning.
void HighlightedRoadState::Tick() {
    if (!_road.RoadHighlighted())
        _machine.Enter<IdleRoadState>();
}

// ---- burning ----

BurningRoadState::BurningRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual)
    : _machine(machine), _road(road), _visual(visual) {}

void BurningRoadState::Enter() {
    _visual.ChangeRoadColor(_visual.VisualData().BurningColor(), _visual.VisualData().HighlightTime());
}

// Burning has no timer: apart from a highlight, it lasts until RoadBehavior enters another state.
void BurningRoadState::DoChecks() {
    if (_road.RoadHighlighted())
        _machine.Enter<HighlightedRoadState>();
}

// ---- closed by a stage ----

InactiveRoadState::InactiveRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual,
                                     Engine::BoxCollider* pathfinderCollider)
    : _machine(machine), _road(road), _visual(visual), _pathfinderCollider(pathfinderCollider) {}

void InactiveRoadState::Enter(IRoadFirewall* firewall) {
    if (firewall)
        firewall->RoadSelfExit(_road);
    // The breathing loop writes to the same border material, so it is ended before the grey is
    // set.
    _visual.StopSequence();
    const RoadVisualData& data = _visual.VisualData();
    _visual.ChangeRoadColor(data.RoadBaseInactiveColor(), data.HighlightTime());
    _visual.ChangeEmissionColor(data.RoadEmissionInactiveColor());
    // With its box off, the tile no longer stops the rays of the enemies' road finding.
    if (_pathfinderCollider)
        _pathfinderCollider->SetEnabled(false);
}

void InactiveRoadState::Exit() {
    _visual.ChangeRoadColor(_visual.RoadBaseDefaultColor(), _visual.VisualData().HighlightTime());
    _visual.ChangeEmissionColor(_visual.RoadEmissionDefaultColor());
    if (_pathfinderCollider)
        _pathfinderCollider->SetEnabled(true);
}

} // namespace Quillmoor::Road
