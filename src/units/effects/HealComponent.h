#pragma once
// A defender's self-heal: after a hit it mends a share of its maximum health at once and again every second
// until it is whole. Only defenders whose template carries one heal.

#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Quillmoor {

class HealthComponent;

class HealComponent : public Engine::Component {
public:
    static constexpr float HEAL_DELAY = 1.0f; // seconds of game time between heal steps

    static void Describe(Engine::Fields<HealComponent>& fields);
    /// healAmount: the share of the maximum health mended per step, 0..1.
    void Construct(float healAmount);
    /// Starts healing unless a heal already runs.
    void UpdateHeal();
    bool Healing() const { return _healRoutine != 0; }
    float HealAmount() const { return _healAmount; }

private:
    Engine::Routine Heal();

    float _healAmount = 0;
    HealthComponent* _healthComponent = nullptr; // on the same object
    Engine::RoutineRunner::Id _healRoutine = 0;
};

} // namespace Quillmoor
