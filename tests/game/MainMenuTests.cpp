/*
 * Boots the game on a headless device into its title screen and checks the intro, the target frame
 * rate, the buttons, the back key and the frame-rate switch. A MenuWorld sets up the device and
 * binds doubles in its constructor; a test may still write to the store before Boot carries the
 * start-up through to the "MainMenu" scene. From there tests move time on with Run or Frames,
 * press keys and buttons, and read scene objects by path or the counters in the doubles. The
 * GraphicPrefs test skips Boot and uses just the world's device, store and container.
 */
#include "RunFixture.h"
#include "ServiceDoubles.h"
#include "StaticDataFixture.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/device/HeadlessDevice.h"
#include "engine/inject/Container.h"
#include "engine/inject/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/setup/EngineTypes.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/installers/ProjectContextInstaller.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/scene/SceneLoader.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ITutorialService.h"
#include "support/GameData.h"
#include "support/TestWorld.h"
#include "ui/windows/MainMenu.h"
#include "ui/windows/WindowComponents.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillmoor;

namespace {

// Only the two calls that tests count are overridden; everything else falls through to QuietSound.
struct CountingSound : QuietSound {
    int menuMusic = 0, clicks = 0;
    void PlayMenuMusic() override { ++menuMusic; }
    void PlayButtonSound() override { ++clicks; }
};

/// Counts the profile windows asked for and makes a stand-in for the settings window.
struct MenuUIFactory : QuietUIFactory {
    int logins = 0, settings = 0;
    void OpenLoginWindow() override { ++logins; }
    Made OpenAndReturnWindow(WindowID id) override {
        // The comparison adds 1 or 0, so a request for another window still gets an object but
        // leaves the count alone.
        settings += id == WindowID::SettingsMain;
        return Make();
    }
    // Being static, the coroutine keeps no pointer to the factory in its frame. The object is made
    // in the current world and carries no window components, so it never reacts to keys itself.
    static Made Make() {
        co_return Engine::Ref<Engine::SceneObject>(Engine::World::Current().CreateObject("Settings"));
    }
};

struct NoNotificationsHere : QuietNotifications {};
struct NoTutorialsHere : ITutorialService {
    void CheckLevelEndTutorial() override {}
};
struct NoRandomEventsHere : IRandomEventsService {
    void CleanUp() override {}
};

/// The run as the host makes it, booted into the title screen; configuration, talents and achievements are
/// played by doubles.
struct MenuWorld : TestWorld {
    explicit MenuWorld(int refreshRate = 60) {
        // The intro's "already played" state is static and outlives a world, so it is cleared
        // first; otherwise the second test in the same process would find the menu without its
        // intro.
        MainMenu::ResetIntro();
        PrepareRun(*this);
        // Set before Boot, since the start-up works from these values: the tests later expect
        // "v1.2.3" on screen and English texts in the exit popup.
        device.Configure().language = "en";
        device.Configure().version = "1.2.3";
        device.Configure().metrics = Engine::DisplayMetrics{{1920, 1080}, 96, 96, refreshRate};
        BindRunDoubles(*this);
    }
    // A destructor's body runs while every member is still alive, whereas the TestWorld base goes
    // after all of them. Work that needs both the scene and the services therefore has to happen
    // here.
    ~MenuWorld() { EndRun(*this); }

    // Steps at most ten frames, so a start-up that never reaches the menu ends the loop instead of
    // hanging. Boot reports no failure itself; a test that depends on the scene asserts its name.
    void Boot() {
        BootRun(*this);
        for (int i = 0; i < 10 && SceneName() != "MainMenu"; ++i)
            Frames(1);
        Frames(1);
    }
    // Loads the scene again with the same project container and without ResetIntro, which is what
    // makes the menu see a repeat visit within one run.
    void LoadMenuAgain() {
        Engine::SceneLoader::LoadScene(*this, "MainMenu", Engine::SceneContext::Hook(project));
        Frames(2);
    }

