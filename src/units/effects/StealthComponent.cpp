/*
 * Shows a unit's stealth aura and hides it for a set time after exposure. DisableStealth hides it
 * and starts a countdown routine, which ends by calling EnableStealth. At most one countdown is
 * kept, since a new exposure stops the old one.
 */
#include "units/effects/StealthComponent.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"

namespace Quillmoor {

void StealthComponent::Describe(Engine::Fields<StealthComponent>& fields) {
    fields("_auraVfx", &StealthComponent::_auraVfx);
    fields("_resetTime", &StealthComponent::_resetTime);
}

void StealthComponent::Construct(float stealthResetTime) {
    _resetTime = stealthResetTime;
    EnableStealth();
}

void StealthComponent::EnableStealth() {
    ShowAura(true);
}

// Each call starts the wait over at the full _resetTime. A caller that repeats it every frame
// therefore keeps the unit exposed, and the aura returns only _resetTime after the last call.
void StealthComponent::DisableStealth() {
    ShowAura(false);
    if (_stealthActivationRoutine)
        StopCoroutine(_stealthActivationRoutine);
    _stealthActivationRoutine = {};
    _stealthActivationRoutine = StartCoroutine(StealthActivation(_resetTime));
}

void StealthComponent::OnDamageTaken() {
    if (!IsActive())
        DisableStealth();
}

Engine::Routine StealthComponent::StealthActivation(float remaining) {
    while (remaining > 0) {
        // Hidden again on each frame, so an aura switched on during the wait does not stay
        // visible. A remaining time of zero or less skips the loop and restores the aura without a
        // wait.
        ShowAura(false);
        remaining -= Engine::Time::DeltaTime();
        co_await Engine::NextFrame(); // a wait of one frame's length
    }
    _stealthActivationRoutine = {};
    EnableStealth();
}

void StealthComponent::ShowAura(bool shown) {
    if (Engine::SceneObject* aura = _auraVfx.Get())
        aura->SetActive(shown);
}

} // namespace Quillmoor
