/*
 * Boots the game on a headless device with fakes for its services and checks how control passes
 * between scenes: start-up to the main menu, the loader's fades, the map state, and what the asset
 * cache keeps. The recording fakes append a name to one shared list as they are called, and tests
 * compare that list with the order they expect. A test makes a FlowWorld, which empties the list
 * and binds the doubles, adjusts the store or a fake, then calls Boot and runs frames. Whatever
 * start-up reads has to be in place before Boot.
 */
#include "RunFixture.h"
#include "ServiceDoubles.h"
#include "StaticDataFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/inject/Container.h"
#include "engine/inject/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/setup/EngineTypes.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/helpers/LocalizationHelper.h"
#include "infrastructure/installers/ProjectContextInstaller.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SavedJson.h"
#include "infrastructure/scene/SceneLoader.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IGameStateMachine.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/ITutorialService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/LoadMapMenuState.h"
#include "support/GameData.h"
#include "support/TestWorld.h"
#include "ui/windows/WindowComponents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillmoor;

namespace {

// Global, so it outlives a world. The FlowWorld constructor empties it, and a test that wants only
// a later stretch of calls clears it again itself.
std::vector<std::string> calls;

// Only these two calls leave an entry; whatever else is inherited from QuietSound stays out of the
// compared lists.
struct RecordingSound : QuietSound {
    void LoadSoundSettings() override { calls.push_back("LoadSoundSettings"); }
    void PlayMenuMusic() override { calls.push_back("PlayMenuMusic"); }
};
struct RecordingStaticData : StaticDataFixture {
    // Read when Load runs, so a test sets it before Boot.
    bool broken = false;
    Engine::Task<void> Load() override {
        // Recorded ahead of the throw, so the list shows the step was reached even when it fails.
        calls.push_back("Load");
        if (broken)
            throw std::runtime_error("GameStaticData: a duplicate level id");
        // Makes the function a coroutine, so the error above goes to the task's promise instead of
        // leaving a plain function call.
        co_return;
    }
    Engine::Task<void> PreloadUI() override {
        calls.push_back("PreloadUI");
        co_return;
    }
};
struct FakeUIFactory : QuietUIFactory {
    Engine::Task<void> InitUIRoot() override {
        calls.push_back("InitUIRoot");
        co_return;
    }
    void ClearUIRoot() override { calls.push_back("ClearUIRoot"); }
};
struct RecordingTalents : QuietTalents {
    void LoadTalents() override { calls.push_back("LoadTalents"); }
};
struct RecordingAchievements : QuietAchievements {
    // The prefix tells this call from the notifications' Initialize in the shared list.
    void Initialize() override { calls.push_back("Achievements.Initialize"); }
};
struct FakeNotifications : QuietNotifications {
    Engine::Task<void> Initialize() override {
        calls.push_back("Notifications.Initialize");
        co_return;
    }
};
struct FakeTutorials : ITutorialService {
    void CheckLevelEndTutorial() override { calls.push_back("CheckLevelEndTutorial"); }
};
struct FakeRandomEvents : IRandomEventsService {
    // Leaves no entry, so a clean-up does not show in the compared lists.
    void CleanUp() override {}
};

/// The run as the host makes it, with the services that other parts of the game provide played by fakes.
struct FlowWorld : TestWorld {
    // All members are constructed before this body runs, wherever they stand in the class, so the
    // helpers get a complete world. The language is set here because start-up picks the game's
    // language from the device.
    explicit FlowWorld(std::string language = "uk") {
        calls.clear();
        PrepareRun(*this);
        device.Configure().language = std::move(language);
        BindRunDoubles(*this);
    }
    // The body of a destructor runs before the members go, so EndRun still finds the container,
    // the device and the fakes alive.
    ~FlowWorld() { EndRun(*this); }

    // Kept apart from the constructor so that a test can first fill the store or break a fake.
    void Boot() { BootRun(*this); }

    // Owned by this world, so a save made in one pass of a test's loop is not there in the next.
    std::unique_ptr<Engine::SettingsStore> store = Engine::SettingsStore::InMemory();
    Engine::HeadlessDevice device;
    Engine::Localization texts;
    RecordingSound sound;
    RecordingStaticData staticData;
    FakeUIFactory uiFactory;
    RecordingTalents talents;
    RecordingAchievements achievements;
    FakeNotifications notifications;
    FakeTutorials tutorials;
    FakeRandomEvents randomEvents;
    // Declared after the fakes and so destroyed before them: the doubles outlive the container
    // they are bound in.
    Engine::Container project;
    // This pointer and the next start null and are not set in this struct; tests use them only
    // after Boot.
    Engine::SceneObject* projectObject = nullptr;
    SceneLoader* loader = nullptr;
};

} // namespace

