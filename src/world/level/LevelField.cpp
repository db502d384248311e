/*
 * Lays out a level's field once from the level's file and ties the new objects to the rest of the
 * scene. Construct and Awake both lead to Build, and the first call that finds a level name does
 * the work. Build has LevelBuilder make the children and finds them again by name, so every later
 * step depends on the names given there. RegisterWorldComponents stands apart: it makes the
 * world's types and the level loaders known to the engine.
 */
#include "world/level/LevelField.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "world/GameFieldVisual.h"
#include "world/GameProcess.h"
#include "world/Gates.h"
#include "world/SpamMessage.h"
#include "world/TowerNode.h"
#include "world/WorldComponents.h"
#include "world/abilities/Portal.h"
#include "world/debug/DebugAids.h"
#include "world/installers/LevelInstallers.h"
#include "world/level/LevelAnimator.h"
#include "world/level/LevelBuilder.h"
#include "world/level/LevelMap.h"
#include "world/level/LevelRecord.h"
#include "world/road/RoadBehavior.h"
#include "world/waves/EnemySpawnPoint.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

void DaytimeLook::Describe(Engine::Fields<DaytimeLook>& fields) {
    fields("background", &DaytimeLook::background);
    fields("keyColor", &DaytimeLook::keyColor);
    fields("skyColor", &DaytimeLook::skyColor);
    fields("groundColor", &DaytimeLook::groundColor);
    fields("fogColor", &DaytimeLook::fogColor);
    fields("groundTint", &DaytimeLook::groundTint);
    fields("propTint", &DaytimeLook::propTint);
}

void LevelField::Describe(Engine::Fields<LevelField>& fields) {
    fields("_level", &LevelField::_level);
    fields("_daytimes", &LevelField::_daytimes);
    fields.Inject(&LevelField::Construct);
}

// Without a level name this returns with _built still false, so a level given later through
// SetLevel can still be built.
void LevelField::Build() {
    if (_built || _level.empty())
        return;
    // Set before the file is read: any further call returns at once, also after a load that threw.
    _built = true;
    const LevelMap map = LevelMap::Load(_level);
    Engine::SceneObject& root = Owner();
    LevelBuilder::Build(map, root);
    // Tints the Ground and Props children, so it has to follow LevelBuilder::Build. The enum value
    // is the index into _daytimes: Morning is 0, Night is 3.
    ApplyDaytime(int(map.Daytime()));
    auto* stages = GetWorld().CreateObject("Stages", &root);
    std::vector<LevelAnimState> animStates;
    for (const LevelStage& stage : map.Stages()) {
        // The reference holds only until the next emplace_back, so each state is filled within its
        // own turn of the loop. A stage that opens a and closes # gets two path entries: a active,
        // then # inactive.
        LevelAnimState& state = animStates.emplace_back();
        auto addPath = [&](char path, bool open) {
            PathAnimParameters& parameters = state.Paths().emplace_back();
            parameters.SetPathParent(root.Find("Roads/" + LevelBuilder::PathName(path)));
            parameters.SetPathActive(open);
        };
        for (char path : stage.open)
            addPath(path, true);
        for (char path : stage.close)
            addPath(path, false);
        for (char group : stage.reveal)
            state.Nodes().emplace_back().SetNodeParent(root.Find("Nodes/" + LevelBuilder::NodeGroupName(group)));
    }
    stages->AddComponent<LevelAnimator>()->SetStages(std::move(animStates));
    if (auto* field = root.GetComponent<GameFieldVisual>())
        field->SetHpBarsContainer(root.Find("HpBars"));
    // The level's spawner keeps its enemies under the field, unless its scene gave it a container.
    for (auto* spawner : DataExtensions::GetAllObjectsOnlyInScene<WaveSpawner>())
        if (!spawner->EnemiesContainer())
            spawner->SetEnemiesContainer(root.Find("Enemies"));
    // The hub is null when Awake builds the level without injection; the tiles then get no
    // Construct call from here.
    if (_updateBehaviourService)
        for (auto* road : root.GetComponentsInChildren<RoadBehavior>(true))
            road->Construct(*_updateBehaviourService);
}

// Also registers the level loaders, so it has to run before a level record is asked for by key.
void RegisterWorldComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<RoadBehavior>("RoadBehavior");
    registry.Register<TowerNode>("TowerNode");
    registry.Register<GameFieldVisual>("GameFieldVisual");
    registry.Register<LevelField>("LevelField");
    registry.Register<LevelAnimator>("LevelAnimator");
    registry.Register<LevelAnimationObject>("LevelAnimationObject");
    registry.Register<NodeAnimationObject>("NodeAnimationObject");
    registry.Register<RoadAnimationObject>("RoadAnimationObject");
    registry.Register<GameProcess>("GameProcess");
    registry.Register<WaveSpawner>("WaveSpawner");
    registry.Register<EnemySpawnPoint>("EnemySpawnPoint");
    registry.Register<Gates>("Gates");
    registry.Register<SpawnPointsParent>("SpawnPointsParent");
    registry.Register<SpamMessage>("SpamMessage");
    registry.Register<Portal>("Portal");
    RegisterLevelInstallers();
    RegisterDebugAids();
    LevelRecord::Register();
}

} // namespace Quillmoor