    // Gives null both for an unknown path and for an object lacking the component. At, Alpha and
    // Click use the result directly, so their paths must lead to an object with that component.
    template <class T>
    T* Get(const char* path) {
        Engine::SceneObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    glm::vec2 At(const char* path) { return Get<Engine::RectTransform>(path)->AnchoredPosition(); }
    float Alpha(const char* path) { return Get<Engine::CanvasGroup>(path)->Alpha(); }
    bool Shown(const char* path) { return Find(path)->ActiveSelf(); }
    void Click(const char* path) { Get<Engine::Button>(path)->Click(); }
    // Press and release go in separate frames, so the key is up again before the next call. One
    // press therefore moves the world on by two frames.
    void BackKey() {
        Engine::InputEvent key;
        key.type = Engine::InputEvent::Type::KeyDown;
        key.key = Engine::Key::Escape;
        Engine::Input::Queue(key);
        Frames(1);
        key.type = Engine::InputEvent::Type::KeyUp;
        Engine::Input::Queue(key);
        Frames(1);
    }

    std::unique_ptr<Engine::SettingsStore> store = Engine::SettingsStore::InMemory();
    Engine::HeadlessDevice device;
    Engine::Localization texts;
    CountingSound sound;
    StaticDataFixture staticData;
    MenuUIFactory uiFactory;
    QuietTalents talents;
    QuietAchievements achievements;
    NoNotificationsHere notifications;
    NoTutorialsHere tutorials;
    NoRandomEventsHere randomEvents;
    // Members are destroyed from the bottom up: the container goes before the services declared
    // above it, and the store goes last.
    Engine::Container project;
    Engine::SceneObject* projectObject = nullptr;
    SceneLoader* loader = nullptr;
};

// The intro's stages added up, with the button duration counted twice. Tests add 0.1 s or run it
// on top of time already spent, so they see the settled end state and not the exact moment of
// finishing.
constexpr float IntroSeconds = MainMenuTweener::POSTER_INTERVAL + MainMenuTweener::FLASH_DURATION +
                               MainMenuTweener::POSTER_FADE_DURATION + 2 * MainMenuTweener::PLAY_BUTTON_ANIM_DURATION +
                               MainMenuTweener::LOGO_FADE_DURATION;

} // namespace

TEST(MainMenu, TheIntroPlaysOnTheFirstVisitOfARunOnly) {
    MenuWorld world;
    world.Boot();
    ASSERT_EQ(world.SceneName(), "MainMenu");
    EXPECT_EQ(world.sound.menuMusic, 1);
    // Where the layout puts the buttons, as the intro found them.
    const auto& tweener = world.Get<MainMenu>("Canvas")->Tweener();
    // Copied by value because they are compared again after LoadMenuAgain, when the tweener behind
    // the reference belongs to a scene that has been replaced.
    const glm::vec2 playRest(tweener._playButtonDefaultPosition), settingsRest(tweener._settingsButtonDefaultPosition);
    // Guards the checks below: if the resting and the away position were equal, they would pass
    // without the button ever moving.
    EXPECT_NE(playRest, glm::vec2(MainMenuTweener::PLAY_BUTTON_ANIM_POSITION));

    // Poster up, buttons away, logo hidden; the version's text is filled; the desktop exit button is hidden.
    EXPECT_TRUE(world.Shown("Canvas/Poster"));
    EXPECT_EQ(world.Alpha("Canvas/Poster"), 1);
    EXPECT_EQ(world.Alpha("Canvas/Logo"), 0);
    EXPECT_EQ(world.At("Canvas/PlayButton"), glm::vec2(MainMenuTweener::PLAY_BUTTON_ANIM_POSITION));
    EXPECT_EQ(world.At("Canvas/SettingsButton"), glm::vec2(MainMenuTweener::SETTINGS_BUTTON_ANIM_POSITION));
    EXPECT_EQ(world.Get<Engine::Text>("Canvas/Version")->GetText(), "v1.2.3");
    EXPECT_FALSE(world.Shown("Canvas/ExitButton"));

    // The flash peaks and hides the poster behind it.
    world.Run(MainMenuTweener::POSTER_INTERVAL + MainMenuTweener::FLASH_DURATION + 0.05f);
    EXPECT_EQ(world.Alpha("Canvas/Poster"), 0);
    EXPECT_GT(world.Alpha("Canvas/WhiteSplash"), 0.9f);

    world.Run(IntroSeconds);
    EXPECT_FALSE(world.Shown("Canvas/Poster"));
    EXPECT_EQ(world.Alpha("Canvas/WhiteSplash"), 0);
    EXPECT_EQ(world.Alpha("Canvas/Logo"), 1);
    EXPECT_EQ(world.At("Canvas/PlayButton"), playRest);
    EXPECT_EQ(world.At("Canvas/SettingsButton"), settingsRest);

    // Back from the map in the same run: the menu stands at once.
    world.LoadMenuAgain();
    EXPECT_FALSE(world.Shown("Canvas/Poster"));
    EXPECT_EQ(world.Alpha("Canvas/Logo"), 1);
    EXPECT_EQ(world.At("Canvas/PlayButton"), playRest);
}

TEST(MainMenu, AimsAtNinetyFramesOnANinetyHertzDisplayOnly) {
    // Each row needs its own world, as the refresh rate is fixed in the constructor. Faster
    // displays fall back to 60: 120 and 144 do not get 90. The first pair spells out its type so
    // that the list's element type can be deduced from it.
    for (auto [hertz, fps] : {std::pair{90, 90}, {60, 60}, {120, 60}, {144, 60}}) {
        MenuWorld world(hertz);
        world.Boot();
        EXPECT_EQ(world.device.TargetFrameRate(), fps) << hertz;
        EXPECT_EQ(world.device.VSyncCount(), 0);
    }
}

TEST(MainMenu, PlayLeadsANewPlayerToTheProfileAndAReturningOneToTheMap) {
    for (bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "returning" : "new");
        MenuWorld world;
        if (returning) {
            PlayerProgress saved;
            saved.NarrativeProgress.SetLoginPassed();
            // The same key and text form that the save service uses, written before Boot so that
            // the start-up finds a player whose login is done.
            world.store->SetString("PlayerProgress", saved.ToJson().dump());
        }
        world.Boot();
        // Waits out the intro, so the click meets buttons at rest and the slide-away starts from
        // there.
        world.Run(IntroSeconds + 0.1f);
        world.Click("Canvas/PlayButton");
        EXPECT_EQ(world.sound.clicks, 1);
        if (returning) {
            EXPECT_TRUE(world.loader->Loading()); // behind the loading screen, without the slide-away
            world.Run(5);
            EXPECT_EQ(world.SceneName(), "LevelSelectMenu");
            EXPECT_EQ(world.uiFactory.logins, 0);
            continue;
        }
        // The logo fades, then both buttons slide away, and only then the profile opens.
        world.Run(0.9f);
        EXPECT_EQ(world.uiFactory.logins, 0);
        world.Run(0.1f);
        EXPECT_EQ(world.uiFactory.logins, 1);
        EXPECT_EQ(world.Alpha("Canvas/Logo"), 0);
        EXPECT_EQ(world.At("Canvas/PlayButton"), glm::vec2(MainMenuTweener::PLAY_BUTTON_ANIM_POSITION));
        EXPECT_EQ(world.At("Canvas/SettingsButton"), glm::vec2(MainMenuTweener::SETTINGS_BUTTON_ANIM_POSITION));
        // From now on the back key belongs to the profile window.
        world.BackKey();
        EXPECT_FALSE(world.Shown("Canvas/ExitPopup"));
        EXPECT_EQ(world.SceneName(), "MainMenu");
    }
}