TEST(StartUp, AFreshSaveReachesTheMainMenuWithTheDevicesLanguageStored) {
    // The rows are a bare language code, one with a hyphenated region and one with an underscore:
    // ru_RU has to end at index 2, fr-FR at 0.
    for (auto [language, index] : {std::pair{"uk", 3}, {"fr-FR", 0}, {"ru_RU", 2}}) {
        FlowWorld world(language);
        world.Boot();
        world.Frames(5);
        EXPECT_EQ(world.SceneName(), "MainMenu");
        auto& progress = world.project.Resolve<IPersistentProgressService>().Progress();
        EXPECT_EQ(progress.PlayerSettings.savedLanguage, index);
        EXPECT_EQ(world.texts.SelectedIndex(), index);
        EXPECT_TRUE(world.store->HasKey("PlayerProgress"));
        // Looks in the stored text itself, which shows that the choice was written and not merely
        // changed in memory.
        EXPECT_NE(world.store->GetString("PlayerProgress").find("\"savedLanguage\":" + std::to_string(index)),
                  std::string::npos);
        // The whole list is compared, so a missing, repeated or misplaced step fails.
        EXPECT_EQ(calls, (std::vector<std::string>{"LoadSoundSettings", "Load", "InitUIRoot", "PreloadUI",
                                                   "Achievements.Initialize", "LoadTalents", "PlayMenuMusic"}));
        EXPECT_FALSE(world.loader->Loading()); // the main menu comes at once at start-up
    }
}

TEST(StartUp, AStoredLanguageIsKeptAndOneOutOfRangeIsChosenAgain) {
    // The device asks for "ru", which is index 2. A stored 0 must win over it; a stored 9 is no
    // valid index, so the device decides and 2 comes out.
    for (auto [stored, expected] : {std::pair{0, 0}, {9, 2}}) {
        FlowWorld world("ru");
        PlayerProgress saved;
        saved.PlayerSettings.savedLanguage = stored;
        saved.NarrativeProgress.SetPlayerName("Odile");
        // Written before Boot under the key that start-up reads, in the form the game itself
        // saves.
        world.store->SetString("PlayerProgress", saved.ToJson().dump());
        world.Boot();
        world.Frames(5);
        EXPECT_EQ(world.SceneName(), "MainMenu");
        EXPECT_EQ(world.texts.SelectedIndex(), expected);
        const std::string asks[] = {"playerName"}; // texts name the loaded player
        EXPECT_EQ(LocalizationHelper::GetKeyValuePairByKey(asks), (Engine::TextVariables{{"playerName", "Odile"}}));
        // The helper is static and outlives this world, so its pointer to the player's progress is
        // dropped before the next pass.
        LocalizationHelper::SetPlayerProgress(nullptr);
        EXPECT_EQ(world.project.Resolve<IPersistentProgressService>().Progress().PlayerSettings.savedLanguage,
                  expected);
    }
}

TEST(StartUp, AFailedStepSaysWhyAndEndsTheGame) {
    FlowWorld world;
    world.staticData.broken = true;
    // Announced before Boot, because the error is logged while start-up runs.
    Engine::Log::ExpectError("a duplicate level id");
    world.Boot();
    world.Frames(5);
    EXPECT_EQ(world.SceneName(), "Boot");
    // On the headless device quitting is only a request, so the test can go on and read the
    // results.
    EXPECT_TRUE(world.device.QuitRequested());
    EXPECT_NE(BootstrapState::StartupError().find("duplicate level id"), std::string::npos);
    EXPECT_TRUE(world.store->HasKey("PlayerProgress")); // the first step had stored it
}

TEST(SceneLoader, FadesInLoadsWithProgressRunsOnLoadedAndFadesOut) {
    // The second pass throws from the callback and expects the same ending: the screen fades out,
    // lets input through and gives the back key back.
    for (bool failing : {false, true}) {
        FlowWorld world;
        world.Boot();
        world.Frames(5);
        auto& input = world.project.Resolve<IGlobalInputService>();
        int escapes = 0;
        input.OnEscapeButtonPressed.Add([&] { ++escapes; });
        auto* screen = world.projectObject->Find("LoadingScreen")->GetComponent<Engine::CanvasGroup>();
        EXPECT_EQ(screen->Alpha(), 0);

        bool loadedSeen = false;
        // A value the screen's alpha never has, so a callback that did not run cannot pass for one
        // that saw 1.
        float alphaAtLoaded = -1;
        if (failing)
            Engine::Log::ExpectError("the map broke");
        // The callback holds references to locals of this pass, which stay alive because the test
        // waits for the fade-out below. Both values are set before the throw, so the failing pass
        // can check them too.
        world.loader->LoadScene("LevelSelectMenu", [&] {
            loadedSeen = true;
            alphaAtLoaded = screen->Alpha();
            EXPECT_EQ(world.SceneName(), "LevelSelectMenu");
            if (failing)
                throw std::runtime_error("the map broke");
        });
        // Checked without running a frame: clicks are blocked from the call on, not from the end
        // of the fade.
        EXPECT_TRUE(screen->BlocksRaycasts());
        // The screen shows an enemy drawn from its model, under its name.
        Engine::SceneObject* portrait = world.projectObject->Find("LoadingScreen/Portrait");
        EXPECT_TRUE(portrait->ActiveSelf());
        EXPECT_NE(portrait->GetComponent<Engine::RawImage>()->GetTexture(), nullptr);
        EXPECT_FALSE(world.projectObject->Find("LoadingScreen/Picture")->ActiveSelf());
        EXPECT_FALSE(world.projectObject->Find("LoadingScreen/Title")->GetComponent<Engine::Text>()->GetText().empty());
        // After 1.2 seconds the screen is opaque and the callback has still not run.
        world.Run(1.2f);
        EXPECT_EQ(screen->Alpha(), 1);
        EXPECT_FALSE(loadedSeen); // still fading in
        // Counted from here, on top of the 1.2 seconds already run, so the whole change takes
        // between 3.2 and 3.7 seconds.
        float fadeOut = world.SecondsUntil(world.loader->OnFadeOutDone, 10);
        EXPECT_TRUE(loadedSeen);
        EXPECT_EQ(alphaAtLoaded, 1);
        EXPECT_GT(fadeOut, 2.0f);
        EXPECT_LT(fadeOut, 2.5f);
        EXPECT_EQ(screen->Alpha(), 0);
        EXPECT_FALSE(screen->BlocksRaycasts());
        EXPECT_FALSE(world.loader->Loading());

        // The back key is on again, and registered once.
        Engine::InputEvent key;
        key.type = Engine::InputEvent::Type::KeyDown;
        key.key = Engine::Key::Escape;
        // Press and release are queued in separate frames, so the game sees one whole key press. A
        // handler registered twice would count 2.
        Engine::Input::Queue(key);
        world.Frames(1);
        key.type = Engine::InputEvent::Type::KeyUp;
        Engine::Input::Queue(key);
        world.Frames(1);
        EXPECT_EQ(escapes, 1);
    }
}

