#pragma once
// The hacker's masks and the order in which their skills play. Each mask carries one skill; the processor runs
// their cooldowns, queues the masks whose skills are ready and plays them one at a time: the boss halts, the ring
// of masks turns the mask to the front, it glows, its skill is used, the ring turns back and, after a pause, the
// boss walks on. Hits strip the masks off as the boss's health drops; a boss without masks walks faster.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/AttackDetails.h"
#include "infrastructure/helpers/CompositeDisposable.h"

#include <glm/vec3.hpp>

#include <deque>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class ColorChangeComponent;
class HealthComponent;
class SkillComponent;
class UnitSpeedController;

/// One mask: the skill it carries, its visible object under the ring, and its tint.
struct HackerBossMask {
    static void Describe(Engine::Fields<HackerBossMask>& fields);

    Engine::Ref<SkillComponent> SkillComponent;
    Engine::Ref<Engine::SceneObject> ObjTransform;
    Engine::Ref<Quillmoor::ColorChangeComponent> ColorChangeComponent;

    bool operator==(const HackerBossMask& other) const = default;
};

class HackerBossSkillsProcessor : public Engine::Component {
public:
    static void Describe(Engine::Fields<HackerBossSkillsProcessor>& fields);

    static constexpr int GlowEmission = 30; // the mask in use
    static constexpr int RestEmission = 1;

    void Init(UnitSpeedController& speedController, HealthComponent& healthComponent, float speedBoost,
              float maskRotationSpeed, float delayBetweenSkills, float colorChangeDuration);
    Engine::Task<void> Execute();
    void Stop();
    /// On each hit that does not kill: below half health at most one mask is left, below a quarter none.
    void TryToDestroyMask(AttackDetails attackDetails);

    const std::vector<HackerBossMask>& Masks() const { return _masks; }
    size_t QueuedMasks() const { return _readySkillsQueue.size(); }
    int DelayBetweenSkillsMilliseconds() const { return _delayBetweenSkills; }
    float MaskRotationSpeed() const { return _maskRotationSpeed; }
    Engine::SceneObject* MasksRoot() const { return _masksRoot.Get(); }

    /// Where a stripped mask was, in the world.
    Engine::Event<glm::vec3> MaskRemoved;

private:
    Engine::Task<void> Process();
    void PauseSkills(const std::vector<HackerBossMask>& masks);
    void UnpauseSkills(const std::vector<HackerBossMask>& masks);
    Engine::Task<void> PerformReadySkills();
    Engine::Task<void> PlayMask(HackerBossMask mask);
    void ColorMask(const HackerBossMask& mask, bool value, int emission);
    Engine::Task<void> RotateMask(HackerBossMask mask);
    void StopAllSkills();
    void RemoveMask();
    bool Stopped(const Engine::CancellationToken& token) const;

    Engine::Ref<Engine::SceneObject> _masksRoot;
    HackerBossMask _defaultMask;
    std::vector<HackerBossMask> _masks;
    float _maskRotationSpeed = 100; // degrees per fixed step's worth of time
    int _delayBetweenSkills = 1000; // milliseconds of real time
    std::deque<HackerBossMask> _readySkillsQueue;
    float _speedBoost = 1;
    UnitSpeedController* _speedController = nullptr; // owned by the boss on the same object
    Engine::Ref<HealthComponent> _healthComponent;
    CompositeDisposable _compositeDisposable;
};

} // namespace Quillmoor