TEST(MainMenu, TheBackKeyAsksBeforeLeavingUnlessTheSettingsAreOpen) {
    MenuWorld world;
    world.Boot();
    world.Run(IntroSeconds + 0.1f);

    // The key toggles the popup: the first press opens it and the next one closes it.
    world.BackKey();
    ASSERT_TRUE(world.Shown("Canvas/ExitPopup"));
    EXPECT_EQ(world.Get<Engine::Text>("Canvas/ExitPopup/Panel/Label")->GetText(), "Exit");
    EXPECT_EQ(world.Get<Engine::Text>("Canvas/ExitPopup/Panel/Description")->GetText(), "Are you sure?");
    EXPECT_EQ(world.Get<Engine::Text>("Canvas/ExitPopup/Panel/ConfirmButton/Label")->GetText(), "Yes");
    world.BackKey();
    EXPECT_FALSE(world.Shown("Canvas/ExitPopup"));

    // Opened once more to leave through the deny button, which must close the popup without asking
    // the device to quit.
    world.BackKey();
    world.Click("Canvas/ExitPopup/Panel/DenyButton");
    world.Frames(1);
    EXPECT_FALSE(world.Shown("Canvas/ExitPopup"));
    EXPECT_FALSE(world.device.QuitRequested());

    // With the settings window open the key is the window's; once it is gone the menu answers again.
    world.Click("Canvas/SettingsButton");
    world.Click("Canvas/SettingsButton"); // a second press opens no second window
    world.Frames(1);
    auto* menu = world.Get<MainMenu>("Canvas");
    // An assertion rather than an expectation, because the window is handed to Destroy further
    // down.
    ASSERT_NE(menu->SettingsWindow(), nullptr);
    EXPECT_EQ(world.uiFactory.settings, 1);
    world.BackKey();
    EXPECT_FALSE(world.Shown("Canvas/ExitPopup"));
    // Destroying the object plays the part of closing the window; the menu must notice that it is
    // gone without being told.
    world.Destroy(menu->SettingsWindow());
    world.Frames(1);

    world.BackKey();
    ASSERT_TRUE(world.Shown("Canvas/ExitPopup"));
    world.Click("Canvas/ExitPopup/Panel/ConfirmButton");
    // No frame runs in between, so the quit request has to be made within the click itself.
    EXPECT_TRUE(world.device.QuitRequested());
}

