#include "world/level/LevelAnimator.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "infrastructure/services/EventHub.h"
#include "world/level/LevelBuilder.h"
#include "world/road/RoadBehavior.h"

namespace Quillmoor {

void LevelAnimator::Setup(std::vector<LevelStage> stages, Engine::SceneObject& field) {
    _stages = std::move(stages);
    _field = field;
    _nextAnimationState = 0;
}

void LevelAnimator::NextAnimState() {
    Engine::SceneObject* field = _field.Get();
    if (!field || _nextAnimationState >= int(_stages.size())) {
        EventHub::RoadAnimationDone();
        return;
    }
    const LevelStage& stage = _stages[size_t(_nextAnimationState++)];
    std::vector<std::pair<Engine::SceneObject*, bool>> paths;
    for (char p : stage.open)
        if (auto* parent = field->Find("Roads/" + LevelBuilder::PathName(p)))
            paths.emplace_back(parent, true);
    for (char p : stage.close)
        if (auto* parent = field->Find("Roads/" + LevelBuilder::PathName(p)))
            paths.emplace_back(parent, false);
    _pathsLeft = int(paths.size());
    for (auto [parent, open] : paths)
        open ? OpenPath(*parent) : ClosePath(*parent);
    for (char g : stage.reveal)
        if (auto* parent = field->Find("Nodes/" + LevelBuilder::NodeGroupName(g)))
            RevealNodes(*parent);
}

void LevelAnimator::PathDone() {
    if (--_pathsLeft == 0)
        EventHub::RoadAnimationDone();
}

namespace {
void ActivateAll(Engine::SceneObject& parent) {
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        if (auto* road = parent.Child(i)->GetComponent<RoadBehavior>())
            road->ActivateRoad();
}
} // namespace

void LevelAnimator::OpenPath(Engine::SceneObject& parent) {
    if (parent.ActiveSelf()) {
        ActivateAll(parent);
        PathDone();
        return;
    }
    auto sequence = Engine::Sequence::Create();
    parent.SetActive(true);
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Engine::SceneObject* tile = parent.Child(i);
        tile->GetTransform().SetLocalScale(glm::vec3(0));
        sequence.Append(Engine::Tween::Scale(tile, 1.0f, PlatformScalingTime)).AppendInterval(TimeBtwPlatformsReveal);
    }
    Engine::Ref<Engine::SceneObject> ref(parent);
    sequence.AppendCallback([this, ref] {
        if (auto* p = ref.Get())
            ActivateAll(*p);
        PathDone();
    });
    sequence.BindTo(this);
}

void LevelAnimator::ClosePath(Engine::SceneObject& parent) {
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        if (auto* road = parent.Child(i)->GetComponent<RoadBehavior>())
            road->DeactivateRoad();
    PathDone();
}

void LevelAnimator::RevealNodes(Engine::SceneObject& parent) {
    if (parent.ChildCount() == 0)
        return;
    const float landing = parent.Child(0)->GetTransform().Position().y;
    auto sequence = Engine::Sequence::Create();
    parent.SetActive(true);
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Engine::SceneObject* node = parent.Child(i);
        glm::vec3 p = node->GetTransform().Position();
        node->GetTransform().SetPosition({p.x, StartYPosition, p.z});
        sequence.Append(Engine::Tween::MoveY(node, landing, RevealNodesTime)).AppendInterval(RevealNodesDelay);
    }
    sequence.BindTo(this);
}

} // namespace Quillmoor
