#pragma once
// The colours of one road tile: its base slab (material slot 1) and its glowing border (slot 0), each tweened
// toward the colour a state asks for, and the slow breathing of the border while the player plans. The tile's
// renderer holds its own materials, so colouring one tile never colours another.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>

namespace Engine {
class MeshRenderer;
}

namespace Quillmoor {

class RoadBehavior;
class RoadVisualData;

class RoadVisual {
public:
    /// Takes the first renderer on the tile or below it; throws std::runtime_error when it has no two materials.
    RoadVisual(RoadBehavior& road, const RoadVisualData& roadVisualData, RoadBehavior& mono);

    void ChangeRoadColor(glm::vec4 color, float duration);
    void ChangeEmissionColor(glm::vec4 color, std::function<void()> onDone = {});
    void EnableEmissionSequence();
    void DisableEmission();
    void StopSequence();
    void EnableStepColor();
    void ClearUp();

    const RoadVisualData& VisualData() const { return *_visualData; }
    glm::vec4 RoadBaseDefaultColor() const { return _roadBaseDefaultColor; }
    glm::vec4 RoadEmissionDefaultColor() const { return _roadEmissionDefaultColor; }
    glm::vec4 BaseColor() const;
    glm::vec4 EmissionColor() const;
    /// True while the breathing loop runs.
    bool Breathing() const { return _bordersEmissionSequence.IsActive(); }

private:
    Engine::Routine StartBreathing();
    void StopRoutine();

    Engine::Sequence _bordersEmissionSequence;
    Engine::Tween _roadBaseColorTween;
    Engine::Tween _roadEmissionTween;
    Engine::Ref<Engine::MeshRenderer> _renderer;
    RoadBehavior* _mono = nullptr;
    Engine::RoutineRunner::Id _emissionRoutine{};
    bool _routinePending = false;
    const RoadVisualData* _visualData = nullptr;
    glm::vec4 _roadBaseDefaultColor{1};
    glm::vec4 _roadEmissionDefaultColor{1};
};

} // namespace Quillmoor
