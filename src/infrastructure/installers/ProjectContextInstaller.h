#pragma once
// The composition root: a component of the project-wide object, which lives for the whole run, that binds every
// service of the run once. Services get their dependencies through their constructors; components through the
// Construct methods that the container calls before they wake.

#include "engine/core/Object.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/services/ICoroutineRunner.h"

#include <memory>

namespace Quillmoor {

class AssetProvider;
class CutSceneService;
class SceneLoader;
class SoundService;
class UpdateBehaviour;

class ProjectContextInstaller : public Engine::Component, public Engine::Installer, public ICoroutineRunner {
public:
    static void Describe(Engine::Fields<ProjectContextInstaller>& fields);

    ProjectContextInstaller();
    ~ProjectContextInstaller() override;

    void InstallBindings(Engine::Container& container) override;
    /// On this component, so the routine runs on across scene changes until it ends.
    Engine::RoutineRunner::Id StartCoroutine(Engine::Routine routine) override;

    /// Makes the project-wide object from its template into project: installed, started and injected before
    /// any of it wakes. The host binds the settings store, the device, the texts and project itself first.
    static Engine::SceneObject* Create(Engine::Container& project, std::string_view templateName = "project/Project");

private:
    Engine::Ref<UpdateBehaviour> _updateBehaviourService;
    Engine::Ref<SceneLoader> _sceneLoader;
    Engine::Ref<SoundService> _soundService;
    Engine::Ref<CutSceneService> _cutSceneService;
    std::unique_ptr<AssetProvider> _assetProvider; // only starts the asset system; the bound one is the container's
};

/// The component types of the game's flow: the update hub, the scene loader, the boot scene's bootstrapper, the
/// map's scene-context collector and the composition root.
void RegisterFlowComponents();

} // namespace Quillmoor
