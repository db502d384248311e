#pragma once
// The blast ring: a circle that grows from nothing to the blast radius, thinning as it grows, and then goes back
// to its pool. It is drawn in its own X-Y plane; its template turns it to lie on the ground.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
} // namespace Engine

namespace Quillmoor {

class Explosion : public Engine::Component {
public:
    static void Describe(Engine::Fields<Explosion>& fields);

    void Init(float radius) { _maxRadius = radius; }
    /// Starts the growth unless it already runs, and plays the burst.
    void Explode();
    /// The ring at radius r: the closed circle and its width.
    void Draw(float radius);

    bool Growing() const { return _drawRoutine != 0; }
    float MaxRadius() const { return _maxRadius; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Grow();

    int _pointsCount = 48;
    float _maxRadius = 0;
    float _speed = 6;        // radius per second
    float startWidth = 0.2f; // at radius 0
    Engine::Ref<Engine::ParticleSystem> _particle;
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::RoutineRunner::Id _drawRoutine = 0;
};

} // namespace Quillmoor
