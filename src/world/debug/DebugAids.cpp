/*
 * Hooks a test spawn to a button, switches an object on or off by build type and writes the
 * singleton bases' error. Spawn is reached two ways, by the button's click and by the action
 * Describe offers, and both use the spawner found on waking.
 */
#include "world/debug/DebugAids.h"

#include "engine/core/Log.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

// Only reports: the Instance() that calls it still returns null, so its caller has to check.
void LogMissingInstance(std::string_view typeName) {
    Engine::Log::Error("{} instance not found.", typeName);
}

void TestSpawnButton::Describe(Engine::Fields<TestSpawnButton>& fields) {
    fields("_spawner", &TestSpawnButton::_spawner);
    fields.Action("Spawn", &TestSpawnButton::Spawn);
}

void TestSpawnButton::Awake() {
    auto spawners = DataExtensions::GetAllObjectsOnlyInScene<WaveSpawner>();
    // An empty scan leaves the described _spawner value in place.
    if (!spawners.empty())
        _spawner = *spawners.back(); // the scan answers the last found first
    if (auto* button = Owner().GetComponent<Engine::Button>())
        button->OnClick.Add([this] { Spawn(); }, this);
}

void TestSpawnButton::Spawn() {
    // Looked up at each call, so a missing spawner costs a warning, not a crash.
    if (auto* spawner = _spawner.Get())
        spawner->TestSpawn();
    else
        Engine::Log::Warning("{}: the scene has no wave spawner to test", DebugName());
}

void DebugModeValidator::Awake() {
    Owner().SetActive(IsDevelopmentBuild());
}

void RegisterDebugAids() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<TestSpawnButton>("TestSpawnButton");
    registry.Register<DebugModeValidator>("DebugModeValidator");
    registry.Register<fixtest>("fixtest");
    registry.Register<Lines>("Lines");
}

} // namespace Quillmoor
