/*
 * Multiplies the speed factors together and pushes the result to the navigation agent. Each setter
 * stores its factor and recomputes at once, while stun and slow are read from the stun component
 * whenever its event fires. A timed boost runs as a coroutine on the owning component, so CleanUp
 * must end both the subscription and that coroutine before the controller goes away.
 */
#include "units/effects/UnitSpeedController.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "units/effects/StunComponent.h"

namespace Quillmoor {

UnitSpeedController::UnitSpeedController(Engine::NavAgent& agent, StunComponent& stunComponent, Engine::Component& mono,
                                         Engine::Animator* animator)
    : _agent(&agent), _stunComponent(stunComponent), _mono(&mono), _animator(animator),
      _defaultAgentSpeed(agent.Speed()) {
    _stunHandler = stunComponent.OnRatioChanged.AddOwned(&mono, [this] { UpdateAgentSpeed(); });
    _subscribed = true;
}

UnitSpeedController::~UnitSpeedController() {
    CleanUp();
}

void UnitSpeedController::CleanUp() {
    // The stun component may be gone before the controller, and a second call finds nothing left
    // to remove.
    if (_subscribed)
        if (StunComponent* stun = _stunComponent.Get())
            stun->OnRatioChanged.Remove(_stunHandler);
    _subscribed = false;
    // The boost routine writes to this controller when it resumes, so it must not outlive it.
    if (_speedRatioChangedRoutine)
        Engine::RoutineRunner::Stop(_speedRatioChangedRoutine);
    _speedRatioChangedRoutine = {};
}

float UnitSpeedController::StunRatio() const {
    return _stunComponent->StunRatio;
}

float UnitSpeedController::SlowRatio() const {
    return _stunComponent->SlowRatio;
}

float UnitSpeedController::AgentSpeed() const {
    return _agent->Speed();
}

void UnitSpeedController::UpdateDefaultSpeedRatio(float ratio) {
    _defaultSpeedRatio = ratio;
    UpdateAgentSpeed();
}

void UnitSpeedController::UpdateSpeedBoostRatio(float ratio) {
    _speedBoostRatio = ratio;
    UpdateAgentSpeed();
}

void UnitSpeedController::UpdateSpeedBoostRatio(float ratio, float time) {
    _speedBoostRatio = ratio;
    UpdateAgentSpeed();
    // Otherwise the earlier boost's timer would end the new boost too soon.
    if (_speedRatioChangedRoutine)
        Engine::RoutineRunner::Stop(_speedRatioChangedRoutine);
    _speedRatioChangedRoutine = _mono->StartCoroutine(BoostRoutine(time));
}

void UnitSpeedController::UpdateSpeedAccelerationRation(float ratio) {
    _speedAccelerationRatio = ratio;
    UpdateAgentSpeed();
}

void UnitSpeedController::UpdateSpeedSkillRation(float ratio) {
    _speedSkillRatio = ratio;
    UpdateAgentSpeed();
}

void UnitSpeedController::UpdateAgentSpeed() {
    const float stun = _stunComponent->StunRatio;
    const float slow = _stunComponent->SlowRatio;
    _agent->SetSpeed(_defaultAgentSpeed * _defaultSpeedRatio * stun * slow * _speedBoostRatio *
                     _speedAccelerationRatio * _speedSkillRatio);
    if (_animator)
        _animator->SetSpeed(_speedBoostRatio * (slow * stun));
}

Engine::Routine UnitSpeedController::BoostRoutine(float time) {
    co_await Engine::Seconds(time);
    _speedBoostRatio = 1;
    _speedRatioChangedRoutine = {};
    UpdateAgentSpeed();
}

} // namespace Quillmoor
