/*
 * Keeps stun and slow as two multipliers and raises OnRatioChanged after each change. An effect
 * runs as one coroutine that spawns particles, writes its ratio, waits, then writes 1 back. The
 * stored routine id doubles as the sign that the effect is running, so whatever starts, replaces
 * or ends an effect must keep it in step. Init supplies the boss flag; until then the unit counts
 * as an ordinary enemy.
 */
#include "units/effects/StunComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/IAchievementsService.h"

namespace Quillmoor {

void StunComponent::Describe(Engine::Fields<StunComponent>& fields) {
    fields("_slowParticles", &StunComponent::_slowParticles);
    fields("_stunParticles", &StunComponent::_stunParticles);
    fields("_stunParticlesOffset", &StunComponent::_stunParticlesOffset);
}

void StunComponent::Init(bool isBoss, IAchievementsService* achievementsService) {
    _isBoss = isBoss;
    _achievementsService = achievementsService;
}

void StunComponent::Stun(float stunChance, float stunTime) {
    if (_isBoss)
        return;
    // The chance must be strictly above the roll: with a chance of 30, a roll of 29 stuns and a
    // roll of 30 does not.
    const int roll = Engine::Random::Game().Range(0, 100);
    if (!(stunChance > float(roll)))
        return;
    // Left running, the old routine would set the ratio back to 1 in the middle of the new stun.
    if (_stunRoutine)
        StopCoroutine(_stunRoutine);
    _stunRoutine = StartCoroutine(StunRoutine(stunTime));
    if (_achievementsService)
        _achievementsService->IncreaseAchievementProgress(AchievementID::NOBODY_MOVE);
}

void StunComponent::Slow(float slowDuration, float slowAmount) {
    if (_isBoss || _slowRoutine)
        return;
    _slowRoutine = StartCoroutine(SlowRoutine(slowDuration, slowAmount));
}

void StunComponent::SlowForce(float slowDuration, float slowAmount) {
    if (_isBoss)
        return;
    if (_slowRoutine)
        StopCoroutine(_slowRoutine);
    _slowRoutine = StartCoroutine(SlowRoutine(slowDuration, slowAmount));
}

Engine::Routine StunComponent::StunRoutine(float stunTime) {
    if (!_stunParticles.Empty()) {
        Engine::Transform& unit = GetTransform();
        _stunParticle =
            Engine::Pool::Spawn(_stunParticles, Engine::Placement{nullptr, unit.Position() + _stunParticlesOffset, {}});
        if (Engine::SceneObject* effect = _stunParticle.Get()) {
            effect->SetParent(&Owner(), true);
            Engine::Pool::Despawn(effect, stunTime);
        }
    }
    // The event carries no value, so the ratio has to be written before listeners come to read it.
    StunRatio = 0;
    OnRatioChanged();
    co_await Engine::Seconds(stunTime);
    StunRatio = 1;
    OnRatioChanged();
    _stunRoutine = {};
}

Engine::Routine StunComponent::SlowRoutine(float slowDuration, float slowAmount) {
    if (!_slowParticles.Empty()) {
        Engine::Transform& unit = GetTransform();
        _slowParticle =
            Engine::Pool::Spawn(_slowParticles, Engine::Placement{nullptr, unit.Position(), glm::quat(1, 0, 0, 0)});
        if (Engine::SceneObject* effect = _slowParticle.Get()) {
            effect->SetParent(&Owner(), true);
            Engine::Pool::Despawn(effect, slowDuration);
        }
    }
    SlowRatio = slowAmount;
    OnRatioChanged();
    co_await Engine::Seconds(slowDuration);
    SlowRatio = 1;
    OnRatioChanged();
    // Slow refuses to start while this id is set, so a slow that runs out must clear it.
    _slowRoutine = {};
}

} // namespace Quillmoor
