/*
 * Plays the masks' skills one at a time and drops masks as health falls. Execute runs the Process
 * loop, which puts stopped skills on cooldown, queues the ready ones and plays the queue: the
 * other skills pause, the boss halts, the ring turns the mask to the front, the skill is used and
 * the ring turns back. Independently of the loop, TryToDestroyMask answers damage and may shorten
 * the mask list that the loop reads. Init comes before Execute, as it supplies the speed control,
 * health and timings.
 */
#include "units/bosses/HackerBossSkillsProcessor.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "towers/components/ColorChangeComponent.h"
#include "units/HealthComponent.h"
#include "units/effects/UnitSpeedController.h"
#include "units/skills/SkillComponent.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quillmoor {

namespace {
constexpr float HalfHealth = 50;    // percent: below it the boss keeps one mask at most
constexpr float QuarterHealth = 25; // percent: below it the boss keeps none

glm::vec3 DirectionOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    // A vector of almost no length gives zero, since dividing by it would produce huge or NaN
    // components.
    return length > 1e-5f ? v / length : glm::vec3(0);
}

float AngleDegrees(glm::vec3 a, glm::vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // RotateMask reads this 0 as already facing, so a mask that sits on the root's centre does not
    // keep it turning.
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp. For (1,
    // 0, 0) and (0, 0, 2) it is 0 / 2 = 0, which gives 90 degrees.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}
} // namespace

void HackerBossMask::Describe(Engine::Fields<HackerBossMask>& fields) {
    fields("SkillComponent", &HackerBossMask::SkillComponent);
    fields("ObjTransform", &HackerBossMask::ObjTransform);
    fields("ColorChangeComponent", &HackerBossMask::ColorChangeComponent);
}

void HackerBossSkillsProcessor::Describe(Engine::Fields<HackerBossSkillsProcessor>& fields) {
    fields("_masksRoot", &HackerBossSkillsProcessor::_masksRoot);
    fields("_defaultMask", &HackerBossSkillsProcessor::_defaultMask);
    fields("_masks", &HackerBossSkillsProcessor::_masks);
    fields("_maskRotationSpeed", &HackerBossSkillsProcessor::_maskRotationSpeed);
    fields("_delayBetweenSkills", &HackerBossSkillsProcessor::_delayBetweenSkills);
}

void HackerBossSkillsProcessor::Init(UnitSpeedController& speedController, HealthComponent& healthComponent,
                                     float speedBoost, float maskRotationSpeed, float delayBetweenSkills,
                                     float colorChangeDuration) {
    _speedController = &speedController;
    _healthComponent = healthComponent;
    _speedBoost = speedBoost;
    _maskRotationSpeed = maskRotationSpeed;
    // Whole seconds only: 1.5 s in the record is a pause of 1000 ms.
    _delayBetweenSkills = int(delayBetweenSkills) * 1000;
    for (const HackerBossMask& mask : _masks)
        if (ColorChangeComponent* tint = mask.ColorChangeComponent.Get())
            tint->SetColorChangeDuration(colorChangeDuration);
}

Engine::Task<void> HackerBossSkillsProcessor::Execute() {
    // Clears what an earlier run left behind. The token below is taken afterwards, since one taken
    // before would already be cancelled.
    Stop();
    Engine::Task<void> loop = Process();
    const Engine::CancellationToken stop = _compositeDisposable.CancellationToken();
    // Polls instead of awaiting the loop, so a stop ends this task by the next frame even if the
    // loop is deep inside a turn or a skill.
    while (!loop.IsDone() && !stop.IsCancellationRequested())
        co_await Engine::NextFrame();
    if (loop.IsFaulted() && !loop.IsCanceled())
        loop.Result(); // the failure fails this task, and whoever started it logs it
}

bool HackerBossSkillsProcessor::Stopped(const Engine::CancellationToken& token) const {
    return token.IsCancellationRequested();
}

Engine::Task<void> HackerBossSkillsProcessor::Process() {
    while (true) {
        co_await Engine::NextFrame();
        const Engine::CancellationToken stop = _compositeDisposable.CancellationToken();
        if (Stopped(stop))
            co_return;
        // Only stopped skills are started, so a cooldown already under way is not restarted. The
        // waits are not awaited and run side by side.
        for (const HackerBossMask& mask : _masks)
            if (SkillComponent* skill = mask.SkillComponent.Get(); skill && skill->Status() == ESkillStatus::Stopped)
                TasksExtensions::HandleExceptions(skill->WaitCooldown());
        for (const HackerBossMask& mask : _masks) {
            SkillComponent* skill = mask.SkillComponent.Get();
            // The search keeps a mask from standing in the queue twice.
            if (skill && skill->Status() == ESkillStatus::IsReadyToPerform &&
                std::find(_readySkillsQueue.begin(), _readySkillsQueue.end(), mask) == _readySkillsQueue.end())
                _readySkillsQueue.push_back(mask);
        }
        co_await PerformReadySkills();
        // Playing the queue can take many frames. This second check keeps a stopped processor from
        // writing the boss's speed.
        if (Stopped(stop))
            co_return;
        if (_speedController) {
            // Undoes the 0 that PlayMask set. Once the last mask is gone the boost replaces the 1
            // at once: with a boost of 1.5 the boss walks at 1 while it has masks and at 1.5
            // without them.
            _speedController->UpdateSpeedSkillRation(1);
            if (_masks.empty())
                _speedController->UpdateSpeedSkillRation(_speedBoost);
        }
    }
}

void HackerBossSkillsProcessor::PauseSkills(const std::vector<HackerBossMask>& masks) {
    for (const HackerBossMask& mask : masks)
        if (SkillComponent* skill = mask.SkillComponent.Get())
            skill->Pause();
}

void HackerBossSkillsProcessor::UnpauseSkills(const std::vector<HackerBossMask>& masks) {
    for (const HackerBossMask& mask : masks)
        if (SkillComponent* skill = mask.SkillComponent.Get())
            skill->Unpause();
}

Engine::Task<void> HackerBossSkillsProcessor::PerformReadySkills() {
    while (!_readySkillsQueue.empty()) {
        // Copied and popped before the first wait, because StopAllSkills may clear the queue while
        // this coroutine is suspended, and a reference would then dangle.
        const HackerBossMask mask = _readySkillsQueue.front();
        _readySkillsQueue.pop_front();
        // A snapshot, so exactly the masks paused here are released at the end, even if one leaves
        // _masks in between.
        std::vector<HackerBossMask> others;
        for (const HackerBossMask& other : _masks)
            if (!(other.SkillComponent == mask.SkillComponent))
                others.push_back(other);
        PauseSkills(others);
        co_await Engine::NextFrame();
        // A failure while the mask turns, is used or waits is logged; the mask is still put back.
        bool bossGone = false;
        try {
            co_await PlayMask(mask);
        } catch (const Engine::OperationCanceled&) {
            // Caught ahead of other exceptions, so a cancellation is not logged as a failure. It
            // also skips the turn back and the pause.
            bossGone = true;
        } catch (const std::exception& error) {
            Engine::Log::Error("{}: a mask's skill failed: {}", DebugName(), error.what());
        }
        if (bossGone)
            co_return;
        ColorMask(mask, true, RestEmission);
        // Turning the default mask to the front brings the ring back to its resting position.
        co_await RotateMask(_defaultMask);
        // The delay is held in milliseconds, so 2000 becomes 2.0 seconds. The other skills stay
        // paused until it is over.
        co_await Engine::RealSeconds(_delayBetweenSkills / 1000.0);
        UnpauseSkills(others);
    }
}

// Takes the mask by value: the coroutine outlives many frames, and a reference into a list could
// go stale while it waits.
Engine::Task<void> HackerBossSkillsProcessor::PlayMask(HackerBossMask mask) {
    // The boss stands still from here until Process sets the speed again, which happens only when
    // the whole queue is played, not after each mask.
    if (_speedController)
        _speedController->UpdateSpeedSkillRation(0);
    co_await RotateMask(mask);
    ColorMask(mask, false, GlowEmission);
    if (SkillComponent* skill = mask.SkillComponent.Get()) {
        co_await skill->Perform();
        co_await skill->WaitDelayAfterUse();
    }
}

void HackerBossSkillsProcessor::ColorMask(const HackerBossMask& mask, bool value, int emission) {
    ColorChangeComponent* tint = mask.ColorChangeComponent.Get();
    if (!tint)
        return;
    tint->SetEmission(float(emission));
    tint->ChangeActiveState(value);
}

Engine::Task<void> HackerBossSkillsProcessor::RotateMask(HackerBossMask mask) {
    Engine::SceneObject* root = _masksRoot.Get();
    if (!root || !mask.ObjTransform)
        co_return;
    auto direction = [&] {
        return DirectionOrZero(mask.ObjTransform->GetTransform().Position() - root->GetTransform().Position());
    };
    // Picks the shorter way round: a mask on the boss's right turns by negative yaw, otherwise by
    // positive. It is chosen once, so the ring cannot switch direction midway.
    const float sign = glm::dot(direction(), GetTransform().Right()) > 0 ? -1.0f : 1.0f;
    while (true) {
        const float angle = AngleDegrees(direction(), GetTransform().Forward());
        // Degrees per pass. A speed of 90 with a fixed step of 0.02 at normal time scale gives
        // 1.8, so a mask 45 degrees off has 45 / 1.8 = 25 steps to go, and the turn ends within
        // one step of the front. At time scale 0 the division gives infinity or NaN, neither of
        // which is <= 1, so the ring waits without turning.
        const float step = _maskRotationSpeed * Engine::Time::FixedDeltaTime * Engine::Time::TimeScale();
        if (angle / step <= 1)
            co_return;
        Engine::Transform& rootTransform = root->GetTransform();
        rootTransform.SetLocalRotation(rootTransform.LocalRotation() *
                                       Engine::Transform::FromEuler({0, step * sign, 0}));
        co_await Engine::NextFrame();
        // The ring or the mask may have been destroyed during the frame, so both are tested again
        // before root and the lambda use them.
        if (!_masksRoot || !mask.ObjTransform)
            co_return;
    }
}

// Runs at each hit and drops one mask at most. With 480 of 1000 health (48 percent) two masks
// become one, and that one stays until health is below 25 percent. At exactly 50 percent nothing
// happens.
void HackerBossSkillsProcessor::TryToDestroyMask(AttackDetails) {
    HealthComponent* health = _healthComponent.Get();
    if (!health || health->MaxHealth() <= 0)
        return;
    const float percent = health->CurrentHealth() * 100 / health->MaxHealth();
    if (percent < QuarterHealth || (percent < HalfHealth && _masks.size() > 1))
        RemoveMask();
}

void HackerBossSkillsProcessor::RemoveMask() {
    if (_masks.empty())
        return;
    // A copy, because the erase below destroys the element. Masks go from the front, so their
    // order in the list is the order of loss.
    const HackerBossMask mask = _masks.front();
    // Falls back to the boss's own place when the mask has no object.
    glm::vec3 position = GetTransform().Position();
    if (Engine::SceneObject* object = mask.ObjTransform.Get()) {
        position = object->GetTransform().Position();
        object->SetActive(false);
    }
    if (SkillComponent* skill = mask.SkillComponent.Get())
        skill->Stop();
    MaskRemoved(position);
    _masks.erase(_masks.begin());
}

void HackerBossSkillsProcessor::StopAllSkills() {
    // With the queue empty, PerformReadySkills finds nothing more to play after the current mask.
    _readySkillsQueue.clear();
    for (const HackerBossMask& mask : _masks)
        if (SkillComponent* skill = mask.SkillComponent.Get())
            skill->Stop();
}

void HackerBossSkillsProcessor::Stop() {
    StopAllSkills();
    // Stopping the skills alone is not enough, as a loop still running would put them back on
    // cooldown. Disposing cancels the token that Execute and Process watch.
    _compositeDisposable.Dispose();
}

} // namespace Quillmoor
