/*
 * Turns the stage at the current index into road changes, tweens and one closing event.
 * NextAnimState passes the stage to ChangeAnimState, which subscribes to its paths, then starts
 * the paths and after them the node groups. A path reports through OnPathAnimEnded, either within
 * the call or at the end of its tween sequence, and CheckAllPathsAreDone counts the reports until
 * the last one raises the event on EventHub. Node groups report nothing, so a stage can count as
 * finished while its nodes are still falling. Bind comes first, from Awake or SetStages, and gives
 * paths and node groups the animator their sequences are bound to.
 */
#include "world/level/LevelAnimator.h"

#include "engine/core/Log.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "infrastructure/services/EventHub.h"
#include "world/road/RoadBehavior.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quillmoor {

namespace {

// Throws for an object without a RoadBehavior, so the children a path picks must all be road
// tiles.
RoadBehavior& RoadOf(Engine::SceneObject& tile) {
    auto* road = tile.GetComponent<RoadBehavior>();
    if (!road)
        throw std::runtime_error(fmt::format("{} is on a path of a stage but is no road tile", tile.Path()));
    return *road;
}

} // namespace

// The tile list and the runner are left out because GeneratePathList and Bind fill them at run
// time.
void PathAnimParameters::Describe(Engine::Fields<PathAnimParameters>& fields) {
    fields("_pathParent", &PathAnimParameters::_pathParent);
    fields("_pathActive", &PathAnimParameters::_pathActive);
    fields("_applyAnimation", &PathAnimParameters::_applyAnimation);
    fields("_timeBtwPlatformsReveal", &PathAnimParameters::_timeBtwPlatformsReveal);
    fields("_platformScalingTime", &PathAnimParameters::_platformScalingTime);
    fields("_applyFrom", &PathAnimParameters::_applyFrom);
    fields("_applyTo", &PathAnimParameters::_applyTo);
    fields("_activationTime", &PathAnimParameters::_activationTime);
}

int PathAnimParameters::GetMaxRoadsValue() const {
    auto* parent = _pathParent.Get();
    return parent ? int(parent->ChildCount()) : 0;
}

// Without a parent nothing is played or reported here; ChangeAnimState has already reported for
// such a path.
void PathAnimParameters::DoStageAnimation() {
    if (!_pathParent.Get())
        return;
    GeneratePathList();
    if (_pathActive)
        ActivatePath();
    else
        SetRoadInactiveState();
}

void PathAnimParameters::GeneratePathList() {
    Engine::SceneObject& parent = *_pathParent;
    _roads.clear();
    if (_applyAnimation == ApplyAnimation::forAll) {
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            _roads.emplace_back(*parent.Child(i));
        return;
    }
    // The limits count from 1 and include both ends: 2 to 4 takes children 1, 2 and 3. They are
    // checked before any child is read, and ignored when the whole path is chosen.
    if (_applyFrom < 1 || _applyTo > int(parent.ChildCount()) || _applyFrom > _applyTo)
        throw std::out_of_range(fmt::format("tiles {} to {} of {}, which has {}", _applyFrom, _applyTo, parent.Path(),
                                            parent.ChildCount()));
    for (int i = _applyFrom; i <= _applyTo; ++i)
        _roads.emplace_back(*parent.Child(size_t(i - 1)));
}

void PathAnimParameters::ActivatePath() {
    // A parent that is already active has nothing to reveal, so its tiles open and the path
    // reports before this call returns.
    if (_pathParent->ActiveSelf())
        SetRoadActiveState();
    else
        StartPathRevealSequence();
}

