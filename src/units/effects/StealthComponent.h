#pragma once
// A fake's stealth. A stealthed fake wears its aura and towers that honour stealth do not see it; once uncovered it
// drops the aura and hides again a few seconds after the last time something uncovered it.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class StealthComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<StealthComponent>& fields);

    /// The reset time, then stealthed.
    void Construct(float stealthResetTime);
    /// Shows the aura.
    void EnableStealth();
    /// Hides the aura and starts the full reset time again.
    void DisableStealth();
    /// A hit on an uncovered fake restarts its reset time; a stealthed fake stays stealthed.
    void OnDamageTaken();

    /// Stealthed: no reset timer runs.
    bool IsActive() const { return _stealthActivationRoutine == Engine::RoutineRunner::Id{}; }
    float ResetTime() const { return _resetTime; }
    void SetResetTime(float resetTime) { _resetTime = resetTime; }

private:
    Engine::Routine StealthActivation(float remaining);
    void ShowAura(bool shown);

    Engine::Ref<Engine::SceneObject> _auraVfx;
    float _resetTime = 3; // seconds of game time
    Engine::RoutineRunner::Id _stealthActivationRoutine{};
};

} // namespace Quillmoor
