#pragma once
// A mine of the landmine threshold tower. It lies on the road, arms itself a second after it lands and goes off
// under the first enemy that steps within reach of it on the ground plane, whatever that enemy's height or
// stealth. Mines are pooled: the tower that threw one is told of the blast and deals the damage.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "infrastructure/services/ISoundService.h"

namespace Quillmoor {

class EnemyUnit;

class Landmine : public Engine::Component {
public:
    static constexpr float MINE_DETECT_RANGE = 0.75f; // on the ground plane, x and z only
    static constexpr float MINE_PREPARE_TIME = 1.0f;  // seconds from the throw until it is armed
    static constexpr float EFFECT_LIFETIME = 1.2f;    // seconds before a blast or fizzle effect goes back

    static void Describe(Engine::Fields<Landmine>& fields);

    /// Disarms the mine and arms it again MINE_PREPARE_TIME later.
    void Construct(Engine::LayerMask whatIsDamageable, ISoundService& soundService);
    /// Goes off under the first enemy in reach; true when it did.
    bool CheckForEnemy();
    /// Back to the pool without a blast (the tower was sold), stopping its flight if it is still in the air.
    void Disable();
    /// The throw that carries it to the road.
    void SetFlight(Engine::Tween flight) { _flight = flight; }

    bool MineReady() const { return _mineReady; }

    /// The mine and the enemy that set it off.
    Engine::Event<Landmine*, EnemyUnit*> OnMineExploded;

private:
    Engine::Routine Arming();
    void Explode(EnemyUnit& enemy);
    void SpawnEffect(const Engine::AssetKey<Engine::Template>& effect);

    Engine::AssetKey<Engine::Template> _explodeParticles;
    Engine::AssetKey<Engine::Template> _disableParticles;
    SoundClip _explodeSound;
    Engine::LayerMask _whatIsDamageable = 0;
    bool _mineReady = false;
    Engine::Tween _flight;
    ISoundService* _soundService = nullptr; // services outlive every scene
};

} // namespace Quillmoor
