/*
 * Fills a level's container with what its objects ask for: components placed in the scene, the
 * input state machine with its states, the tower factory and the tower context. Each installer
 * describes its scene references, if it has some, and then binds them in InstallBindings. The
 * bindings meet in the input: BaseInput::Construct takes the tower context, node menu, tower
 * constructor and portal ability bound here, the states take the bound BaseInput, and the state
 * machine takes the states. RegisterLevelInstallers makes the installers known by name.
 */
#include "world/installers/LevelInstallers.h"

#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/factories/TowerFactory.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IContainerFactory.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/level/ActiveHUDView.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/NonInteractiveHUDView.h"
#include "ui/level/TowerConstructor.h"
#include "ui/level/abilities/PortalAbilityButton.h"
#include "world/GameFieldVisual.h"
#include "world/GameProcess.h"
#include "world/SystemActions.h"
#include "world/TowerContext.h"
#include "world/input/GameInputStateMachine.h"
#include "world/input/InputStates.h"
#include "world/input/PCInput.h"
#include "world/input/TouchInput.h"
#include "world/waves/WaveSpawner.h"

namespace Quillmoor {

void AbilityInstaller::Describe(Engine::Fields<AbilityInstaller>& fields) {
    fields("_portalAbilityButton", &AbilityInstaller::_portalAbilityButton);
}
void AbilityInstaller::InstallBindings(Engine::Container& container) {
    // Bound by interface, because the level input asks for IPortalAbility and need not know the
    // button.
    container.Bind<IPortalAbility>().FromComponent(_portalAbilityButton);
}

void ConstructorInstaller::Describe(Engine::Fields<ConstructorInstaller>& fields) {
    fields("towerConstructor", &ConstructorInstaller::towerConstructor);
}
void ConstructorInstaller::InstallBindings(Engine::Container& container) {
    // The same scene component serves everyone who asks, so the input and the states that select,
    // deselect and replace work on one constructor.
    container.Bind<TowerConstructor>().FromComponent(towerConstructor).NonLazy();
    // The component comes from the scene and is not built by the container, so it is queued to
    // receive its own dependencies. An unset reference is skipped.
    if (auto* constructor = towerConstructor.Get())
        container.QueueForInjection(*constructor);
}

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
void HUDInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<ActiveHUDView>().FromComponent(_activeHUD);
    container.Bind<NonInteractiveHUDView>().FromComponent(_nonInteractiveHUD);
}

void NodeActionsInstaller::Describe(Engine::Fields<NodeActionsInstaller>& fields) {
    fields("_nodeUI", &NodeActionsInstaller::_nodeUI);
}
void NodeActionsInstaller::InstallBindings(Engine::Container& container) {
    // NonLazy has the menu resolved even if nothing asks for it. The input later takes its state
    // machine from this view.
    container.Bind<NodeActionsView>().FromComponent(_nodeUI).NonLazy();
    if (auto* nodeUI = _nodeUI.Get())
        container.QueueForInjection(*nodeUI);
}

void PlayerInputInstaller::Describe(Engine::Fields<PlayerInputInstaller>& fields) {
    fields("_mobileInput", &PlayerInputInstaller::_mobileInput);
    fields("_pcInput", &PlayerInputInstaller::_pcInput);
}
// Picks one of the two inputs and binds it as BaseInput, so the states work the same with either.
void PlayerInputInstaller::InstallBindings(Engine::Container& container) {
    // A device with a touch screen gets the touch input, any other the mouse and keys; the other one sleeps.
    const bool touch = Engine::Input::TouchScreen() || !_pcInput.Get();
    // The touch input is also the fallback when the scene has no PC input. With no touch screen
    // and _pcInput set, touch is false and the PC input is bound; with _pcInput empty, touch is
    // true and the mobile one is bound.
    Engine::Ref<BaseInput> input = touch ? Engine::Ref<BaseInput>(_mobileInput) : Engine::Ref<BaseInput>(_pcInput);
    // The casts give both branches one type; PCInput* and TouchInput* have no common type of their
    // own. In the fallback case the unused pointer is null and there is nothing to disable.
    if (auto* unused = touch ? static_cast<BaseInput*>(_pcInput.Get()) : static_cast<BaseInput*>(_mobileInput.Get()))
        unused->SetEnabled(false);
    container.Bind<BaseInput>().FromComponent(input).NonLazy();
}

