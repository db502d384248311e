#pragma once
// Stun and slow on an enemy: two independent speed factors, each with its own timer and its own effect. Bosses
// shrug both off.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IAchievementsService;

class StunComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<StunComponent>& fields);

    void Init(bool isBoss, IAchievementsService* achievementsService);
    /// A percentage chance; a new stun lasts its full time from its own start.
    void Stun(float stunChance, float stunTime);
    /// Ignored while a slow runs.
    void Slow(float slowDuration, float slowAmount);
    /// Replaces a running slow.
    void SlowForce(float slowDuration, float slowAmount);

    float SlowRatio = 1;
    float StunRatio = 1; // 0 while stunned
    Engine::Event<> OnRatioChanged;

private:
    Engine::Routine StunRoutine(float stunTime);
    Engine::Routine SlowRoutine(float slowDuration, float slowAmount);

    Engine::AssetKey<Engine::Template> _slowParticles;
    Engine::AssetKey<Engine::Template> _stunParticles;
    glm::vec3 _stunParticlesOffset{0};
    IAchievementsService* _achievementsService = nullptr;
    Engine::RoutineRunner::Id _slowRoutine{};
    Engine::RoutineRunner::Id _stunRoutine{};
    Engine::Ref<Engine::SceneObject> _slowParticle;
    Engine::Ref<Engine::SceneObject> _stunParticle;
    bool _isBoss = false;
};

} // namespace Quillmoor
