/*
 * Restores health in steps from a coroutine until the maximum is reached. Construct must come
 * first, as it finds the health component; until then UpdateHeal does nothing. _healRoutine is the
 * id of the running heal and is what keeps a second one from starting.
 */
#include "units/effects/HealComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "units/HealthComponent.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

void HealComponent::Describe(Engine::Fields<HealComponent>&) {}

void HealComponent::Construct(float healAmount) {
    _healAmount = healAmount;
    _healthComponent = Owner().GetComponent<HealthComponent>();
    if (!_healthComponent)
        throw std::logic_error(DebugName() + ": a heal needs the unit's health component");
}

void HealComponent::UpdateHeal() {
    if (_healRoutine && Engine::RoutineRunner::IsRunning(_healRoutine))
        return;
    _healRoutine = 0;
    if (!_healthComponent)
        return;
    const Engine::RoutineRunner::Id id = StartCoroutine(Heal());
    // A heal that is over by the time StartCoroutine returns, as at full health, must not leave
    // its id behind, or Healing() would stay true.
    if (Engine::RoutineRunner::IsRunning(id))
        _healRoutine = id;
}

Engine::Routine HealComponent::Heal() {
    while (_healthComponent->CurrentHealth() < _healthComponent->MaxHealth()) {
        // The step is a share of the maximum, not of what is missing. With a maximum of 200 and a
        // share of 0.1 it is 20, so health of 190 is capped at 200.
        const float step = _healthComponent->MaxHealth() * _healAmount;
        _healthComponent->SetCurrentHealth(
            std::min(_healthComponent->MaxHealth(), _healthComponent->CurrentHealth() + step));
        _healthComponent->Heal(step); // the full step, even where the maximum clipped it
        co_await Engine::Seconds(HEAL_DELAY);
    }
    _healRoutine = 0;
}

} // namespace Quillmoor
