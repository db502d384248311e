/*
 * Works the settings windows through their own widgets and checks what follows: the calls noted by
 * the fixture's sound and action doubles, the saved record read back with Reloaded(), and the
 * sprites, texts and states on screen. Each test builds its own ProfileFixture, so settings do not
 * pass from one to the next. Closing takes a short fade, so tests run the world for 0.3 s before
 * they expect a window to be gone or open the next one.
 */
#include "ProfileFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/helpers/BuildSettings.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/windows/SettingsWindows.h"
#include "ui/windows/Widgets.h"

using namespace Quillmoor;

namespace {

// An image without a sprite gives an empty name, so a comparison with an expected name fails
// cleanly instead of following a null pointer.
std::string SpriteOf(Engine::SceneObject& window, const char* path) {
    const auto& sprite = ProfileFixture::At<Engine::Image>(window, path).GetSprite();
    return sprite ? sprite->name : "";
}

} // namespace

TEST(SettingsWindows, EveryControlChangesTheLiveSettingsAndIsSavedAtOnce) {
    ProfileFixture f;
    auto* window = f.Open<SettingsViewMain>("SettingsMain");
    Engine::SceneObject& w = window->Owner();
    EXPECT_TRUE(f.sound.sound.empty()); // showing the record changes nothing
    // Opening must not write to the store either: there is no saved progress until a control is
    // moved.
    EXPECT_FALSE(f.store->HasKey(SaveLoadService::PROGRESS_KEY));

    int effectsRaised = 0;
    // The hub is static and outlives this test, while the listener writes to a local counter. It
    // therefore has to be removed before the test returns; the checks in between are all EXPECT,
    // which do not leave early.
    auto id = EventHub::OnEffectsSettingsChanged.Add([&effectsRaised] { ++effectsRaised; });
    auto& soundSlider = ProfileFixture::At<Engine::Slider>(w, "Panel/Sound/Slider");
    auto& musicSlider = ProfileFixture::At<Engine::Slider>(w, "Panel/Music/Slider");

    soundSlider.SetValue(0.35f);
    // The last noted call holds the volume and its fade time, so the slider's value must arrive
    // unscaled.
    EXPECT_EQ(f.sound.sound.back(), std::make_pair(0.35f, SettingsViewBase::VOLUME_FADE_DURATION));
    EXPECT_FLOAT_EQ(f.Reloaded()->PlayerSettings.soundVolume, 0.35f);
    EXPECT_TRUE(f.Reloaded()->PlayerSettings.soundOn);
    EXPECT_EQ(SpriteOf(w, "Panel/Sound/Icon"), "sprites/icons/sound_on");

    // However the drag went, the flag says whether anything is heard.
    soundSlider.SetValue(0.1f);
    // A drag arrives as a row of values. 0.1 still counts as on, and the final 0 must turn the
    // flag off and save exactly 0.
    soundSlider.SetValue(0);
    EXPECT_FALSE(f.Reloaded()->PlayerSettings.soundOn);
    EXPECT_EQ(f.Reloaded()->PlayerSettings.soundVolume, 0);
    EXPECT_EQ(SpriteOf(w, "Panel/Sound/Icon"), "sprites/icons/sound_off");

    musicSlider.SetValue(0);
    EXPECT_EQ(SpriteOf(w, "Panel/Music/Icon"), "sprites/icons/music_off");
    // The way back from silence: 0.8 turns the music on again, and 0.6, a move between two audible
    // values, must not flip it off.
    musicSlider.SetValue(0.8f);
    musicSlider.SetValue(0.6f);
    EXPECT_EQ(f.sound.music.back(), std::make_pair(0.6f, SettingsViewBase::VOLUME_FADE_DURATION));
    EXPECT_EQ(SpriteOf(w, "Panel/Music/Icon"), "sprites/icons/music_on");
    EXPECT_FLOAT_EQ(f.Reloaded()->PlayerSettings.musicVolume, 0.6f);
    EXPECT_TRUE(f.Reloaded()->PlayerSettings.musicOn);

    // Switching effects raises the hub event once and saves the flag.
    ProfileFixture::At<Engine::Toggle>(w, "Panel/Effects/Toggle").SetIsOn(false);
    EXPECT_EQ(effectsRaised, 1);
    EXPECT_FALSE(f.Reloaded()->PlayerSettings.effects);
    ProfileFixture::At<Engine::Toggle>(w, "Panel/Vibration/Toggle").SetIsOn(false);
    EXPECT_FALSE(f.Reloaded()->PlayerSettings.vibro);
    EventHub::OnEffectsSettingsChanged.Remove(id);

    // A window opened later shows the latest values.
    window->CloseWindow();
    f.world.Run(0.3f);
    auto* again = f.Open<SettingsViewMap>("SettingsMap");
    // The sound was last dragged to 0 and the music to 0.6 in the other window, so both windows
    // must read the same record.
    EXPECT_FLOAT_EQ(ProfileFixture::At<Engine::Slider>(again->Owner(), "Panel/Sound/Slider").Value(), 0);
    EXPECT_FLOAT_EQ(ProfileFixture::At<Engine::Slider>(again->Owner(), "Panel/Music/Slider").Value(), 0.6f);
    EXPECT_FALSE(ProfileFixture::At<Engine::Toggle>(again->Owner(), "Panel/Effects/Toggle").IsOn());
}

