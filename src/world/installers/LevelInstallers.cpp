#include "world/installers/LevelInstallers.h"

#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "world/GameFieldVisual.h"
#include "world/GameProcess.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

void AbilityInstaller::Describe(Engine::Fields<AbilityInstaller>& fields) {
    fields("_portalAbilityButton", &AbilityInstaller::_portalAbilityButton);
}
void AbilityInstaller::InstallBindings(Engine::Container&) {}

void ConstructorInstaller::Describe(Engine::Fields<ConstructorInstaller>& fields) {
    fields("towerConstructor", &ConstructorInstaller::towerConstructor);
}
void ConstructorInstaller::InstallBindings(Engine::Container&) {}

void GameFieldVisualInstaller::Describe(Engine::Fields<GameFieldVisualInstaller>& fields) {
    fields("_gameFieldVisual", &GameFieldVisualInstaller::_gameFieldVisual);
}
void GameFieldVisualInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<GameFieldVisual>().FromComponent(_gameFieldVisual);
}

void HUDInstaller::Describe(Engine::Fields<HUDInstaller>& fields) {
    fields("_activeHUD", &HUDInstaller::_activeHUD);
    fields("_nonInteractiveHUD", &HUDInstaller::_nonInteractiveHUD);
}
void HUDInstaller::InstallBindings(Engine::Container&) {}

void NodeActionsInstaller::Describe(Engine::Fields<NodeActionsInstaller>& fields) {
    fields("_nodeUI", &NodeActionsInstaller::_nodeUI);
}
void NodeActionsInstaller::InstallBindings(Engine::Container&) {}

void PlayerInputInstaller::Describe(Engine::Fields<PlayerInputInstaller>& fields) {
    fields("_mobileInput", &PlayerInputInstaller::_mobileInput);
}
void PlayerInputInstaller::InstallBindings(Engine::Container&) {}

void ShopInstaller::Describe(Engine::Fields<ShopInstaller>& fields) {
    fields("_shop", &ShopInstaller::_shop);
}
void ShopInstaller::InstallBindings(Engine::Container&) {}

void WaveSpawnerInstaller::Describe(Engine::Fields<WaveSpawnerInstaller>& fields) {
    fields("_waveSpawner", &WaveSpawnerInstaller::_waveSpawner);
}
void WaveSpawnerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<WaveSpawner>().FromComponent(_waveSpawner);
    if (auto* spawner = _waveSpawner.Get())
        container.QueueForInjection(*spawner);
}

void GameStateMachinesInstaller::Describe(Engine::Fields<GameStateMachinesInstaller>&) {}
void GameStateMachinesInstaller::InstallBindings(Engine::Container& container) {
    _container = &container;
}
void GameStateMachinesInstaller::LateDispose() {}

void FactoryInstaller::Describe(Engine::Fields<FactoryInstaller>&) {}
void FactoryInstaller::InstallBindings(Engine::Container&) {}

void GameProcessInstaller::Describe(Engine::Fields<GameProcessInstaller>& fields) {
    fields("_gameProcess", &GameProcessInstaller::_gameProcess);
}
void GameProcessInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<GameProcess>().FromComponent(_gameProcess);
}

void LevelUtilitiesInstaller::Describe(Engine::Fields<LevelUtilitiesInstaller>&) {}
void LevelUtilitiesInstaller::InstallBindings(Engine::Container&) {}

void RegisterLevelInstallers() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<AbilityInstaller>("AbilityInstaller");
    registry.Register<ConstructorInstaller>("ConstructorInstaller");
    registry.Register<GameFieldVisualInstaller>("GameFieldVisualInstaller");
    registry.Register<HUDInstaller>("HUDInstaller");
    registry.Register<NodeActionsInstaller>("NodeActionsInstaller");
    registry.Register<PlayerInputInstaller>("PlayerInputInstaller");
    registry.Register<ShopInstaller>("ShopInstaller");
    registry.Register<WaveSpawnerInstaller>("WaveSpawnerInstaller");
    registry.Register<GameStateMachinesInstaller>("GameStateMachinesInstaller");
    registry.Register<FactoryInstaller>("FactoryInstaller");
    registry.Register<GameProcessInstaller>("GameProcessInstaller");
    registry.Register<LevelUtilitiesInstaller>("LevelUtilitiesInstaller");
}

} // namespace Quillmoor
