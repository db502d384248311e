#pragma once
// An enemy's walking speed as the product of independent factors, each owned by one cause: the kind's own walk,
// stun and slow, the wind, a boss's acceleration and the boss skills. The product goes to the navigation agent
// whenever a factor changes; the animation keeps pace with stun, slow and wind only.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Animator;
class Component;
class NavAgent;
} // namespace Engine

namespace Quillmoor {

class StunComponent;

class UnitSpeedController {
public:
    /// The agent's present speed becomes the default that the factors scale.
    UnitSpeedController(Engine::NavAgent& agent, StunComponent& stunComponent, Engine::Component& mono,
                        Engine::Animator* animator);
    ~UnitSpeedController();
    UnitSpeedController(const UnitSpeedController&) = delete;
    UnitSpeedController& operator=(const UnitSpeedController&) = delete;

    void UpdateDefaultSpeedRatio(float ratio);
    void UpdateSpeedBoostRatio(float ratio);
    /// For that many seconds of game time; a second boost replaces the first and restarts the time.
    void UpdateSpeedBoostRatio(float ratio, float time);
    void UpdateSpeedAccelerationRation(float ratio);
    void UpdateSpeedSkillRation(float ratio);
    /// Stops hearing the stun component.
    void CleanUp();
    void UpdateAgentSpeed();

    float DefaultSpeedRatio() const { return _defaultSpeedRatio; }
    float SpeedBoostRatio() const { return _speedBoostRatio; }
    float SpeedAccelerationRation() const { return _speedAccelerationRatio; }
    float SpeedSkillRation() const { return _speedSkillRatio; }
    float StunRatio() const;
    float SlowRatio() const;
    float AgentSpeed() const;

    float _speedAccelerationRatio = 1; // a boss's acceleration adds to it directly

private:
    Engine::Routine BoostRoutine(float time);

    Engine::NavAgent* _agent; // all three on the enemy that owns the controller
    Engine::Ref<StunComponent> _stunComponent;
    Engine::Component* _mono;
    Engine::Animator* _animator;
    float _defaultAgentSpeed;
    Engine::RoutineRunner::Id _speedRatioChangedRoutine{};
    float _defaultSpeedRatio = 1;
    float _speedBoostRatio = 1;
    float _speedSkillRatio = 1;
    Engine::HandlerId _stunHandler{};
    bool _subscribed = false;
};

} // namespace Quillmoor