namespace {

/// The touch layout: two on/off switches in place of the sliders.
struct TouchSettings : SettingsViewLevel {
    // Passes on the base class's fields and adds none, which is enough to register the type under
    // its own name.
    static void Describe(Engine::Fields<TouchSettings>& fields) { fields.Base<SettingsViewLevel>(); }
    // Fills the base's touch members by hand, as this test loads no window layout. It must run
    // before the object is switched on. The music switch gets no picture, so only the sound
    // picture can be checked.
    void Use(Engine::Toggle* sound, Engine::Toggle* music, Engine::Image* soundImage,
             std::shared_ptr<Engine::Sprite> onSprite, std::shared_ptr<Engine::Sprite> offSprite) {
        _soundMobileToggle = Engine::Ref<Engine::Toggle>(sound);
        _musicMobileToggle = Engine::Ref<Engine::Toggle>(music);
        _soundMobileToggleTargetImage = Engine::Ref<Engine::Image>(soundImage);
        _onSprite = std::move(onSprite);
        _offSprite = std::move(offSprite);
    }
};

} // namespace

TEST(SettingsWindows, TheSoundSwitchesMuteAndRestoreFullVolume) {
    ProfileFixture f;
    Engine::ComponentRegistry::Instance().Register<TouchSettings>("TouchSettings");
    // Neither 0 nor 1, so the test can tell a restored volume from full volume. It has to be set
    // before the window is switched on and reads it.
    f.progress.Progress().PlayerSettings.soundVolume = 0.4f;
    auto* object = f.world.CreateObject("Touch", f.root);
    // Kept off while it is put together, so that the window does not wake before it has its
    // widgets and its services.
    object->SetActive(false);
    auto* sound = f.world.Make<Engine::Toggle>("Sound", object);
    auto* music = f.world.Make<Engine::Toggle>("Music", object);
    auto* picture = f.world.Make<Engine::Image>("Picture", object);
    auto* window = object->AddComponent<TouchSettings>();
    auto on = std::make_shared<Engine::Sprite>(), off = std::make_shared<Engine::Sprite>();
    window->Use(sound, music, picture, on, off);
    f.container.Inject(*object);
    object->SetActive(true);
    f.world.Frames(1);
    EXPECT_TRUE(sound->IsOn());
    EXPECT_EQ(picture->GetSprite(), on);

    sound->SetIsOn(false);
    EXPECT_EQ(f.sound.sound.back().first, 0);
    EXPECT_EQ(picture->GetSprite(), off);
    EXPECT_FALSE(f.Reloaded()->PlayerSettings.soundOn);
    // Back on means full volume: the 0.4 from the start was overwritten by 0 when the sound was
    // muted, and 1 is what gets played and saved.
    sound->SetIsOn(true);
    EXPECT_EQ(f.sound.sound.back().first, 1);
    EXPECT_FLOAT_EQ(f.Reloaded()->PlayerSettings.soundVolume, 1);
    music->SetIsOn(false);
    EXPECT_FALSE(f.Reloaded()->PlayerSettings.musicOn);
    EXPECT_EQ(f.Reloaded()->PlayerSettings.musicVolume, 0);
}

