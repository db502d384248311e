/*
 * Runs a skill as a coroutine loop: Execute starts Process, which waits the cooldown, calls the
 * derived class's Perform, waits the delay and begins again. The parts talk through the status and
 * a cancellation token. Stop cancels the token, the wait that sees it calls Finish, and its false
 * answer ends the loop. A use halts the owner, and Process lets it go again.
 */
#include "units/skills/SkillComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/Utils.h"
#include "units/effects/UnitSpeedController.h"
#include "units/enemies/EnemyUnit.h"
#include "world/TowerNode.h"
#include "world/collectors/TowerNodeCollector.h"

namespace Quillmoor {

void SkillComponent::Describe(Engine::Fields<SkillComponent>&) {}

void SkillComponent::Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) {
    _owner = owner;
    _hasOwner = true;
    _soundService = &soundService;
    _cooldown = skillData.Cooldown();
    _delayAfterUse = skillData.DelayAfterUse();
}

EnemyUnit* SkillComponent::SkillOwner() const {
    return _owner.Get();
}

// Answers false before Init, so a skill that was never given an owner can still run its waits.
// After Init, a destroyed owner and one that has left count the same.
bool SkillComponent::OwnerIsGone() const {
    if (!_hasOwner)
        return false;
    EnemyUnit* owner = _owner.Get();
    return !owner || owner->HasLeft();
}

void SkillComponent::SetOwnerSkillSpeed(float ratio) {
    if (EnemyUnit* owner = _owner.Get())
        if (UnitSpeedController* speed = owner->SpeedController())
            speed->UpdateSpeedSkillRation(ratio);
}

// Null registry entries and nodes without a tower are left out, so callers dereference the results
// without a check.
std::vector<TowerNode*> SkillComponent::TowerNodesInReach(float radius) const {
    std::vector<TowerNode*> nodes;
    const glm::vec3 position = GetTransform().Position();
    for (TowerNode* node : TowerNodeCollector::TowerNodes()) {
        if (!node)
            continue;
        if (Utils::IsTargetInRange(position, node->GetTransform().Position(), radius, false) &&
            node->CurrentTowerEntity())
            nodes.push_back(node);
    }
    return nodes;
}

Engine::Task<bool> SkillComponent::WaitTime(float waitTime) {
    const Engine::CancellationToken stop = _compositeDisposable.CancellationToken();
    // With waitTime 2 at game time 10 the wait runs from 10 to 12. It grows by frame deltas
    // instead of reading the clock again, so paused frames add nothing. A waitTime of 0 or less
    // returns true without waiting a frame.
    _cooldownStartTime = _cooldownCurrentTime = float(Engine::Time::GameTime());
    _cooldownEndTime = _cooldownStartTime + waitTime;
    bool ranOut = true;
    while (_cooldownCurrentTime < _cooldownEndTime) {
        co_await Engine::NextFrame();
        // A paused wait stands still and does not hear Stop, but it ends with its owner.
        if (_status == ESkillStatus::Paused) {
            if (OwnerIsGone()) {
                Finish(false);
                ranOut = false;
                break;
            }
            continue;
        }
        _cooldownCurrentTime += Engine::Time::DeltaTime();
        // Tested after the time is added, so a Stop seen on the very frame the time runs out still
        // answers false.
        if (stop.IsCancellationRequested() || OwnerIsGone()) {
            Finish(false);
            ranOut = false;
            break;
        }
    }
    _cooldownStartTime = _cooldownEndTime = _cooldownCurrentTime = 0;
    co_return ranOut;
}

Engine::Task<bool> SkillComponent::WaitCooldown() {
    _status = ESkillStatus::Cooldown;
    const bool ranOut = co_await WaitTime(_cooldown);
    if (ranOut)
        _status = ESkillStatus::IsReadyToPerform;
    co_return ranOut;
}

// Shares the Cooldown status with the real cooldown, but ends as Stopped either way; the next
// round of Process sets Cooldown again.
Engine::Task<bool> SkillComponent::WaitDelayAfterUse() {
    _status = ESkillStatus::Cooldown;
    const bool ranOut = co_await WaitTime(_delayAfterUse);
    _status = ESkillStatus::Stopped;
    co_return ranOut;
}

void SkillComponent::Finish(bool) {
    _status = ESkillStatus::Stopped;
}

void SkillComponent::Pause() {
    // Leans on the order of the enum's values. A second Pause must not get in, or it would save
    // Paused as the previous status and Unpause could no longer leave it.
    if (_status > ESkillStatus::Paused) {
        _previousStatus = _status;
        _status = ESkillStatus::Paused;
    }
}

void SkillComponent::Unpause() {
    if (_status == ESkillStatus::Paused)
        _status = _previousStatus;
}

void SkillComponent::Stop() {
    _compositeDisposable.Dispose();
}

void SkillComponent::BeginPerform(const SoundClip* skillSound) {
    _status = ESkillStatus::Running;
    SetOwnerSkillSpeed(0);
    OnSkillUse();
    if (skillSound && skillSound->Clip && _soundService)
        _soundService->PlaySound(*skillSound);
}

Engine::Task<Node::Status> SkillComponent::Execute() {
    Stop();
    Engine::Task<bool> loop = Process();
    // Watched here as well as in the waits, so Execute returns after a Stop even while a paused
    // wait keeps the loop from ending.
    const Engine::CancellationToken stop = _compositeDisposable.CancellationToken();
    while (!loop.IsDone() && !stop.IsCancellationRequested())
        co_await Engine::NextFrame();
    // A loop that failed fails the run, so that whoever started it logs the failure.
    if (loop.IsFaulted() && !loop.IsCanceled())
        loop.Result();
    co_return Node::Status::SUCCESS;
}

Engine::Task<bool> SkillComponent::Process() {
    while (true) {
        co_await Engine::NextFrame();
        if (!co_await WaitCooldown())
            co_return false;
        co_await Perform();
        // A Perform that was cut short has called Finish. The owner still stands at ratio 0, so it
        // is released before the loop ends.
        if (_status == ESkillStatus::Stopped) {
            SetOwnerSkillSpeed(1);
            co_return false;
        }
        const bool delayRanOut = co_await WaitDelayAfterUse();
        // Comes before the test, so the owner walks again whether the delay ran out or was
        // stopped.
        SetOwnerSkillSpeed(1);
        if (!delayRanOut)
            co_return false;
    }
}

} // namespace Quillmoor