void ShopInstaller::Describe(Engine::Fields<ShopInstaller>& fields) {
    fields("_shop", &ShopInstaller::_shop);
}
void ShopInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<Shop>().FromComponent(_shop);
}

void WaveSpawnerInstaller::Describe(Engine::Fields<WaveSpawnerInstaller>& fields) {
    fields("_waveSpawner", &WaveSpawnerInstaller::_waveSpawner);
}
void WaveSpawnerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<WaveSpawner>().FromComponent(_waveSpawner);
    // The binding itself is lazy, but the spawner is queued for injection regardless, so it gets
    // its dependencies even if nobody resolves it.
    if (auto* spawner = _waveSpawner.Get())
        container.QueueForInjection(*spawner);
}

// Nothing to read from the scene: everything this installer binds is made by the container, apart
// from the installer itself.
void GameStateMachinesInstaller::Describe(Engine::Fields<GameStateMachinesInstaller>&) {}
void GameStateMachinesInstaller::InstallBindings(Engine::Container& container) {
    // Kept for LateDispose, which is given no container of its own.
    _container = &container;
    // NonLazy matters because the machine's constructor registers it with the scene context; made
    // on demand, it would be absent there until somebody resolved it. The states below need no
    // such mark, as they are built when the machine's constructor asks for them.
    container.Bind<IGameInputStateMachine>().To<GameInputStateMachine>().NonLazy();
    container.Bind<Input::NoInputState>().ToSelf();
    container.Bind<Input::MainState>().ToSelf();
    container.Bind<Input::NodeActionsState>().ToSelf();
    container.Bind<Input::TowerActionState>().ToSelf();
    container.Bind<Input::TowerReplaceState>().ToSelf();
    container.Bind<Input::PortalAbilityState>().ToSelf();
    // Binds this very object, so whoever asks for the installer gets the one from the scene and
    // not a new one.
    container.Bind<GameStateMachinesInstaller>().FromInstance(*this);
}
// Takes the machine's handlers off the event hub and the update hub when the level goes, so that
// neither calls into a machine that no longer exists. The machine's destructor cleans up as well,
// and the second call finds nothing to do.
void GameStateMachinesInstaller::LateDispose() {
    if (_container)
        _container->Resolve<IGameInputStateMachine>().CleanUp();
    // Makes a second call do nothing and drops a pointer this object does not own.
    _container = nullptr;
}

void FactoryInstaller::Describe(Engine::Fields<FactoryInstaller>&) {}
void FactoryInstaller::InstallBindings(Engine::Container& container) {
    // Users depend on ITowerFactory alone, so another factory can be put in by changing this line.
    container.Bind<ITowerFactory>().To<TowerFactory>();
}

void GameProcessInstaller::Describe(Engine::Fields<GameProcessInstaller>& fields) {
    fields("_gameProcess", &GameProcessInstaller::_gameProcess);
}
void GameProcessInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<GameProcess>().FromComponent(_gameProcess);
}

void LevelUtilitiesInstaller::Describe(Engine::Fields<LevelUtilitiesInstaller>&) {}
void LevelUtilitiesInstaller::InstallBindings(Engine::Container& container) {
    // The container creates the context itself, as it is no scene component. The level input
    // receives it through Construct.
    container.Bind<TowerContext>().ToSelf();
}

// The strings are the names by which the registry knows the types, so changing one breaks scenes
// that use it. A new installer needs its own line here.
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
