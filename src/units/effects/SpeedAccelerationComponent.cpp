/*
 * Raises a unit's speed ratio by a fixed step whenever enough frame time has added up, then has
 * the speed controller apply it. Nothing happens before Init supplies the controller, or while the
 * interval or the step is zero.
 */
#include "units/effects/SpeedAccelerationComponent.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "units/effects/UnitSpeedController.h"

namespace Quillmoor {

void SpeedAccelerationComponent::Describe(Engine::Fields<SpeedAccelerationComponent>& fields) {
    fields("_interval", &SpeedAccelerationComponent::_interval);
    fields("_stepValue", &SpeedAccelerationComponent::_stepValue);
}

void SpeedAccelerationComponent::Init(float interval, float stepValue, UnitSpeedController* speedController) {
    _interval = interval;
    _stepValue = stepValue;
    _speedController = speedController;
}

void SpeedAccelerationComponent::Update() {
    if (!_speedController || _interval == 0 || _stepValue == 0)
        return;
    _passedTime += Engine::Time::DeltaTime();
    // At most one step is taken per frame. With an interval of 1 s and frames of 0.3 s, the step
    // comes at 1.2 s and counting restarts from 0.
    if (_passedTime > _interval) {
        _passedTime = 0; // the excess is dropped
        _speedController->_speedAccelerationRatio += _stepValue;
        _speedController->UpdateAgentSpeed();
    }
}

} // namespace Quillmoor
