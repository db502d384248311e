/*
 * Finds the tile's renderer and moves its two material colours by tweens. One tween drives the
 * slab; the border has a tween for single changes and an endless breathing loop, which a coroutine
 * starts after a short wait. The constructor records the materials' colours as the defaults to
 * return to, so it has to run before anything recolours the tile. Once the renderer is gone, a
 * colour change only kills the old tween.
 */
#include "world/road/RoadVisual.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadVisualData.h"

#include <stdexcept>

namespace Quillmoor {

namespace {
constexpr size_t EmissionSlot = 0; // the glowing border
constexpr size_t BaseSlot = 1;     // the slab
} // namespace

RoadVisual::RoadVisual(RoadBehavior& road, const RoadVisualData& roadVisualData, RoadBehavior& mono)
    : _mono(&mono), _visualData(&roadVisualData) {
    auto* renderer = road.Owner().GetComponentInChildren<Engine::MeshRenderer>(true);
    if (!renderer || renderer->MaterialCount() < 2)
        throw std::runtime_error(road.DebugName() + ": a road tile needs a renderer with two materials");
    _renderer = renderer;
    _roadBaseDefaultColor = renderer->GetMaterial(BaseSlot).color;
    _roadEmissionDefaultColor = renderer->GetMaterial(EmissionSlot).color;
}

// Reads the material itself, so during a tween it gives the colour reached so far; all zeros once
// the renderer is gone.
glm::vec4 RoadVisual::BaseColor() const {
    return _renderer ? _renderer->GetMaterial(BaseSlot).color : glm::vec4(0);
}

glm::vec4 RoadVisual::EmissionColor() const {
    return _renderer ? _renderer->GetMaterial(EmissionSlot).color : glm::vec4(0);
}

void RoadVisual::ChangeRoadColor(glm::vec4 color, float duration) {
    // Two tweens on one slot would overwrite each other. The getter lets the new one start from
    // the present colour, so a change midway does not jump.
    _roadBaseColorTween.Kill();
    Engine::MeshRenderer* renderer = _renderer.Get();
    if (!renderer)
        return;
    _roadBaseColorTween = Engine::Tween::To<glm::vec4>(
        renderer, [renderer] { return renderer->GetMaterial(BaseSlot).color; },
        [renderer](glm::vec4 c) { renderer->GetMaterial(BaseSlot).color = c; }, color, duration);
}

namespace {
// The border's glow follows its colour, so a dim border is also a dark one.
Engine::Tween BorderTween(Engine::MeshRenderer* renderer, glm::vec4 color, float duration) {
    return Engine::Tween::To<glm::vec4>(
        renderer, [renderer] { return renderer->GetMaterial(EmissionSlot).color; },
        [renderer](glm::vec4 c) {
            auto& material = renderer->GetMaterial(EmissionSlot);
            material.color = c;
            material.emission = c;
        },
        color, duration);
}
} // namespace

// With the renderer gone, onDone is dropped without being called.
void RoadVisual::ChangeEmissionColor(glm::vec4 color, std::function<void()> onDone) {
    _roadEmissionTween.Kill();
    Engine::MeshRenderer* renderer = _renderer.Get();
    if (!renderer)
        return;
    _roadEmissionTween = BorderTween(renderer, color, _visualData->EnemyStepLightIgniteTime());
    if (onDone)
        _roadEmissionTween.OnComplete(std::move(onDone));
}

void RoadVisual::StopRoutine() {
    // The flag is set only while the coroutine waits, so Stop is not given the id of one that has
    // moved on.
    if (_routinePending)
        Engine::RoutineRunner::Stop(_emissionRoutine);
    _routinePending = false;
}

void RoadVisual::EnableEmissionSequence() {
    // Ends a running loop and a start still waiting, so that repeated calls leave one loop.
    _bordersEmissionSequence.Kill();
    StopRoutine();
    if (!_mono || !_mono->IsActiveAndEnabled())
        return;
    _routinePending = true;
    _emissionRoutine = _mono->StartCoroutine(StartBreathing());
}

Engine::Routine RoadVisual::StartBreathing() {
    // The wait is as long as a ChangeEmissionColor tween, which gives one already running time to
    // finish before the loop takes over the border.
    co_await Engine::Seconds(_visualData->EnemyStepLightIgniteTime());
    _routinePending = false;
    Engine::MeshRenderer* renderer = _renderer.Get();
    if (!renderer)
        co_return;
    const float duration = _visualData->EmissionDuration();
    // One breath is fade down, pause, fade back, pause: with 2 s fades and 0.1 s pauses it takes
    // 4.2 s, and it repeats until killed.
    auto loop = Engine::Sequence::Create();
    loop.Append(BorderTween(renderer, _visualData->EmissionOffColor(), duration))
        .AppendInterval(_visualData->EmissionInterval())
        .Append(BorderTween(renderer, _roadEmissionDefaultColor, duration))
        .AppendInterval(_visualData->EmissionInterval());
    loop.SetLoops(-1).BindTo(renderer);
    _bordersEmissionSequence = loop;
}

void RoadVisual::DisableEmission() {
    _bordersEmissionSequence.Kill();
    StopRoutine();
    ChangeEmissionColor(_roadEmissionDefaultColor);
}

void RoadVisual::StopSequence() {
    _bordersEmissionSequence.Kill();
}

void RoadVisual::EnableStepColor() {
    _bordersEmissionSequence.Kill();
    _roadEmissionTween.Kill();
    StopRoutine();
    ChangeEmissionColor(_visualData->StepColor());
}

void RoadVisual::ClearUp() {
    _roadBaseColorTween.Kill();
    _bordersEmissionSequence.Kill();
    StopRoutine();
}

} // namespace Quillmoor