TEST(GraphicPrefs, SwitchesBetweenSixtyAndFortyFiveAndRemembersIt) {
    MenuWorld world;
    auto original = Engine::Template::Parse(R"({ "name": "Fps", "components": { "GraphicPrefs": {} },
        "children": [ { "name": "Label", "components": { "Text": {} } } ] })",
                                            "templates/tests/fps.json");
    // Every call makes a fresh copy injected from the same container, so a second copy can stand
    // for the switch in a later scene, sharing the store and the device.
    auto make = [&] {
        return original->Instantiate(world, {}, [&](Engine::SceneObject& root) { world.project.Inject(root); });
    };
    // Starts from 1 so that the 0 expected below must have been written by the component.
    world.device.SetVSyncCount(1);
    auto* fps = make();
    world.Frames(1);
    auto* prefs = fps->GetComponent<GraphicPrefs>();
    auto* label = fps->Find("Label")->GetComponent<Engine::Text>();
    EXPECT_EQ(world.device.VSyncCount(), 0);
    EXPECT_EQ(world.device.TargetFrameRate(), 60); // nothing stored yet
    EXPECT_EQ(label->GetText(), "FPS: 60");

    struct Row {
        int before, after, vsync;
    };
    // Rows follow on from each other: 60 to 45 with vsync 0, back to 60 with vsync 1, then 45
    // again. They must end on 45, which the checks after the loop expect to find stored.
    for (Row row : {Row{60, 45, 0}, Row{45, 60, 1}, Row{60, 45, 0}}) {
        EXPECT_EQ(world.device.TargetFrameRate(), row.before);
        prefs->FPSChange();
        EXPECT_EQ(world.device.TargetFrameRate(), row.after);
        EXPECT_EQ(world.device.VSyncCount(), row.vsync);
        EXPECT_EQ(TechnicalSaver::LoadFPSPrefs(*world.store), row.after);
        EXPECT_EQ(label->GetText(), "FPS: " + std::to_string(row.after));
    }

    // Any other rate is left alone and nothing is stored.
    world.device.SetTargetFrameRate(90);
    prefs->FPSChange();
    EXPECT_EQ(world.device.TargetFrameRate(), 90);
    EXPECT_EQ(TechnicalSaver::LoadFPSPrefs(*world.store), 45);

    // The stored choice holds in the next scene.
    world.device.SetTargetFrameRate(60);
    auto* again = make();
    world.Frames(1);
    EXPECT_EQ(world.device.TargetFrameRate(), 45);
    EXPECT_EQ(again->Find("Label")->GetComponent<Engine::Text>()->GetText(), "FPS: 45");
}
