#include "infrastructure/installers/ProjectContextInstaller.h"
#include "engine/audio/AudioClip.h"

#include "engine/device/Device.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/SettingsStore.h"
#include "infrastructure/assets/AssetProvider.h"
#include "infrastructure/factories/ContainerFactory.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/scene/SceneContextCollector.h"
#include "infrastructure/scene/SceneContextService.h"
#include "infrastructure/scene/SceneLoader.h"
#include "infrastructure/services/GlobalInputService.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/ITutorialService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/services/UpdateBehaviour.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "infrastructure/states/GameStateMachine.h"
#include "ui/windows/UIFactory.h"
#include "ui/windows/WindowService.h"
#include "world/SystemActions.h"

#include <stdexcept>

namespace Quillmoor {

void ProjectContextInstaller::Describe(Engine::Fields<ProjectContextInstaller>& fields) {
    fields("_updateBehaviourService", &ProjectContextInstaller::_updateBehaviourService);
    fields("_sceneLoader", &ProjectContextInstaller::_sceneLoader);
}

ProjectContextInstaller::ProjectContextInstaller() = default;
ProjectContextInstaller::~ProjectContextInstaller() = default;

void ProjectContextInstaller::InstallBindings(Engine::Container& container) {
    _assetProvider = std::make_unique<AssetProvider>();
    _assetProvider->Initialize();

    // Factories and systems.
    container.Bind<IContainerFactory>().To<ContainerFactory>();
    container.Bind<ISceneLoader>().FromComponent(_sceneLoader);
    container.Bind<IGameStateMachine>().To<GameStateMachine>();
    // Infrastructure services.
    container.Bind<ICoroutineRunner>().FromInstance(*this);
    container.Bind<IAssetProvider>().To<AssetProvider>();
    container.Bind<IPersistentProgressService>().To<PersistentProgressService>();
    container.Bind<ISaveLoadService>().To<SaveLoadService>();
    container.Bind<LocalizationService>().ToSelf();
    container.Bind<IUpdateBehaviourService>().FromComponent(_updateBehaviourService);
    container.Bind<ISceneContextService>().To<SceneContextService>();
    container.Bind<IGlobalInputService>().To<GlobalInputService>();
    // Windows; a host that brings its own factory keeps it.
    if (!container.HasBinding<IUIFactory>())
        container.Bind<IUIFactory>().To<UIFactory>();
    if (!container.HasBinding<IWindowService>())
        container.Bind<IWindowService>().To<WindowService>();
    if (!container.HasBinding<SystemActions>())
        container.Bind<SystemActions>().ToSelf();
}

Engine::RoutineRunner::Id ProjectContextInstaller::StartCoroutine(Engine::Routine routine) {
    return Engine::Component::StartCoroutine(std::move(routine));
}

Engine::SceneObject* ProjectContextInstaller::Create(Engine::Container& project, std::string_view templateName) {
    auto original = Engine::Template::Load(templateName);
    auto& world = Engine::World::Current();
    Engine::SceneObject* made = original->Instantiate(world, {}, [&project](Engine::SceneObject& root) {
        auto* installer = root.GetComponentInChildren<ProjectContextInstaller>(true);
        if (!installer)
            throw std::runtime_error("the project object has no ProjectContextInstaller");
        project.Install(*installer);
        project.Start();
        project.Inject(root);
    });
    made->SetPersistent(true);
    return made;
}

void RegisterFlowComponents() {
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<UpdateBehaviour>("UpdateBehaviour");
    registry.Register<SceneLoader>("SceneLoader");
    registry.Register<GameBootstrapper>("GameBootstrapper");
    registry.Register<ProjectContextInstaller>("ProjectContextInstaller");
    registry.Register<SceneContextCollector>("SceneContextCollector");
}

} // namespace Quillmoor
