#pragma once
// Plays the level's stages in order, one for each wave that changes the path. A stage opens paths (a hidden one
// grows back tile by tile), closes others (they grey out and road finding leaves them) and drops groups of
// tower nodes into view. When every path of the stage has finished, road-animation-done is raised, on which the
// wave timers start and the roads breathe again.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

enum class ApplyAnimation { forAll = 0, forRange = 1 };

/// An event that a copied record does not take along: each copy has listeners of its own.
class RecordEvent : public Engine::Event<> {
public:
    RecordEvent() = default;
    RecordEvent(const RecordEvent&) : Engine::Event<>() {}
    RecordEvent& operator=(const RecordEvent&) { return *this; }
};

/// One path of a stage: the parent of its road tiles, and whether the stage opens or closes it.
class PathAnimParameters {
public:
    static void Describe(Engine::Fields<PathAnimParameters>& fields);

    void DoStageAnimation();
    /// Unused by the game: every listed tile opened (closed) one after another, a report after each.
    Engine::Routine PathEnable();
    Engine::Routine PathDisable();
    void DeactivatePath() { SetRoadInactiveState(); }
    bool HasRoadsToApply() const { return _applyAnimation == ApplyAnimation::forRange; }
    int GetMaxRoadsValue() const;

    Engine::SceneObject* PathParent() const { return _pathParent.Get(); }
    void SetPathParent(Engine::SceneObject* parent) { _pathParent = parent; }
    bool PathActive() const { return _pathActive; }
    void SetPathActive(bool active) { _pathActive = active; }
    void SetRange(int applyFrom, int applyTo) {
        _applyAnimation = ApplyAnimation::forRange;
        _applyFrom = applyFrom;
        _applyTo = applyTo;
    }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Roads() const { return _roads; }

    /// Once when the path has finished: at once, or when a hidden path has grown back.
    RecordEvent OnPathAnimEnded;

    float _timeBtwPlatformsReveal = 0.1f; // seconds after each tile of a reveal
    float _platformScalingTime = 0.1f;    // seconds one tile takes to grow
    float _activationTime = 0.1f;         // seconds between tiles of PathEnable and PathDisable

private:
    void GeneratePathList();
    void ActivatePath();
    void StartPathRevealSequence();
    void SetRoadActiveState();
    void SetRoadInactiveState();

    Engine::Ref<Engine::SceneObject> _pathParent;
    bool _pathActive = false;
    ApplyAnimation _applyAnimation = ApplyAnimation::forAll;
    int _applyFrom = 1; // counted from 1
    int _applyTo = 1;   // counted from 1, included
    std::vector<Engine::Ref<Engine::SceneObject>> _roads;
    Engine::Ref<Engine::Component> _runner; // runs the reveal; the animator that holds the path
    friend class LevelAnimState;
};

/// The tower nodes a stage drops into view, one after another.
class NodesAnimParameters {
public:
    static void Describe(Engine::Fields<NodesAnimParameters>& fields);

    void DoStageAnimation();
    void ActivateNodes() { DoStageAnimation(); }

    Engine::SceneObject* NodeParent() const { return _nodeParent.Get(); }
    void SetNodeParent(Engine::SceneObject* parent) { _nodeParent = parent; }

    float _revealNodesTime = 0.15f;  // seconds one node takes to fall into place
    float _revealNodesDelay = 0.25f; // seconds after each node
    float _startYPosition = 20;      // world height the nodes fall from

private:
    void GenerateNodeList();
    void RevealNodesSequence();

    Engine::Ref<Engine::SceneObject> _nodeParent;
    std::vector<Engine::Ref<Engine::SceneObject>> _currentNodes;
    float _defaultYPosition = 0;
    Engine::Ref<Engine::Component> _runner;
    friend class LevelAnimState;
};

/// One stage: its paths and node groups.
class LevelAnimState {
public:
    static void Describe(Engine::Fields<LevelAnimState>& fields);

    /// Plays the stage; a test play tracks nothing and raises nothing.
    void ChangeAnimState(bool test);

    std::vector<PathAnimParameters>& Paths() { return _pathParameters; }
    std::vector<NodesAnimParameters>& Nodes() { return _nodesParameters; }

private:
    void CheckAllPathsAreDone();
    /// Stops counting the paths' reports.
    void Abandon();
    void Bind(Engine::Component& runner);

    std::vector<NodesAnimParameters> _nodesParameters;
    std::vector<PathAnimParameters> _pathParameters;
    int _pathAnimDoneCounter = 1;
    std::vector<Engine::HandlerId> _handlers;
    friend class LevelAnimator;
};

class LevelAnimator : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelAnimator>& fields);

    void SetStages(std::vector<LevelAnimState> stages);
    std::vector<LevelAnimState>& Stages() { return _animationStates; }

    /// Plays the next stage; with none left, road-animation-done is raised at once.
    void NextAnimState();
    void RoadAnimationDone();
    /// Plays the next stage without tracking it.
    void AnimStateTest();
    int NextStage() const { return _nextAnimationState; }

protected:
    void Awake() override;

private:
    std::vector<LevelAnimState> _animationStates;
    int _nextAnimationState = 0;
};

/// Markers that an editor tool could look for; the game does not.
class LevelAnimationObject : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelAnimationObject>&) {}
};
class NodeAnimationObject : public LevelAnimationObject {
public:
    static void Describe(Engine::Fields<NodeAnimationObject>&) {}
};
class RoadAnimationObject : public LevelAnimationObject {
public:
    static void Describe(Engine::Fields<RoadAnimationObject>&) {}
};

} // namespace Quillmoor
