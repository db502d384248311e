#pragma once
// The settings windows and the first-run profile as the game makes them: their real templates copied through the
// container under an interface root, served by a real progress, save service and texts, and by doubles that
// record what was asked of the sound, the game's actions and the device.

#include "ServiceDoubles.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/inject/Container.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Controls.h"
#include "infrastructure/assets/AssetProvider.h"
#include "infrastructure/factories/ContainerFactory.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "support/GameData.h"
#include "support/TestWorld.h"
#include "ui/windows/WindowComponents.h"
#include "world/SystemActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillmoor {

struct RecordingSound : QuietSound {
    std::vector<std::pair<float, float>> sound, music; // value, duration
    void ChangeSoundVolume(float value, float duration) override { sound.emplace_back(value, duration); }
    void ChangeMusicVolume(float value, float duration) override { music.emplace_back(value, duration); }
};

struct RecordingActions : SystemActions {
    std::vector<std::string> calls;
    void Restart() override { calls.push_back("Restart"); }
    void LoadLevelByID(LevelID id) override { calls.push_back("Level " + std::to_string(int(id))); }
    void LoadLevelSelectMenu() override { calls.push_back("Map"); }
    void LoadMainMenu() override { calls.push_back("MainMenu"); }
    void PauseGame() override { calls.push_back("Pause"); }
    void ResumeGame() override { calls.push_back("Resume"); }
};

/// The back key, pressed by the test.
struct BackKey : IGlobalInputService {
    void Init() override {}
    void EnableInput() override {}
    void DisableInput() override {}
    void AddActionToStack(std::function<void()>) override {}
    void AddActionToStack(std::function<void()>, Engine::SceneObject&) override {}
    void Press() { OnEscapeButtonPressed(); }
};

struct ProfileFixture {
    std::unique_ptr<Engine::SettingsStore> store = Engine::SettingsStore::InMemory();
    PersistentProgressService progress;
    SaveLoadService saves{progress, *store};
    Engine::Localization texts;
    LocalizationService localization{texts};
    RecordingSound sound;
    BackKey back;
    RecordingActions actions;
    Engine::HeadlessDevice device;
    Engine::Container container;
    AssetProvider provider;
    ContainerFactory factory{provider, container};
    // Last, so that its objects go before the services they hold on to.
    TestWorld world;
    Engine::SceneObject* root = nullptr;

    ProfileFixture() {
        UseGameData();
        RegisterWindowComponents();
        container.Bind<LocalizationService>().FromInstance(localization);
        container.Bind<ISoundService>().FromInstance(sound);
        container.Bind<IGlobalInputService>().FromInstance(back);
        container.Bind<SystemActions>().FromInstance(actions);
        container.Bind<IPersistentProgressService>().FromInstance(progress);
        container.Bind<ISaveLoadService>().FromInstance(saves);
        container.Bind<Engine::Device>().FromInstance(device);
        container.Bind<Engine::SettingsStore>().FromInstance(*store); // the settings' frame-rate switch
        root = factory.Instantiate(*Engine::Template::Load("windows/UIRoot"));
    }

    /// The window made from its template, after its first frames.
    template <class W>
    W* Open(const char* name) {
        Engine::SceneObject* made = factory.Instantiate(*Engine::Template::Load(std::string("windows/") + name), root);
        EXPECT_NE(made, nullptr);
        world.Frames(2);
        W* window = made ? made->GetComponent<W>() : nullptr;
        EXPECT_NE(window, nullptr) << name;
        return window;
    }

    template <class C>
    static C& At(Engine::SceneObject& window, const char* path) {
        Engine::SceneObject* object = window.Find(path);
        if (!object)
            throw std::runtime_error(std::string("no object ") + path);
        C* component = object->GetComponent<C>();
        if (!component)
            throw std::runtime_error(std::string("no such component on ") + path);
        return *component;
    }

    /// What a later run would load from the store.
    std::shared_ptr<PlayerProgress> Reloaded() {
        PersistentProgressService next;
        SaveLoadService reader(next, *store);
        auto loaded = reader.LoadMainProgress();
        EXPECT_NE(loaded, nullptr);
        return loaded ? loaded : std::make_shared<PlayerProgress>();
    }
};

} // namespace Quillmoor
