#include "world/level/LevelField.h"

#include "engine/physics/Collider.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "world/GameFieldVisual.h"
#include "world/TowerNode.h"
#include "world/WorldComponents.h"
#include "world/level/LevelAnimator.h"
#include "world/level/LevelBuilder.h"
#include "world/level/LevelMap.h"
#include "world/road/RoadBehavior.h"

namespace Quillmoor {

void LevelField::Describe(Engine::Fields<LevelField>& fields) {
    fields("_level", &LevelField::_level);
    fields.Inject(&LevelField::Construct);
}

void LevelField::Build() {
    if (_built || _level.empty())
        return;
    _built = true;
    const LevelMap map = LevelMap::Load(_level);
    Engine::SceneObject& root = Owner();
    LevelBuilder::Build(map, root);
    auto* stages = GetWorld().CreateObject("Stages", &root);
    stages->AddComponent<LevelAnimator>()->Setup(map.Stages(), root);
    if (auto* field = root.GetComponent<GameFieldVisual>())
        field->SetHpBarsContainer(root.Find("HpBars"));
    if (_updateBehaviourService)
        for (auto* road : root.GetComponentsInChildren<RoadBehavior>(true))
            road->Construct(*_updateBehaviourService);
}

void RegisterWorldComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<RoadBehavior>("RoadBehavior");
    registry.Register<TowerNode>("TowerNode");
    registry.Register<GameFieldVisual>("GameFieldVisual");
    registry.Register<LevelField>("LevelField");
    registry.Register<LevelAnimator>("LevelAnimator");
}

} // namespace Quillmoor
