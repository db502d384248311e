#pragma once
// The small machine that colours one road tile: idle, lit under enemies' steps, highlighted while a road must be
// picked, burning under a firewall, or closed by a level stage. It ticks with the update hub every frame; every
// check of one tick runs on the state that was active when the tick began.

#include <glm/glm.hpp>

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {
class BoxCollider;
class Transform;
} // namespace Engine

namespace Quillmoor {

class IUpdateBehaviourService;
class IRoadFirewall;
class RoadBehavior;
class RoadVisual;

namespace Road {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
};

class IRoadState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

class RoadStateMachine {
public:
    RoadStateMachine(RoadBehavior& road, IUpdateBehaviourService* updateBehaviourService,
                     Engine::BoxCollider* pathfinderCollider);
    ~RoadStateMachine();

    void Init();
    void Tick();
    void CleanUp();

    template <class TState>
    void Enter() {
        if (auto* state = ChangeState<TState>())
            state->Enter();
    }
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        if (auto* state = ChangeState<TState>())
            state->Enter(payload);
    }

    IExitableState* ActiveState() const { return _activeState; }
    template <class TState>
    bool InState() const {
        return _activeState && _activeState == Find(typeid(TState));
    }

private:
    template <class TState>
    TState* ChangeState() {
        if (_activeState)
            _activeState->Exit();
        auto* state = static_cast<TState*>(Find(typeid(TState)));
        _activeState = state;
        return state;
    }
    IExitableState* Find(std::type_index type) const;

    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
    IExitableState* _activeState = nullptr;
    bool _subscribed = false;
};

/// A base for road states that was never filled in: every method says so.
class RoadState : public IExitableState {
public:
    virtual void InitState(RoadStateMachine& roadStateMachine, RoadBehavior& roadBehavior);
    void Tick() override;
    void Exit() override;
};

/// The distance within which an enemy lights the tile it walks on.
inline constexpr float ENEMY_STEP_RANGE = 1.15f;

class IdleRoadState : public IRoadState {
public:
    IdleRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual);
    void Enter() override;
    void Tick() override;
    void Exit() override {}
    void DoChecks() {}

private:
    RoadStateMachine& _machine;
    RoadBehavior& _road;
    RoadVisual& _visual;
};

class EnemyStepRoadState : public IRoadState {
public:
    EnemyStepRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual);
    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    RoadStateMachine& _machine;
    RoadBehavior& _road;
    RoadVisual& _visual;
    float _startTime = 0;
};

class HighlightedRoadState : public IRoadState {
public:
    HighlightedRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual);
    void Enter() override;
    void Tick() override;
    void Exit() override {}

private:
    RoadStateMachine& _machine;
    RoadBehavior& _road;
    RoadVisual& _visual;
};

class BurningRoadState : public IRoadState {
public:
    BurningRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual);
    void Enter() override;
    void Tick() override { DoChecks(); }
    void Exit() override {}
    void DoChecks();

private:
    RoadStateMachine& _machine;
    RoadBehavior& _road;
    RoadVisual& _visual;
};

class InactiveRoadState : public IPayloadedState<IRoadFirewall*> {
public:
    InactiveRoadState(RoadStateMachine& machine, RoadBehavior& road, RoadVisual& visual,
                      Engine::BoxCollider* pathfinderCollider);
    void Enter(IRoadFirewall* firewall) override;
    void Tick() override {}
    void Exit() override;

private:
    RoadStateMachine& _machine;
    RoadBehavior& _road;
    RoadVisual& _visual;
    Engine::BoxCollider* _pathfinderCollider;
};

/// How many alive enemies stand within ENEMY_STEP_RANGE of a point, border included.
int EnemiesNear(glm::vec3 position);

} // namespace Road
} // namespace Quillmoor
