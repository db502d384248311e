#pragma once
// The installers that every level scene carries. Each binds some of the level's own objects into the scene's
// container for as long as the scene lives: the displays, the shop and the tower constructor, the node menu,
// the touch input and the input state machine, the ability button, the field, the wave spawner, the game
// process, the scene's tower factory and the tower context.

#include "engine/core/Object.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Quillmoor {

class GameFieldVisual;
class WaveSpawner;
class GameProcess;
class TowerConstructor;
class Shop;
class ActiveHUDView;
class NonInteractiveHUDView;
class NodeActionsView;
class TouchInput;
class PCInput;
class PortalAbilityButton;

/// A scene component that installs bindings; the scene's container finds it among the scene's components.
class LevelInstaller : public Engine::Component, public Engine::Installer {};

/// The portal ability's button on the ability bar: the input hands it the road tiles tapped while placing.
class AbilityInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<AbilityInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<PortalAbilityButton> _portalAbilityButton;
};

class ConstructorInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<ConstructorInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<TowerConstructor> towerConstructor;
};

class GameFieldVisualInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<GameFieldVisualInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<GameFieldVisual> _gameFieldVisual;
};

class HUDInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<HUDInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<ActiveHUDView> _activeHUD;
    Engine::Ref<NonInteractiveHUDView> _nonInteractiveHUD;
};

class NodeActionsInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<NodeActionsInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<NodeActionsView> _nodeUI;
};

class PlayerInputInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<PlayerInputInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<TouchInput> _mobileInput;
    Engine::Ref<PCInput> _pcInput; // for a device without a touch screen
};

class ShopInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<ShopInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<Shop> _shop;
};

class WaveSpawnerInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<WaveSpawnerInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<WaveSpawner> _waveSpawner;
};

/// The input state machine and its six states; when the scene's container is torn down, the machine is
/// cleaned up.
class GameStateMachinesInstaller : public LevelInstaller, public Engine::LateDisposable {
public:
    static void Describe(Engine::Fields<GameStateMachinesInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;
    void LateDispose() override;

private:
    Engine::Container* _container = nullptr;
};

class FactoryInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<FactoryInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;
};

class GameProcessInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<GameProcessInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Ref<GameProcess> _gameProcess;
};

class LevelUtilitiesInstaller : public LevelInstaller {
public:
    static void Describe(Engine::Fields<LevelUtilitiesInstaller>& fields);
    void InstallBindings(Engine::Container& container) override;
};

void RegisterLevelInstallers();

} // namespace Quillmoor
