/*
 * Fills the timing and scare records that a unit's action nodes read. Nodes stamp AttackStartTime
 * when they strike, and the cooldown is measured from that stamp.
 */
#include "units/ai/AiData.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "units/BasicUnit.h"

namespace Quillmoor {

AiData::AiData(BasicUnit& aiAgent) : owner(&aiAgent), agent(aiAgent.Agent()) {}

AttackData::AttackData(BasicUnit& aiAgent, float attackSpeed, Engine::Animator* animator)
    : AiData(aiAgent), AttackAnimHash(Engine::Animator::StringToHash(ATTACK_CLIP_NAME)), _animator(animator) {
    if (_animator && _animator->HasController())
        for (const auto& clip : _animator->Clips())
            if (clip.name == ATTACK_CLIP_NAME)
                _animClipTime = clip.length; // the last one so named
    // Speed is attacks per second: 2 gives a cooldown of 0.5 seconds, so a strike at 10 allows the
    // next after 10.5.
    AttackCooldownTime = 1 / attackSpeed;
}

bool AttackData::CanAttack() const {
    return float(Engine::Time::GameTime()) > AttackStartTime + AttackCooldownTime;
}

Engine::Routine AttackData::AttackDelayRoutine(float time) {
    CanAttacked = false;
    co_await Engine::Seconds(time);
    CanAttacked = true;
}

// A new scare restarts the clock, even in the middle of an earlier one.
void ScaryData::GetScared(float duration) {
    Duration = duration;
    IsScaried = true;
    TimePassed = 0;
}

} // namespace Quillmoor