TEST(SettingsWindows, TheLanguageSwitchesAtOnceAndIsKept) {
    ProfileFixture f;
    auto* window = f.Open<SettingsViewMain>("SettingsMain");
    Engine::SceneObject& w = window->Owner();
    auto& dropdown = ProfileFixture::At<Engine::Dropdown>(w, "Panel/Language/Dropdown");
    EXPECT_EQ(dropdown.Value(), 0); // nothing chosen yet: the language in use
    auto& title = ProfileFixture::At<Engine::Text>(w, "Panel/Title");
    // A copy, because the title's text is about to change and the old wording is needed for
    // comparison.
    const std::string english = title.GetText();
    EXPECT_EQ(english, "Settings");

    // Starts at -1, which is no list index, so an event that never came cannot pass for a choice.
    int raised = -1;
    auto id = f.texts.OnLocaleChanged.Add([&raised](int index) { raised = index; });
    dropdown.SetValue(2);
    // Removed before `raised` goes out of scope and before the locale is changed again further
    // down.
    f.texts.OnLocaleChanged.Remove(id);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(f.texts.SelectedLocale(), "ru");
    EXPECT_EQ(title.GetText(), f.texts.Get("MAIN MENU/SETTINGS")); // no frame needed
    // Guards the check above, which would also hold if the key gave the same English text in both
    // languages.
    EXPECT_NE(title.GetText(), english);
    EXPECT_EQ(f.Reloaded()->PlayerSettings.savedLanguage, 2);

    // The next window shows the saved choice.
    window->CloseWindow();
    f.world.Run(0.3f);
    // Moves the language in use away from the saved one, so the 2 in the dropdown can only come
    // from the saved settings.
    f.texts.SelectLocale(0);
    auto* next = f.Open<SettingsViewMain>("SettingsMain");
    EXPECT_EQ(ProfileFixture::At<Engine::Dropdown>(next->Owner(), "Panel/Language/Dropdown").Value(), 2);
}

TEST(SettingsWindows, ErasingAsksFirstThenStartsAFreshProgress) {
    ProfileFixture f;
    // After the erase this reference serves for its address alone; the record behind it has been
    // replaced and must not be read.
    PlayerProgress& old = f.progress.Progress();
    old.NarrativeProgress.SetPlayerName("Ada");
    // Gives the player a profile, which the erase button needs before it can be pressed.
    old.NarrativeProgress.SetLoginPassed();
    old.PlayerSettings.soundVolume = 0.2f;
    old.PlayerSettings.savedLanguage = 3;
    // Matches the language in use to the saved one, so that the end of the test can show them
    // parting: -1 saved, 3 still in use.
    f.texts.SelectLocale(3);
    auto* window = f.Open<SettingsViewMain>("SettingsMain");
    Engine::SceneObject& w = window->Owner();
    auto& reset = ProfileFixture::At<Engine::Button>(w, "Panel/Reset");
    auto& group = ProfileFixture::At<Engine::CanvasGroup>(w, "Panel/Reset");
    EXPECT_TRUE(reset.Interactable());

    reset.Click();
    auto& popup = ProfileFixture::At<TwoOptionsPopup>(w, "Popup");
    ASSERT_TRUE(window->PopupShown());
    EXPECT_EQ(popup.LabelText->GetText(), f.texts.Get("MAIN MENU/RESET"));
    ProfileFixture::At<Engine::Button>(w, "Popup/Panel/No").Click(); // denied: nothing changes
    EXPECT_FALSE(window->PopupShown());
    EXPECT_EQ(f.progress.Progress().NarrativeProgress.PlayerName(), "Ada");

    reset.Click();
    ProfileFixture::At<Engine::Button>(w, "Popup/Panel/Yes").Click();
    // A new record object, not the old one with its fields reset; whoever kept a reference to the
    // old one has to fetch it again.
    EXPECT_NE(&f.progress.Progress(), &old);
    auto saved = f.Reloaded();
    EXPECT_FALSE(saved->NarrativeProgress.LoginPassed());
    EXPECT_EQ(saved->NarrativeProgress.PlayerName(), "Player");
    EXPECT_EQ(saved->PlayerSettings.savedLanguage, -1);
    EXPECT_FLOAT_EQ(saved->PlayerSettings.soundVolume, 1);
    // Erasing also brings the volumes back to full at once, with a fade time of its own instead of
    // the sliders' one.
    EXPECT_EQ(f.sound.sound.back(), std::make_pair(1.0f, SettingsViewMain::RESET_VOLUME_DURATION));
    EXPECT_EQ(f.sound.music.back(), std::make_pair(1.0f, SettingsViewMain::RESET_VOLUME_DURATION));
    // The fresh record has no login passed, so there is nothing left to erase and the button locks
    // and dims.
    EXPECT_FALSE(reset.Interactable());
    EXPECT_FLOAT_EQ(group.Alpha(), SettingsViewMain::LOCKED_ALPHA);
    EXPECT_EQ(f.texts.SelectedIndex(), 3); // the language in use stays until the next start
    // The window goes on with the new record.
    ProfileFixture::At<Engine::Slider>(w, "Panel/Music/Slider").SetValue(0.5f);
    // If the window had held on to the old record, this value would be missing from the saved one.
    EXPECT_FLOAT_EQ(f.Reloaded()->PlayerSettings.musicVolume, 0.5f);
}