TEST(MapState, EveryVisitRedoesTheLoadedStepsInOrderAndSaves) {
    FlowWorld world;
    world.Boot();
    world.Frames(5);
    auto& machine = world.project.Resolve<IGameStateMachine>();
    auto& progress = world.project.Resolve<IPersistentProgressService>().Progress();
    // The first visit comes from the main menu, the second from the map itself.
    for (int visit = 0; visit < 2; ++visit) {
        calls.clear();
        // Start-up stored 3 for "uk", so finding 0 and then 1 in the store proves that each visit
        // saved.
        progress.PlayerSettings.savedLanguage = visit; // seen in the store only once the map has saved
        machine.Enter<LoadMapMenuState>();
        world.SecondsUntil(world.loader->OnFadeOutDone, 10);
        EXPECT_EQ(world.SceneName(), "LevelSelectMenu");
        // The main menu clears the root as it is left; the map clears it on entry and not on its own exit.
        std::vector<std::string> expected{"ClearUIRoot", "Notifications.Initialize", "PlayMenuMusic",
                                          "CheckLevelEndTutorial"};
        // Leaving the main menu adds one clearing: the first visit expects ClearUIRoot twice at
        // the front, the second once.
        if (visit == 0)
            expected.insert(expected.begin(), "ClearUIRoot");
        EXPECT_EQ(calls, expected);
        EXPECT_NE(world.store->GetString("PlayerProgress").find("\"savedLanguage\":" + std::to_string(visit)),
                  std::string::npos);
        // The map root found in the scene context was set up: its bar counts the day's stars.
        Engine::SceneObject* stars = world.Find("Canvas/Currency/Stars");
        // Stops the test here, since the next line would dereference a null pointer.
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->GetComponent<Engine::Text>()->GetText(), "0/36");
    }
}

TEST(SceneLoader, TheTitlesPosterLeavesTheCacheWithItsSceneAndComesBackWithIt) {
    FlowWorld world;
    world.Boot();
    world.Frames(5);
    const std::string poster = "sprites/art/poster.svg", loading = "sprites/art/loading.svg";
    ASSERT_EQ(world.SceneName(), "MainMenu");
    EXPECT_TRUE(Engine::Assets::IsCached<Engine::Texture>(poster));
    EXPECT_TRUE(Engine::Assets::IsCached<Engine::Texture>(loading));

    // Goes to the loader directly with an empty callback, so the change of scene alone must empty
    // the cache, without help from a game state.
    world.loader->LoadScene("LevelSelectMenu", {});
    world.SecondsUntil(world.loader->OnFadeOutDone, 10);
    ASSERT_EQ(world.SceneName(), "LevelSelectMenu");
    // The cache is asked by type as well as path, so the sprite and the texture are checked
    // separately.
    EXPECT_FALSE(Engine::Assets::IsCached<Engine::Sprite>(poster));
    EXPECT_FALSE(Engine::Assets::IsCached<Engine::Texture>(poster));
    // The loading screen keeps its own picture: it shows at every change of scene.
    EXPECT_TRUE(Engine::Assets::IsCached<Engine::Texture>(loading));

    world.loader->LoadScene("MainMenu", {});
    world.SecondsUntil(world.loader->OnFadeOutDone, 10);
    ASSERT_EQ(world.SceneName(), "MainMenu");
    EXPECT_TRUE(Engine::Assets::IsCached<Engine::Texture>(poster));
}
