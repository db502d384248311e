#pragma once
// A boss's timed ability: it waits its cooldown, is used, and holds the boss still for a moment afterwards, again
// and again while the boss walks. The component keeps the timers and the status; each kind of skill only says
// what one use does. A boss either lets the skill run its own loop (Execute) or drives the waits and uses itself.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/helpers/CompositeDisposable.h"
#include "infrastructure/services/ISoundService.h"
#include "units/ai/BehaviourTree.h"

#include <vector>

namespace Quillmoor {

class EnemyUnit;
class SkillData;
class TowerNode;

enum class ESkillStatus { Stopped = 0, Paused = 1, Cooldown = 2, Running = 3, IsReadyToPerform = 4 };

class SkillComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<SkillComponent>& fields);

    /// Takes the owner, the sound service and the timing of the record; each kind then reads its own record kind
    /// and throws std::logic_error on a record of another kind.
    virtual void Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService);
    /// Runs the skill's own loop until Stop. A failure inside the loop fails this task, so that it is logged.
    virtual Engine::Task<Node::Status> Execute();
    virtual void Finish(bool success);
    /// The loop: cooldown, use, delay after use, and again; ends when a wait is stopped.
    virtual Engine::Task<bool> Process();
    /// One use.
    virtual Engine::Task<void> Perform() = 0;
    /// Ends the loop and any running wait of this skill at the wait's next frame.
    virtual void Stop();

    /// Freezes the running wait (from Cooldown, Running or IsReadyToPerform); a paused wait ignores Stop, but
    /// still ends when the owner is gone.
    void Pause();
    void Unpause();
    /// Each answers true when its time ran out, false when it was stopped.
    Engine::Task<bool> WaitCooldown();
    Engine::Task<bool> WaitDelayAfterUse();
    Engine::Task<bool> WaitTime(float waitTime);

    ESkillStatus Status() const { return _status; }
    ESkillStatus PreviousStatus() const { return _previousStatus; }
    float Cooldown() const { return _cooldown; }
    float DelayAfterUse() const { return _delayAfterUse; }
    EnemyUnit* SkillOwner() const;
    /// The wait that runs now, in seconds of game time; all 0 while none runs.
    float CooldownStartTime() const { return _cooldownStartTime; }
    float CooldownEndTime() const { return _cooldownEndTime; }
    float CooldownCurrentTime() const { return _cooldownCurrentTime; }

    Engine::Event<> OnSkillUse;

protected:
    /// The start every use shares: Running, the owner halted, OnSkillUse, and the skill's sound when it has one.
    void BeginPerform(const SoundClip* skillSound);
    /// The owner's skill speed ratio, while the owner is there.
    void SetOwnerSkillSpeed(float ratio);
    bool OwnerIsGone() const;
    void SetStatus(ESkillStatus status) { _status = status; }
    /// Nodes that hold a tower within the radius of the skill's position (straight distance), in registry order.
    std::vector<TowerNode*> TowerNodesInReach(float radius) const;

    float _cooldownStartTime = 0;
    float _cooldownEndTime = 0;
    float _cooldownCurrentTime = 0;
    float _cooldown = 0;
    float _delayAfterUse = 0;
    Engine::Ref<EnemyUnit> _owner;
    bool _hasOwner = false; // Init ran; a Ref that never held an owner must not read as a lost one
    CompositeDisposable _compositeDisposable;
    ISoundService* _soundService = nullptr; // services outlive every scene

private:
    ESkillStatus _status = ESkillStatus::Stopped;
    ESkillStatus _previousStatus = ESkillStatus::Stopped;
};

} // namespace Quillmoor