TEST(SettingsWindows, TheRateButtonShowsOnlyWhenTheBuildNamesAStorePage) {
    ProfileFixture f;
    auto* window = f.Open<SettingsViewMain>("SettingsMain");
    // No profile yet: the erase button cannot be pressed.
    EXPECT_FALSE(ProfileFixture::At<Engine::Button>(window->Owner(), "Panel/Reset").Interactable());
    auto& rate = ProfileFixture::At<Engine::Button>(window->Owner(), "Panel/Rate");
    // The outcome depends on how the build is configured, so one run covers one branch. Without a
    // page the button must be hidden, and the test ends there because there is nothing to click.
    if (Quillmoor::BuildSettings::StorePage().empty()) {
        EXPECT_FALSE(rate.Owner().ActiveInHierarchy()) << "no store page in this build: nothing to rate on";
        return;
    }
    rate.Click();
    // One click asks the device for exactly one page, and the rating status is saved along with
    // it.
    ASSERT_EQ(f.device.RequestedUrls().size(), 1u);
    EXPECT_EQ(f.device.RequestedUrls()[0], Quillmoor::BuildSettings::StorePage());
    EXPECT_EQ(f.Reloaded()->NarrativeProgress.RateAppStatus(), 2);
}

TEST(SettingsWindows, TheLevelWindowResumesAsItClosesAndTheBackKeyHidesAPromptFirst) {
    ProfileFixture f;
    auto* window = f.Open<SettingsViewLevel>("SettingsLevel");
    Engine::SceneObject& w = window->Owner();
    // The reference turns null once the object is destroyed. After the fade `window` and `w` point
    // to a dead object, and this is the one that may still be asked.
    Engine::Ref<Engine::SceneObject> alive(&w);

    ProfileFixture::At<Engine::Button>(w, "Panel/Replay").Click();
    EXPECT_TRUE(window->PopupShown());
    // With a prompt open, the back key takes away the prompt alone; the window stays and no action
    // is sent.
    f.back.Press();
    EXPECT_FALSE(window->PopupShown());
    EXPECT_TRUE(f.actions.calls.empty()); // still paused

    ProfileFixture::At<Engine::Button>(w, "Panel/Replay").Click();
    ProfileFixture::At<Engine::Button>(w, "Popup/Panel/Yes").Click();
    // The action double merely notes the restart, so the window is still there and the same popup
    // can serve a second question with another text.
    ProfileFixture::At<Engine::Button>(w, "Panel/ToMap").Click();
    EXPECT_EQ(ProfileFixture::At<TwoOptionsPopup>(w, "Popup").LabelText->GetText(), f.texts.Get("LEVEL/EXIT"));
    ProfileFixture::At<Engine::Button>(w, "Popup/Panel/Yes").Click();
    // Two entries in the order of the confirmations; the prompt hidden with the back key has left
    // none.
    EXPECT_EQ(f.actions.calls, (std::vector<std::string>{"Restart", "Map"}));
    // Emptied so that the next check sees what the back key alone sends.
    f.actions.calls.clear();

    f.back.Press();
    EXPECT_EQ(f.actions.calls, (std::vector<std::string>{"Resume"})); // in the same press, as the fade starts
    EXPECT_NE(alive.Get(), nullptr);
    f.world.Run(0.3f);
    EXPECT_EQ(alive.Get(), nullptr);
    f.back.Press(); // nothing of the window is left listening
    EXPECT_EQ(f.actions.calls.size(), 1u);
}

TEST(SettingsWindows, TheLevelWindowCanCloseWithoutResuming) {
    ProfileFixture f;
    auto* window = f.Open<SettingsViewLevel>("SettingsLevel");
    Engine::Ref<Engine::SceneObject> alive(&window->Owner());
    // Unlike the back key, Close() sends no "Resume", neither at once nor when the fade is over.
    window->Close();
    f.world.Run(0.3f);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_TRUE(f.actions.calls.empty());
}

TEST(SettingsWindows, TheMapWindowsExitClosesItAndGoesToTheTitle) {
    ProfileFixture f;
    auto* window = f.Open<SettingsViewMap>("SettingsMap");
    Engine::SceneObject& w = window->Owner();
    Engine::Ref<Engine::SceneObject> alive(&w);
    ProfileFixture::At<Engine::Button>(w, "Panel/ToMenu").Click();
    ProfileFixture::At<Engine::Button>(w, "Popup/Panel/Yes").Click();
    // The action goes out with the confirmation itself, before the world runs on and the window
    // fades away.
    EXPECT_EQ(f.actions.calls, (std::vector<std::string>{"MainMenu"}));
    f.world.Run(0.3f);
    EXPECT_EQ(alive.Get(), nullptr);
}
