#pragma once
// A boss that walks ever faster: every interval of game time its speed factor grows by one step, without a cap,
// for as long as it lives.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Quillmoor {

class UnitSpeedController;

class SpeedAccelerationComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpeedAccelerationComponent>& fields);

    void Init(float interval, float stepValue, UnitSpeedController* speedController);

    float Interval() const { return _interval; }
    float StepValue() const { return _stepValue; }
    float PassedTime() const { return _passedTime; }

protected:
    void Update() override;

private:
    float _interval = 0; // seconds of game time
    float _stepValue = 0;
    float _passedTime = 0;
    UnitSpeedController* _speedController = nullptr; // owned by the boss on the same object
};

} // namespace Quillmoor
