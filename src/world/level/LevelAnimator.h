#pragma once
// Plays the level's stages in order, one for each wave that changes the path: a stage opens paths (a hidden one
// grows back tile by tile), closes others (they grey out and road finding leaves them) and drops node groups
// into view. Road-animation-done is raised when every path of the stage has finished.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "world/level/LevelMap.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class LevelAnimator : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelAnimator>&) {}
    static constexpr float PlatformScalingTime = 0.1f;
    static constexpr float TimeBtwPlatformsReveal = 0.1f;
    static constexpr float RevealNodesTime = 0.15f;
    static constexpr float RevealNodesDelay = 0.25f;
    static constexpr float StartYPosition = 20;

    /// The stages to play and the field whose "Roads" and "Nodes" parents they act on.
    void Setup(std::vector<LevelStage> stages, Engine::SceneObject& field);
    void NextAnimState();
    int NextStage() const { return _nextAnimationState; }

private:
    void OpenPath(Engine::SceneObject& parent);
    void ClosePath(Engine::SceneObject& parent);
    void RevealNodes(Engine::SceneObject& parent);
    void PathDone();

    std::vector<LevelStage> _stages;
    Engine::Ref<Engine::SceneObject> _field;
    int _nextAnimationState = 0;
    int _pathsLeft = 0;
};

} // namespace Quillmoor
