/*
 * Animates the blast ring with a coroutine that widens the circle each frame and then returns the
 * object to its pool. Init has to set the radius before Explode, since growth ends when that
 * radius is reached. The stored routine id marks a growth in progress.
 */
#include "units/defenders/Explosion.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Quillmoor {

void Explosion::Describe(Engine::Fields<Explosion>& fields) {
    fields("_pointsCount", &Explosion::_pointsCount);
    fields("_speed", &Explosion::_speed);
    fields("startWidth", &Explosion::startWidth);
    fields("_particle", &Explosion::_particle);
    fields("_lineRenderer", &Explosion::_lineRenderer);
}

void Explosion::Awake() {
    // One point more than the count, since the last repeats the first to close the circle. A
    // negative count is raised to 0 before the unsigned conversion.
    if (Engine::LineRenderer* line = _lineRenderer.Get())
        line->SetPositionCount(size_t(std::max(_pointsCount, 0)) + 1);
}

void Explosion::Explode() {
    if (!_drawRoutine || !Engine::RoutineRunner::IsRunning(_drawRoutine)) {
        _drawRoutine = 0;
        const Engine::RoutineRunner::Id id = StartCoroutine(Grow());
        // Growth with a radius of 0 can finish inside StartCoroutine, so the id is kept only if
        // the routine still runs.
        if (Engine::RoutineRunner::IsRunning(id))
            _drawRoutine = id;
    }
    if (Engine::ParticleSystem* particle = _particle.Get())
        particle->Play();
}

void Explosion::Draw(float radius) {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (!line || _pointsCount <= 0)
        return;
    if (line->PositionCount() != size_t(_pointsCount) + 1)
        line->SetPositionCount(size_t(_pointsCount) + 1);
    for (int i = 0; i <= _pointsCount; ++i) {
        // With 48 points each step is 7.5 degrees; point 0 lies at (0, radius) and point 48 falls
        // on it again.
        const float theta = glm::radians(float(i) * 360.0f / float(_pointsCount));
        line->SetPosition(size_t(i), {radius * std::sin(theta), radius * std::cos(theta), 0});
    }
    const float share = _maxRadius > 0 ? radius / _maxRadius : 1;
    // At radius 1.5 of 6 the share is 0.25, so a start width of 0.2 becomes 0.15. The clamp keeps
    // the width at 0 when the last step overshoots.
    line->SetWidthMultiplier(startWidth * std::clamp(1 - share, 0.0f, 1.0f));
}

Engine::Routine Explosion::Grow() {
    float radius = 0;
    while (radius < _maxRadius) {
        radius += Engine::Time::DeltaTime() * _speed;
        Draw(radius);
        co_await Engine::NextFrame();
    }
    _drawRoutine = 0;
    Engine::Pool::Despawn(&Owner());
}

void Explosion::OnDestroy() {
    if (_drawRoutine)
        StopCoroutine(_drawRoutine);
    _drawRoutine = 0;
}

} // namespace Quillmoor
