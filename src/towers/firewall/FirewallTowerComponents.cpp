/*
 * Turns a queued tile into a flying fire, links the tower to its animator and pulses its tint. The
 * thrower takes a fire from the pool, sets it up, starts its jump and has it light the tile on
 * landing; its list of running jumps lets a throw be stopped when the fire is reused, the tower is
 * sold or the component is destroyed. Animation control goes in a circle: the tower sets the
 * opening trigger, and the animation's event calls back to begin the throws.
 */
#include "towers/firewall/FirewallTowerComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "towers/firewall/Firewall.h"
#include "towers/firewall/FirewallTower.h"
#include "world/road/RoadBehavior.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Quillmoor {

// ---- the thrower ----

void FirewallSpawnComponent::Describe(Engine::Fields<FirewallSpawnComponent>& fields) {
    fields.Base<DealDamageComponent>();
    fields("_shootPosition", &FirewallSpawnComponent::_shootPosition);
    fields("_firewallPrefab", &FirewallSpawnComponent::_firewallPrefab);
}

void FirewallAnimationComponent::Describe(Engine::Fields<FirewallAnimationComponent>& fields) {
    fields.Base<TowerAnimComponent>();
    // The animation's event reaches the method by this string, so both have to be spelled alike,
    // or the queued throws would not start.
    fields.Action("StartFirewallShooting", &FirewallAnimationComponent::StartFirewallShooting);
}

void BlinkColorChangeComponent::Describe(Engine::Fields<BlinkColorChangeComponent>& fields) {
    fields.Base<ColorChangeComponent>();
    fields("_blinkingDuration", &BlinkColorChangeComponent::_blinkingDuration);
}

void FirewallSpawnComponent::Init(float damageAmount, float critChance, Engine::LayerMask whatIsDamageable,
                                  int dataAbilityChance, float jumpDuration, Quillmoor::DamageType dataDamageType) {
    _whatIsDamageable = whatIsDamageable;
    _damageType = dataDamageType;
    _dataAbilityChance = dataAbilityChance;
    _firewallJumpDuration = jumpDuration;
    // The fire takes its damage type apart from the attack.
    _attackDetails.DamageAmount = damageAmount;
    _attackDetails.CritChance = critChance;
    InitBaseStats(damageAmount);
    _firewallShootTweens.clear();
}

// The tile and the services are tested before the pool is touched, so a refused throw has no fire
// to give back. The fire returned is still in the air.
Firewall* FirewallSpawnComponent::CreateFirewallAndShoot(RoadBehavior* targetRoad) {
    if (!targetRoad || !_talentService || !_achievementsService)
        return nullptr;
    const glm::vec3 from = _shootPosition ? _shootPosition->GetTransform().Position() : GetTransform().Position();
    auto* fire =
        Engine::Pool::Spawn<Firewall>(_firewallPrefab, Engine::Placement{nullptr, from, glm::quat(1, 0, 0, 0)});
    if (!fire)
        return nullptr;
    // A fire back in the pool may be taken again while its old throw is still in the air: that throw must stop.
    for (Throw& running : _firewallShootTweens)
        if (running.Fire.Get() == fire)
            running.Jump.Kill();
    std::erase_if(_firewallShootTweens, [](const Throw& t) { return !t.Jump.IsActive(); });

    fire->InitFirewall(_whatIsDamageable, _attackDetails, *_talentService, _dataAbilityChance, _damageType,
                       *_achievementsService);
    // The callback may run after the thrower or the fire is gone, so it holds references that then
    // give null, not bare pointers.
    Engine::Ref<Firewall> landing = fire;
    Engine::Ref<FirewallSpawnComponent> self = this;
    // The landing point is read once, at the throw.
    Engine::Tween jump =
        Engine::Tween::Jump(Engine::Ref<Engine::SceneObject>(&fire->Owner()), targetRoad->GetTransform().Position(),
                            JUMP_HEIGHT, 1, _firewallJumpDuration)
            .OnComplete([self, landing] {
                if (FirewallSpawnComponent* thrower = self.Get())
                    thrower->Landed(landing.Get());
            });
    _firewallShootTweens.push_back(Throw{landing, jump});
    return fire;
}

void FirewallSpawnComponent::Landed(Firewall* fire) {
    if (fire)
        fire->IgniteRoad();
    // With a null fire this clears the records whose fires no longer exist.
    std::erase_if(_firewallShootTweens, [fire](const Throw& t) { return t.Fire.Get() == fire; });
}

// Runs on a sale and again on destruction; the second time the list is empty and nothing happens.
void FirewallSpawnComponent::CleanUp() {
    const std::vector<Throw> running = std::move(_firewallShootTweens);
    _firewallShootTweens.clear();
    for (const Throw& t : running) {
        Engine::Tween jump = t.Jump;
        jump.Kill();
    }
}

// ---- the opening and closing ----

int FirewallAnimationComponent::Spawn() {
    // Hashed on the first call only; the name has to match the trigger in the controller.
    static const int hash = Engine::Animator::StringToHash("Spawn");
    return hash;
}

int FirewallAnimationComponent::Close() {
    static const int hash = Engine::Animator::StringToHash("Close");
    return hash;
}

void FirewallAnimationComponent::Init() {
    _anim = Owner().GetComponent<Engine::Animator>();
}

void FirewallAnimationComponent::StartFirewallShooting() {
    // The tower itself may be switched off by a virus: its queued throws still fly.
    if (FirewallTower* tower = Owner().GetComponent<FirewallTower>())
        tower->StartFirewallShooting();
}

void FirewallAnimationComponent::StartAnimation() {
    if (_anim && _anim->HasController())
        _anim->SetTrigger(Spawn());
}

void FirewallAnimationComponent::PlayCloseAnimation() {
    if (_anim && _anim->HasController())
        _anim->SetTrigger(Close());
}

// ---- the blinking tint ----

void BlinkColorChangeComponent::StartBlinking() {
    // Ending the old pulse first keeps a single routine running, however often the tower asks for
    // blinking.
    StopBlinking();
    _blinkingRoutine = StartCoroutine(Blinking());
}

void BlinkColorChangeComponent::StopBlinking() {
    EndBlinkingRoutine();
    TweenColors(true);
}

void BlinkColorChangeComponent::EndBlinkingRoutine() {
    if (_blinkingRoutine != 0)
        StopCoroutine(_blinkingRoutine);
    _blinkingRoutine = 0;
}

// Has no end of its own and runs until it is stopped from outside. With 0.7 seconds the dark and
// the light phase get 0.35 seconds each.
Engine::Routine BlinkColorChangeComponent::Blinking() {
    while (true) {
        TweenColors(false);
        co_await Engine::Seconds(_blinkingDuration * 0.5f);
        TweenColors(true);
        co_await Engine::Seconds(_blinkingDuration * 0.5f);
    }
}

} // namespace Quillmoor
