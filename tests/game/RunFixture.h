#pragma once
// What every test of a whole run shares: the engine set up over the game's data, the run's services bound into the
// project container from the test world's doubles, and the boot and tear-down of the project object. The world
// type names its doubles: store, device, texts, sound, staticData, uiFactory, talents, achievements,
// notifications, tutorials, randomEvents, project, projectObject and loader.

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/inject/Container.h"
#include "engine/inject/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneLoader.h"
#include "engine/setup/EngineTypes.h"
#include "engine/storage/SettingsStore.h"
#include "infrastructure/installers/ProjectContextInstaller.h"
#include "infrastructure/scene/SceneLoader.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/ITutorialService.h"
#include "infrastructure/services/IUIFactory.h"
#include "support/GameData.h"
#include "ui/level/LevelUiComponents.h"
#include "ui/meta/MetaComponents.h"
#include "ui/windows/WindowComponents.h"

namespace Quillmoor {

inline void PrepareRun(Engine::World& world) {
    Engine::Assets::SetRoot(QUILLMOOR_DATA_DIR);
    Engine::RegisterEngineTypes();
    HobrenfelLab::RegisterToolkitComponents();
    Engine::Audio::LoadMixer("sounds/mixer.json");
    RegisterFlowComponents();
    RegisterWindowComponents();
    RegisterLevelUiComponents();
    RegisterMetaComponents();
    // Pictures are decoded by the backend; here a picture is a blank of the size its file gives.
    Engine::Assets::RegisterLoader<Engine::Texture>(BlankPicture);
    Engine::Input::Reset();
    Engine::Input::Install(world);
}

template <class W>
void BindRunDoubles(W& w) {
    w.project.template Bind<Engine::Container>().FromInstance(w.project);
    w.project.template Bind<Engine::SettingsStore>().FromInstance(*w.store);
    w.project.template Bind<Engine::Device>().FromInstance(w.device);
    w.project.template Bind<Engine::Localization>().FromInstance(w.texts);
    w.project.template Bind<ISoundService>().FromInstance(w.sound);
    w.project.template Bind<IStaticDataService>().FromInstance(w.staticData);
    w.project.template Bind<IUIFactory>().FromInstance(w.uiFactory);
    w.project.template Bind<ITalentService>().FromInstance(w.talents);
    w.project.template Bind<IAchievementsService>().FromInstance(w.achievements);
    w.project.template Bind<INotificationService>().FromInstance(w.notifications);
    w.project.template Bind<ITutorialService>().FromInstance(w.tutorials);
    w.project.template Bind<IRandomEventsService>().FromInstance(w.randomEvents);
}

template <class W>
void BootRun(W& w) {
    w.projectObject = ProjectContextInstaller::Create(w.project);
    w.loader = w.projectObject->template GetComponent<SceneLoader>();
    Engine::SceneLoader::LoadScene(w, "Boot", Engine::SceneContext::Hook(w.project));
}

/// The scene's windows let go of the services before the doubles go.
template <class W>
void EndRun(W& w) {
    w.UnloadScene();
    w.Frames(1);
    w.DestroyImmediate(w.projectObject);
}

} // namespace Quillmoor
