/*
 * Deals repeated damage to a unit through a coroutine while a pooled effect is attached to it.
 * StartBurning stops a running burn and starts a fresh one, and _burning holds the id of the
 * current routine. The effect goes back to the pool through ReturnEffect on expiry, replacement or
 * destruction during play.
 */
#include "units/effects/BurnComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/HealthComponent.h"
#include "world/Stats.h"

namespace Quillmoor {

void BurnComponent::Describe(Engine::Fields<BurnComponent>& fields) {
    fields("_burnParticles", &BurnComponent::_burnParticles);
}

void BurnComponent::Awake() {
    _healthComponent = Owner().GetComponent<HealthComponent>();
}

void BurnComponent::StartBurning(AttackDetails attackDetails, float burnTime) {
    if (_burning) {
        StopCoroutine(_burning);
        _burning = {};
        // A stopped routine never reaches its own clean-up, so its effect is returned here before
        // the new burn overwrites the reference.
        ReturnEffect();
    }
    _burning = StartCoroutine(Burn(attackDetails, burnTime));
}

Engine::Routine BurnComponent::Burn(AttackDetails attackDetails, float burnTime) {
    if (!_burnParticles.Empty()) {
        _burnParticle = Engine::Pool::Spawn(
            _burnParticles, Engine::Placement{nullptr, GetTransform().Position(), glm::quat(1, 0, 0, 0)});
        if (Engine::SceneObject* effect = _burnParticle.Get())
            effect->SetParent(&Owner(), true);
    }
    attackDetails.DamageAmount *= TickShare;
    // The first tick lands before any wait. A burnTime of 1 gives four ticks, at 0, 0.25, 0.5 and
    // 0.75 s, which add up to the full attack amount; 2 gives eight and twice the amount. Even a
    // burnTime of 0 gives one tick.
    float remaining = burnTime - TickTime;
    while (true) {
        _healthComponent->TakeDamage(attackDetails);
        co_await Engine::Seconds(TickTime);
        if (remaining > 0) {
            remaining -= TickTime;
            continue;
        }
        break;
    }
    ReturnEffect();
    _burning = {};
}

void BurnComponent::ReturnEffect() {
    if (Engine::SceneObject* effect = _burnParticle.Get()) {
        effect->SetParent(nullptr, true); // so that it outlives the unit it burned on
        Engine::Pool::Despawn(effect);
    }
    // Cleared so that a second call cannot return an object the pool may have handed out again.
    _burnParticle = nullptr;
}

void BurnComponent::OnDestroy() {
    // After the level has ended the pool is being cleared with it.
    if (_burning && Stats::IsInGameLoop())
        ReturnEffect();
}

} // namespace Quillmoor
