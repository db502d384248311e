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

#include <stdexcept>

namespace Quillmoor {

void ProjectContextInstaller::Describe(Engine::Fields<ProjectContextInstaller>& fields) {
    fields("_updateBehaviourService", &ProjectContextInstaller::_updateBehaviourService);
    fields("_sceneLoader", &ProjectContextInstaller::_sceneLoader);
    fields("_soundService", &ProjectContextInstaller::_soundService);
}

ProjectContextInstaller::ProjectContextInstaller() = default;
ProjectContextInstaller::~ProjectContextInstaller() = default;

// A contract bound before the installer runs (by the host, or a test with its own doubles) keeps that binding.
void ProjectContextInstaller::InstallBindings(Engine::Container& container) {
    _assetProvider = std::make_unique<AssetProvider>();
    _assetProvider->Initialize();

    // Factories and systems.
    if (!container.HasBinding<IContainerFactory>())
        container.Bind<IContainerFactory>().To<ContainerFactory>();
    if (!container.HasBinding<ISceneLoader>())
        container.Bind<ISceneLoader>().FromComponent(_sceneLoader);
    if (!container.HasBinding<IGameStateMachine>())
        container.Bind<IGameStateMachine>().To<GameStateMachine>();
    // Infrastructure services.
    if (!container.HasBinding<ICoroutineRunner>())
        container.Bind<ICoroutineRunner>().FromInstance(*this);
    if (!container.HasBinding<IAssetProvider>())
        container.Bind<IAssetProvider>().To<AssetProvider>();
    if (!container.HasBinding<IPersistentProgressService>())
        container.Bind<IPersistentProgressService>().To<PersistentProgressService>();
    if (!container.HasBinding<ISaveLoadService>())
        container.Bind<ISaveLoadService>().To<SaveLoadService>();
    if (!container.HasBinding<LocalizationService>())
        container.Bind<LocalizationService>().ToSelf();
    if (!container.HasBinding<IUpdateBehaviourService>())
        container.Bind<IUpdateBehaviourService>().FromComponent(_updateBehaviourService);
    if (!container.HasBinding<ISceneContextService>())
        container.Bind<ISceneContextService>().To<SceneContextService>();
    if (!container.HasBinding<IGlobalInputService>())
        container.Bind<IGlobalInputService>().To<GlobalInputService>();
    // Configuration, sound, talents and achievements.
    if (!container.HasBinding<IStaticDataAssets>())
        container.Bind<IStaticDataAssets>().To<ProviderStaticDataAssets>();
    if (!container.HasBinding<ITowersProgressView>())
        container.Bind<ITowersProgressView>().To<ProgressTowersView>();
    if (!container.HasBinding<IStaticDataService>())
        container.Bind<IStaticDataService>().To<StaticDataService>();
    if (!container.HasBinding<ISoundService>())
        container.Bind<ISoundService>().FromComponent(_soundService);
    if (!container.HasBinding<ITalentService>())
        container.Bind<ITalentService>().To<TalentService>();
    if (!container.HasBinding<IAchievementLevelView>())
        container.Bind<IAchievementLevelView>().To<NoLevelView>();
    if (!container.HasBinding<IAchievementToastSpawner>())
        container.Bind<IAchievementToastSpawner>().To<LoggedToasts>();
    if (!container.HasBinding<IAchievementsService>())
        container.Bind<IAchievementsService>().To<AchievementsService>();
    // The meta-game's notifications, the tutorials and the random events arrive with their screens.
    if (!container.HasBinding<INotificationService>())
        container.Bind<INotificationService>().To<NoNotifications>();
    if (!container.HasBinding<ITutorialService>())
        container.Bind<ITutorialService>().To<NoTutorials>();
    if (!container.HasBinding<IRandomEventsService>())
        container.Bind<IRandomEventsService>().To<NoRandomEvents>();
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
    RegisterStaticDataRecords();
    RegisterSoundComponents();
    RegisterLocalizationComponents();
    auto& registry = Engine::ComponentRegistry::Instance();
    registry.Register<UpdateBehaviour>("UpdateBehaviour");
    registry.Register<SceneLoader>("SceneLoader");
    registry.Register<GameBootstrapper>("GameBootstrapper");
    registry.Register<ProjectContextInstaller>("ProjectContextInstaller");
    registry.Register<SceneContextCollector>("SceneContextCollector");
}

} // namespace Quillmoor