void PathAnimParameters::StartPathRevealSequence() {
    auto sequence = Engine::Sequence::Create();
    _pathParent->SetActive(true);
    for (const auto& tile : _roads) {
        // Every tile shrinks to nothing in the same call that shows the parent, so none appears at
        // full size before its turn. Each ends at scale 1, whatever it had before. With the
        // default times, five tiles take 5 * (0.1 + 0.1) = 1 second before the roads open.
        tile->GetTransform().SetLocalScale(glm::vec3(0));
        sequence.Append(Engine::Tween::Scale(tile.Get(), 1.0f, _platformScalingTime))
            .AppendInterval(_timeBtwPlatformsReveal);
    }
    // The path lives in its animator's stage list, which is not resized while the level runs.
    sequence.AppendCallback([this] { SetRoadActiveState(); });
    if (auto* runner = _runner.Get())
        sequence.BindTo(runner);
}

void PathAnimParameters::SetRoadActiveState() {
    for (const auto& tile : _roads)
        if (auto* object = tile.Get())
            RoadOf(*object).ActivateRoad();
    // Reported once after the whole list, even when the list is empty, since the stage counts one
    // report for each path.
    OnPathAnimEnded();
}

void PathAnimParameters::SetRoadInactiveState() {
    for (const auto& tile : _roads)
        if (auto* object = tile.Get())
            RoadOf(*object).DeactivateRoad();
    OnPathAnimEnded();
}

Engine::Routine PathAnimParameters::PathEnable() {
    for (const auto& tile : _roads) {
        if (auto* object = tile.Get())
            RoadOf(*object).ActivateRoad();
        // The wait also follows the last tile, so three tiles at the default time report after
        // about 0.1, 0.2 and 0.3 seconds.
        co_await Engine::Seconds(_activationTime);
        OnPathAnimEnded();
    }
}

Engine::Routine PathAnimParameters::PathDisable() {
    for (const auto& tile : _roads) {
        if (auto* object = tile.Get())
            RoadOf(*object).DeactivateRoad();
        co_await Engine::Seconds(_activationTime);
        OnPathAnimEnded();
    }
}

void NodesAnimParameters::Describe(Engine::Fields<NodesAnimParameters>& fields) {
    fields("_nodeParent", &NodesAnimParameters::_nodeParent);
    fields("_revealNodesTime", &NodesAnimParameters::_revealNodesTime);
    fields("_revealNodesDelay", &NodesAnimParameters::_revealNodesDelay);
    fields("_startYPosition", &NodesAnimParameters::_startYPosition);
}

void NodesAnimParameters::DoStageAnimation() {
    if (!_nodeParent.Get())
        return;
    GenerateNodeList();
    RevealNodesSequence();
}

void NodesAnimParameters::GenerateNodeList() {
    Engine::SceneObject& parent = *_nodeParent;
    if (parent.ChildCount() == 0)
        throw std::runtime_error(fmt::format("{} has no tower nodes to reveal", parent.Path()));
    _currentNodes.clear();
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        _currentNodes.emplace_back(*parent.Child(i));
    // The first node's world height becomes the landing height of the whole group. It has to be
    // read before RevealNodesSequence lifts the nodes.
    _defaultYPosition = parent.Child(0)->GetTransform().Position().y;
}

void NodesAnimParameters::RevealNodesSequence() {
    auto sequence = Engine::Sequence::Create();
    _nodeParent->SetActive(true);
    for (const auto& node : _currentNodes) {
        glm::vec3 p = node->GetTransform().Position();
        // All nodes are lifted at once and wait there for their turn. With the default times the
        // third starts to fall after 2 * (0.15 + 0.25) = 0.8 seconds.
        node->GetTransform().SetPosition({p.x, _startYPosition, p.z});
        sequence.Append(Engine::Tween::MoveY(node.Get(), _defaultYPosition, _revealNodesTime))
            .AppendInterval(_revealNodesDelay);
    }
    if (auto* runner = _runner.Get())
        sequence.BindTo(runner);
}

void LevelAnimState::Describe(Engine::Fields<LevelAnimState>& fields) {
    fields("_nodesParameters", &LevelAnimState::_nodesParameters);
    fields("_pathParameters", &LevelAnimState::_pathParameters);
}

