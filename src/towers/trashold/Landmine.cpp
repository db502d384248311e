/*
 * Arms a thrown mine, looks for an enemy within reach and hands the blast to whoever threw it.
 * Construct starts the arming delay; CheckForEnemy does nothing until that has run out, then
 * explodes under the first match. A blast and a quiet removal both disarm the mine, leave an
 * effect and return it to the pool.
 */
#include "towers/trashold/Landmine.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Quillmoor {

void Landmine::Describe(Engine::Fields<Landmine>& fields) {
    fields("_explodeParticles", &Landmine::_explodeParticles);
    fields("_disableParticles", &Landmine::_disableParticles);
    fields("_explodeSound", &Landmine::_explodeSound);
}

void Landmine::Construct(Engine::LayerMask whatIsDamageable, ISoundService& soundService) {
    _whatIsDamageable = whatIsDamageable;
    _soundService = &soundService;
    // A mine may be constructed again after pooling, so an older Arming is stopped first; it could
    // otherwise arm the mine before its full second.
    _mineReady = false;
    StopAllCoroutines();
    StartCoroutine(Arming());
}

Engine::Routine Landmine::Arming() {
    co_await Engine::Seconds(MINE_PREPARE_TIME);
    _mineReady = true;
}

bool Landmine::CheckForEnemy() {
    if (!_mineReady)
        return false;
    const glm::vec3 at = GetTransform().Position();
    const glm::vec2 ground{at.x, at.z};
    for (EnemyUnit* enemy : UnitCollector::AliveEnemies()) {
        if (!enemy || enemy->Owner().IsBeingDestroyed())
            continue;
        if (!Engine::Layers::Contains(_whatIsDamageable, enemy->Owner().Layer()))
            continue;
        const glm::vec3 position = enemy->GetTransform().Position();
        // An enemy 0.6 off in x and 0.4 in z is about 0.72 away and sets it off; 0.6 and 0.5 give
        // 0.78 and do not.
        if (glm::distance(glm::vec2{position.x, position.z}, ground) <= MINE_DETECT_RANGE) {
            Explode(*enemy);
            // Leave the loop at once: the blast's damage can take units out of the registry being
            // walked.
            return true;
        }
    }
    return false;
}

void Landmine::Explode(EnemyUnit& enemy) {
    // Listeners run before the despawn because the thrower still reads the mine's position.
    OnMineExploded(this, &enemy);
    if (_soundService && _explodeSound.Clip)
        _soundService->PlaySound(_explodeSound);
    _mineReady = false;
    SpawnEffect(_explodeParticles);
    Engine::Pool::Despawn(&Owner());
}

void Landmine::Disable() {
    _mineReady = false;
    // A tween left running would go on moving a mine that is already pooled.
    _flight.Kill();
    SpawnEffect(_disableParticles);
    Engine::Pool::Despawn(&Owner());
}

void Landmine::SpawnEffect(const Engine::AssetKey<Engine::Template>& effect) {
    if (effect.Empty())
        return;
    Engine::SceneObject* spawned =
        Engine::Pool::Spawn(effect, Engine::Placement{nullptr, GetTransform().Position(), glm::quat(1, 0, 0, 0)});
    if (spawned)
        Engine::Pool::Despawn(spawned, EFFECT_LIFETIME);
}

} // namespace Quillmoor
