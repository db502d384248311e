#pragma once
// The scene context of the run: rebuilt on every level load from the scene's key components, emptied and
// refilled by the map scene, left alone by the main menu.

#include "infrastructure/services/ISceneContextService.h"

#include <array>
#include <string_view>

namespace Quillmoor {

class SceneContextService : public ISceneContextService {
public:
    /// The level's key components, in the order they are registered (their component type names).
    static constexpr std::array<std::string_view, 11> KeyComponents{
        "WaveSpawner",   "NodeActionsView",    "TowerConstructor", "Shop",
        "ActiveHUDView", "GameFieldVisual",    "GameProcess",      "NonInteractiveHUDView",
        "Gates",         "MainCameraSettings", "BaseInput"};

    SceneContextService() = default;

    /// Throws when the scene has no SpawnPointsParent: such a level is broken.
    void InitializeSceneContext() override;
    void InitMapContext() override;
    void SetInputStateMachine(IGameInputStateMachine* machine) override { _gameInputStateMachine = machine; }
    IGameInputStateMachine* GetInputStateMachine() const override { return _gameInputStateMachine; }
    const std::vector<Engine::Ref<Engine::Component>>& GetSceneSpawnPoints() const override { return _spawnPoints; }

protected:
    const std::vector<Engine::Ref<Engine::Component>>& Entries() const override { return _behavioursList; }
    void Append(Engine::Component& component) override { _behavioursList.emplace_back(component); }

private:
    std::vector<Engine::Ref<Engine::Component>> _behavioursList;
    std::vector<Engine::Ref<Engine::Component>> _spawnPoints;
    IGameInputStateMachine* _gameInputStateMachine = nullptr;
};

} // namespace Quillmoor