void LevelAnimState::Bind(Engine::Component& runner) {
    for (auto& path : _pathParameters)
        path._runner = runner;
    for (auto& nodes : _nodesParameters)
        nodes._runner = runner;
}

void LevelAnimState::ChangeAnimState(bool test) {
    if (!test) {
        // All paths are subscribed before any is played, because a path can report inside
        // DoStageAnimation. Handler i belongs to path i, which Abandon relies on. The handlers
        // hold this stage's address, so the stage must not move while reports are pending.
        _handlers.clear();
        for (auto& path : _pathParameters)
            _handlers.push_back(path.OnPathAnimEnded.Add([this] { CheckAllPathsAreDone(); }));
        // A path without a parent would never report, and the next wave could never be called.
        for (auto& path : _pathParameters)
            if (!path._pathParent.Get())
                path.OnPathAnimEnded();
        if (_pathParameters.empty())
            EventHub::RoadAnimationDone();
    }
    for (auto& path : _pathParameters)
        path.DoStageAnimation();
    for (auto& nodes : _nodesParameters)
        nodes.DoStageAnimation();
}

void LevelAnimState::Abandon() {
    for (size_t i = 0; i < _pathParameters.size() && i < _handlers.size(); ++i)
        _pathParameters[i].OnPathAnimEnded.Remove(_handlers[i]);
    // An empty list also tells NextAnimState that the stage no longer waits for reports.
    _handlers.clear();
    _pathAnimDoneCounter = 1;
}

void LevelAnimState::CheckAllPathsAreDone() {
    // The counter starts at 1 and is the number of the report now arriving. With three paths, the
    // first two reports raise it to 2 and 3, and the third finds it equal and finishes the stage.
    if (_pathAnimDoneCounter != int(_pathParameters.size())) {
        ++_pathAnimDoneCounter;
        return;
    }
    // Handlers and counter are reset before the event goes out, so its listeners find the stage no
    // longer counting.
    Abandon();
    EventHub::RoadAnimationDone();
}

void LevelAnimator::Describe(Engine::Fields<LevelAnimator>& fields) {
    fields("_animationStates", &LevelAnimator::_animationStates);
}

void LevelAnimator::Awake() {
    _nextAnimationState = 0;
    for (auto& stage : _animationStates)
        stage.Bind(*this);
}

void LevelAnimator::SetStages(std::vector<LevelAnimState> stages) {
    _animationStates = std::move(stages);
    _nextAnimationState = 0;
    for (auto& stage : _animationStates)
        stage.Bind(*this);
}

void LevelAnimator::NextAnimState() {
    if (_nextAnimationState >= int(_animationStates.size())) {
        EventHub::RoadAnimationDone();
        return;
    }
    // The index moves on first, so that a broken stage is not played again at the next path change; and a
    // stage that fails still lets the next wave be called.
    LevelAnimState& stage = _animationStates[size_t(_nextAnimationState++)];
    try {
        stage.ChangeAnimState(false);
    } catch (const std::exception& e) {
        // The index has already moved on, so the first stage is logged as stage 1.
        Engine::Log::Error("{}: stage {} could not be played: {}", DebugName(), _nextAnimationState, e.what());
        // Unless its paths had all reported already, in which case the event has been raised once.
        const bool pending = !stage._handlers.empty();
        // Reveals that started before the failure may still report; with the handlers removed,
        // those reports cannot raise the event a second time.
        stage.Abandon();
        if (pending)
            EventHub::RoadAnimationDone();
    }
}

void LevelAnimator::RoadAnimationDone() {
    EventHub::RoadAnimationDone();
}

// Shares the index with NextAnimState, so a test play uses up the stage. Exceptions reach the
// caller, and past the last stage nothing is raised.
void LevelAnimator::AnimStateTest() {
    if (_nextAnimationState >= int(_animationStates.size()))
        return;
    _animationStates[size_t(_nextAnimationState++)].ChangeAnimState(true);
}

} // namespace Quillmoor
