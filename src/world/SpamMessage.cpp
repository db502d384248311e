/*
 * Flies a pooled message to an icon that may itself be moving, working out each step from the
 * distance and time still left. Init starts every flight, and Update stays idle without one.
 * Arrival runs the callback, then the event, then the return to the pool.
 */
#include "world/SpamMessage.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/Stats.h"
#include "world/waves/WaveSpawner.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quillmoor {

void SpamMessage::Describe(Engine::Fields<SpamMessage>& fields) {
    fields("_flyingTime", &SpamMessage::_flyingTime);
    fields("_scaleTime", &SpamMessage::_scaleTime);
}

// Resets timer, scale and callback together, because a pooled object still carries the values of
// its last flight.
void SpamMessage::Init(Engine::SceneObject& hpIcon, std::function<void()> onComplete) {
    _hpIcon = hpIcon;
    _onComplete = std::move(onComplete);
    _flyingTimer = _flyingTime;
    _scale = 0;
    GetTransform().SetLocalScale(glm::vec3(0));
    _flying = true;
}

void SpamMessage::Update() {
    if (!_flying)
        return;
    // Once the level is over the clock may stand still; the message still has to arrive.
    const bool levelRuns =
        WaveSpawner::CurrentState() != WaveSpawner::WaveSpawnerState::End && Stats::HealthPoints() != 0;
    _deltaTime = levelRuns ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime();

    // The grow-in, eased out like every tween of the game.
    if (_scale < 1) {
        _scale = _scaleTime > 0 ? std::min(1.0f, _scale + _deltaTime / _scaleTime) : 1.0f;
        // Quick at first, then slowing: at half the grow-in the scale is already 1 - 0.5 * 0.5 =
        // 0.75.
        const float eased = 1 - (1 - _scale) * (1 - _scale);
        GetTransform().SetLocalScale(glm::vec3(eased));
    }

    Engine::SceneObject* icon = _hpIcon.Get();
    if (!icon)
        return;
    const float before = _flyingTimer;
    _flyingTimer = before - _deltaTime;
    const glm::vec3 target = icon->GetTransform().Position();
    const glm::vec3 at = GetTransform().Position();
    if (_flyingTimer > 0) {
        const float distance = glm::distance(at, target);
        // Distance over time left gives the speed. With 10 units and 1 s left, a 0.25 s frame
        // moves 2.5; the next has 7.5 units and 0.75 s, again 2.5. The divisor is the time before
        // this frame, which is above zero here.
        const float step = std::min(distance, distance / before * _deltaTime);
        // At zero distance the direction would be a division by zero.
        if (distance > 0)
            GetTransform().SetPosition(at + (target - at) / distance * step);
        return;
    }
    GetTransform().SetPosition(target);
    // Full size even if the grow-in is set longer than the flight.
    GetTransform().SetLocalScale(glm::vec3(1));
    _flying = false;
    if (_onComplete) {
        // Moved out and cleared before the call, so the stored callback cannot run twice.
        auto done = std::move(_onComplete);
        _onComplete = nullptr;
        done();
    }
    OnComplete();
    Engine::Pool::Despawn(&Owner());
}

} // namespace Quillmoor
