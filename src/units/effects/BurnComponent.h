#pragma once
// Burning on an enemy: a quarter of the attack every 0.25 s for the burn's time, through the unit's own health and
// its defence against the attack's kind. A new burn replaces the running one; burns never stack.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/AttackDetails.h"

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IDamageable;

class IBurnable {
public:
    virtual ~IBurnable() = default;
    virtual void StartBurning(AttackDetails attackDetails, float burnTime) = 0;
};

class BurnComponent : public Engine::Component, public IBurnable {
public:
    static void Describe(Engine::Fields<BurnComponent>& fields);
    static constexpr float TickTime = 0.25f;  // seconds between ticks
    static constexpr float TickShare = 0.25f; // of the attack's amount per tick

    void StartBurning(AttackDetails attackDetails, float burnTime) override;
    bool IsBurning() const { return _burning != Engine::RoutineRunner::Id{}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Burn(AttackDetails attackDetails, float burnTime);
    void ReturnEffect();

    Engine::AssetKey<Engine::Template> _burnParticles;
    Engine::RoutineRunner::Id _burning{};
    IDamageable* _healthComponent = nullptr; // on the same object
    Engine::Ref<Engine::SceneObject> _burnParticle;
};

} // namespace Quillmoor
