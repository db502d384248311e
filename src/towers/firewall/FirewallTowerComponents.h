#pragma once
// The parts on a firewall tower's object: the thrower that lobs pooled fires from its spout onto road tiles, the
// animation that opens the tower before a run of throws and shuts it after, and the tint that blinks while the
// tower has a free place and a road within reach.

#include "towers/components/ColorChangeComponent.h"
#include "towers/components/DealDamageComponent.h"
#include "towers/components/TowerParts.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class Animator;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class Firewall;
class RoadBehavior;

class FirewallSpawnComponent : public DealDamageComponent {
public:
    static constexpr float JUMP_HEIGHT = 2.5f;

    static void Describe(Engine::Fields<FirewallSpawnComponent>& fields);

    void Init(float damageAmount, float critChance, Engine::LayerMask whatIsDamageable, int dataAbilityChance,
              float jumpDuration, Quillmoor::DamageType dataDamageType);
    /// Takes a fire from the pool at the spout and lobs it onto the tile; it catches when it lands.
    Firewall* CreateFirewallAndShoot(RoadBehavior* targetRoad);
    /// Every throw still in the air stops where it is.
    void CleanUp();

    size_t ThrowsInFlight() const { return _firewallShootTweens.size(); }
    float JumpDuration() const { return _firewallJumpDuration; }

protected:
    void OnDestroy() override { CleanUp(); }

private:
    struct Throw {
        Engine::Ref<Firewall> Fire;
        Engine::Tween Jump;
    };
    void Landed(Firewall* fire);

    Engine::Ref<Engine::SceneObject> _shootPosition;
    Engine::AssetKey<Engine::Template> _firewallPrefab;
    float _firewallJumpDuration = 0.5f; // seconds
    std::vector<Throw> _firewallShootTweens;
    int _dataAbilityChance = 0; // percent
    Engine::LayerMask _whatIsDamageable = 0;
    Quillmoor::DamageType _damageType = DamageType::Fire;
};

class FirewallAnimationComponent : public TowerAnimComponent {
public:
    static void Describe(Engine::Fields<FirewallAnimationComponent>& fields);
    static int Spawn();
    static int Close();

    /// Finds the tower's animator.
    void Init();
    void StartAnimation();
    void PlayCloseAnimation();
    /// The opening animation's event: the tower's run of throws begins.
    void StartFirewallShooting();

private:
    Engine::Animator* _anim = nullptr; // on the tower's own object
};

/// The tower's tint that can also pulse between its own colours and the dark ones.
class BlinkColorChangeComponent : public ColorChangeComponent {
public:
    static void Describe(Engine::Fields<BlinkColorChangeComponent>& fields);

    void StartBlinking();
    void StopBlinking();
    bool IsBlinking() const { return _blinkingRoutine != 0 && Engine::RoutineRunner::IsRunning(_blinkingRoutine); }
    float BlinkingDuration() const { return _blinkingDuration; }

    /// Ends the pulse and leaves the colours as they are (a virus has just greyed the tower).
    void EndBlinkingRoutine();

private:
    Engine::Routine Blinking();

    float _blinkingDuration = 0.7f; // one dark and one light phase
    Engine::RoutineRunner::Id _blinkingRoutine = 0;
};

} // namespace Quillmoor
