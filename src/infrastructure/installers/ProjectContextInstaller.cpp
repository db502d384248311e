/*
 * Makes the project-wide object and fills its container with services. Create instantiates the
 * template and, in the callback that receives the new root, hands the installer to the container;
 * InstallBindings then binds a contract only where none is bound yet. Four services are components
 * of the template itself, reached through the fields that Describe exposes by name, while most
 * others name a class for the container to make. RegisterFlowComponents ties component types to
 * the names they are found by.
 */
#include "infrastructure/installers/ProjectContextInstaller.h"
#include "engine/audio/AudioClip.h"

#include "engine/device/Device.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/SettingsStore.h"
#include "infrastructure/assets/AssetProvider.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/factories/ContainerFactory.h"
#include "infrastructure/factories/TowerFactory.h"
#include "infrastructure/factories/UnitFactory.h"
#include "infrastructure/installers/ServiceAdapters.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/localization/LocalizedData.h"
#include "infrastructure/progress/AchievementsService.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/progress/TalentService.h"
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
#include "infrastructure/sound/SoundService.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "infrastructure/states/GameStateMachine.h"
#include "ui/meta/NotificationService.h"
#include "ui/windows/UIFactory.h"
#include "ui/windows/WindowService.h"
#include "world/LevelAchievementView.h"
#include "world/SystemActions.h"
#include "world/cutscenes/CutSceneService.h"
#include "world/events/RandomEventsService.h"
#include "world/tutorials/TutorialService.h"

#include <stdexcept>

namespace Quillmoor {

// The names are strings of their own: renaming a member does not change them, and data stored
// under a name depends on the string staying the same.
void ProjectContextInstaller::Describe(Engine::Fields<ProjectContextInstaller>& fields) {
    fields("_updateBehaviourService", &ProjectContextInstaller::_updateBehaviourService);
    fields("_sceneLoader", &ProjectContextInstaller::_sceneLoader);
    fields("_soundService", &ProjectContextInstaller::_soundService);
    fields("_cutSceneService", &ProjectContextInstaller::_cutSceneService);
}

// Both are defined here, where AssetProvider is a complete type. The header only declares it, and
// the unique_ptr member needs the full type to delete it.
ProjectContextInstaller::ProjectContextInstaller() = default;
ProjectContextInstaller::~ProjectContextInstaller() = default;

namespace {
/// Binds Contract to a single Impl unless something bound it already.
template <class Contract, class Impl>
void Bind(Engine::Container& container) {
    // The word "template" below is required because the type of Bind<Contract>() depends on a
    // template parameter; without it the compiler would read the "<" after To as less-than.
    if (!container.HasBinding<Contract>())
        container.Bind<Contract>().template To<Impl>();
}
} // namespace

// A contract bound before the installer runs (by the host, or a test with its own doubles) keeps that binding.
void ProjectContextInstaller::InstallBindings(Engine::Container& container) {
    // This comes ahead of the bindings, so the asset system has been started before the container
    // makes any service that loads through it.
    _assetProvider = std::make_unique<AssetProvider>();
    _assetProvider->Initialize();

    // Factories and systems.
    Bind<IContainerFactory, ContainerFactory>(container);
    // The loader already exists as a component of the instantiated template, so the container is
    // pointed at it. The helper above cannot do this, as it only names a class to make.
    if (!container.HasBinding<ISceneLoader>())
        container.Bind<ISceneLoader>().FromComponent(_sceneLoader);
    Bind<IGameStateMachine, GameStateMachine>(container);
    // Infrastructure services.
    if (!container.HasBinding<ICoroutineRunner>())
        container.Bind<ICoroutineRunner>().FromInstance(*this);
    Bind<IAssetProvider, AssetProvider>(container);
    Bind<IPersistentProgressService, PersistentProgressService>(container);
    Bind<ISaveLoadService, SaveLoadService>(container);
    if (!container.HasBinding<LocalizationService>())
        container.Bind<LocalizationService>().ToSelf();
    if (!container.HasBinding<IUpdateBehaviourService>())
        container.Bind<IUpdateBehaviourService>().FromComponent(_updateBehaviourService);
    Bind<ISceneContextService, SceneContextService>(container);
    Bind<IGlobalInputService, GlobalInputService>(container);
    // Configuration, sound, talents and achievements.
    Bind<IStaticDataAssets, ProviderStaticDataAssets>(container);
    Bind<ITowersProgressView, ProgressTowersView>(container);
    Bind<IStaticDataService, StaticDataService>(container);
    if (!container.HasBinding<ISoundService>())
        container.Bind<ISoundService>().FromComponent(_soundService);
    Bind<ITalentService, TalentService>(container);
    // AchievementsService takes this view and the toast spawner by reference in its constructor,
    // so both contracts need a binding before it can be made.
    Bind<IAchievementLevelView, LevelAchievementView>(container);
    // WindowService stands behind two contracts, this one and IWindowService further down. Each is
    // checked separately, so a host that has bound one of them still gets WindowService for the
    // other.
    Bind<IAchievementToastSpawner, WindowService>(container);
    Bind<IAchievementsService, AchievementsService>(container);
    // The map's red dots and meta windows, the level's random events and tutorials.
    Bind<INotificationService, NotificationService>(container);
    Bind<ITutorialService, TutorialService>(container);
    Bind<IRandomEventsService, RandomEventsService>(container);
    if (!container.HasBinding<ICutSceneService>())
        container.Bind<ICutSceneService>().FromComponent(_cutSceneService);
    Bind<IUnitFactory, UnitFactory>(container);
    // Windows, and the system actions that their buttons call.
    Bind<IUIFactory, UIFactory>(container);
    Bind<IWindowService, WindowService>(container);
    if (!container.HasBinding<SystemActions>())
        container.Bind<SystemActions>().ToSelf();
    // Towers.
    Bind<ITowerFactory, TowerFactory>(container);
}

Engine::RoutineRunner::Id ProjectContextInstaller::StartCoroutine(Engine::Routine routine) {
    // The qualified name picks the base class's version; an unqualified call would come back to
    // this override without end.
    return Engine::Component::StartCoroutine(std::move(routine));
}

Engine::SceneObject* ProjectContextInstaller::Create(Engine::Container& project, std::string_view templateName) {
    auto original = Engine::Template::Load(templateName);
    auto& world = Engine::World::Current();
    // The callback gets the root while Instantiate is still at work. Doing its steps after the
    // return would be too late for components that use their services on waking.
    Engine::SceneObject* made = original->Instantiate(world, {}, [&project](Engine::SceneObject& root) {
        auto* installer = root.GetComponentInChildren<ProjectContextInstaller>(true);
        if (!installer)
            throw std::runtime_error("the project object has no ProjectContextInstaller");
        // The order counts: the bindings must exist before the container starts, and the
        // components under root are injected last, from what the first two steps provide.
        project.Install(*installer);
        project.Start();
        project.Inject(root);
    });
    // Without this the object would go with its scene, taking the component services and the
    // routines running on it along.
    made->SetPersistent(true);
    return made;
}

// Call this before Create, whose template holds components that are looked up by their registered
// names.
void RegisterFlowComponents() {
    RegisterStaticDataRecords();
    RegisterSoundComponents();
    RegisterLocalizationComponents();
    RegisterCutSceneComponents();
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<UpdateBehaviour>("UpdateBehaviour");
    registry.Register<SceneLoader>("SceneLoader");
    registry.Register<GameBootstrapper>("GameBootstrapper");
    registry.Register<ProjectContextInstaller>("ProjectContextInstaller");
    registry.Register<SceneContextCollector>("SceneContextCollector");
}

} // namespace Quillmoor
