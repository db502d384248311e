/*
 * Ties the controls of the settings windows to the player's settings record. A control's event
 * runs a Change method, which writes the record and saves the progress; for sound and music it
 * also drives the sound service and redraws the controls from the record through SetSprites.
 * Erasing, replaying and leaving go through Ask, whose callback does the work once confirmed.
 * SubscribeUpdates and Cleanup mirror each other, and both depend on Served because the handlers
 * use the services without checking them.
 */
#include "ui/windows/SettingsWindows.h"

#include "infrastructure/helpers/BuildSettings.h"

#include "engine/core/Coroutine.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "infrastructure/helpers/LocalizationHelper.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "ui/windows/Widgets.h"
#include "world/SystemActions.h"

namespace Quillmoor {

namespace {

void ShowSprite(const Engine::Ref<Engine::Image>& image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* target = image.Get())
        target->SetSprite(sprite);
}

} // namespace

void SettingsViewBase::ConstructSettings(SystemActions& systemActions, IPersistentProgressService& progressService,
                                         ISaveLoadService& saveLoadService) {
    _systemActions = &systemActions;
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
}

// Needs the progress service to be set. The reference belongs to the progress that is current now,
// so take a new one after SetProgress, as EraseProgress does.
PlayerSettings& SettingsViewBase::Settings() const {
    // Read through the service every time: a reset or a loaded progress replaces the record.
    return _progressService->Progress().PlayerSettings;
}

bool SettingsViewBase::PopupShown() const {
    auto* prompt = popup.Get();
    return prompt && prompt->Owner().ActiveSelf();
}

bool SettingsViewBase::Served() const {
    return _progressService && _saveLoadService && _systemActions && _soundService && _globalInputService &&
           _localizationService;
}

void SettingsViewBase::Initialize() {
    FadingWindow::Initialize();
    if (!Served())
        return;
    SetSprites();
}

void SettingsViewBase::SetSprites() {
    const PlayerSettings& settings = Settings();
    // Sound and music controls are set without notifying because their handlers end in this
    // method: a notifying set would lead back into ChangeSoundSettings or ChangeMusicSettings and
    // save again.
    if (auto* slider = _soundPcSlider.Get())
        slider->SetValueWithoutNotify(settings.soundVolume);
    if (auto* slider = _musicPcSlider.Get())
        slider->SetValueWithoutNotify(settings.musicVolume);
    // The icon depends on the volume alone: 0.05 shows the on sprite, 0 the off sprite.
    ShowSprite(_sliderMusicImage, settings.musicVolume > 0 ? _musicOnSprite : _musicOffSprite);
    ShowSprite(_sliderSoundImage, settings.soundVolume > 0 ? _soundOnSprite : _soundOffSprite);

    if (auto* toggle = _soundMobileToggle.Get())
        toggle->SetIsOnWithoutNotify(settings.soundOn);
    if (auto* toggle = _musicMobileToggle.Get())
        toggle->SetIsOnWithoutNotify(settings.musicOn);
    ShowSprite(_soundMobileToggleTargetImage, settings.soundOn ? _onSprite : _offSprite);
    ShowSprite(_musicMobileToggleTargetImage, settings.musicOn ? _onSprite : _offSprite);

    // These two raise their events when the shown value changes, so that what listens to them catches up.
    const bool vibro = settings.vibro, effects = settings.effects;
    // Once the handlers are attached, a changed value comes back through ChangeVibroSettings or
    // ChangeEffectsSettings, which write that value to the record and save it.
    if (auto* toggle = _vibroToggle.Get())
        toggle->SetIsOn(vibro);
    if (auto* toggle = _effectsToggle.Get())
        toggle->SetIsOn(effects);
}

// A listener added here needs its counterpart in Cleanup, under the same Served condition. The
// derived windows call this first and then add their own.
void SettingsViewBase::SubscribeUpdates() {
    if (!Served())
        return;
    if (auto* toggle = _soundMobileToggle.Get())
        toggle->OnValueChanged.Add(this, &SettingsViewBase::SoundToggled);
    if (auto* toggle = _musicMobileToggle.Get())
        toggle->OnValueChanged.Add(this, &SettingsViewBase::MusicToggled);
    if (auto* slider = _soundPcSlider.Get())
        slider->OnValueChanged.Add(this, &SettingsViewBase::SoundSlid);
    if (auto* slider = _musicPcSlider.Get())
        slider->OnValueChanged.Add(this, &SettingsViewBase::MusicSlid);
    if (auto* toggle = _effectsToggle.Get())
        toggle->OnValueChanged.Add(this, &SettingsViewBase::ChangeEffectsSettings);
    if (auto* toggle = _vibroToggle.Get())
        toggle->OnValueChanged.Add(this, &SettingsViewBase::ChangeVibroSettings);
    _globalInputService->OnEscapeButtonPressed.Add(this, &SettingsViewBase::HandleEscapeButtonClick);
}

void SettingsViewBase::Cleanup() {
    if (!Served())
        return;
    if (auto* toggle = _soundMobileToggle.Get())
        toggle->OnValueChanged.Remove(this, &SettingsViewBase::SoundToggled);
    if (auto* toggle = _musicMobileToggle.Get())
        toggle->OnValueChanged.Remove(this, &SettingsViewBase::MusicToggled);
    if (auto* slider = _soundPcSlider.Get())
        slider->OnValueChanged.Remove(this, &SettingsViewBase::SoundSlid);
    if (auto* slider = _musicPcSlider.Get())
        slider->OnValueChanged.Remove(this, &SettingsViewBase::MusicSlid);
    if (auto* toggle = _effectsToggle.Get())
        toggle->OnValueChanged.Remove(this, &SettingsViewBase::ChangeEffectsSettings);
    if (auto* toggle = _vibroToggle.Get())
        toggle->OnValueChanged.Remove(this, &SettingsViewBase::ChangeVibroSettings);
    // The input service does not belong to the window, so a listener left on it could be called
    // for a window that is gone.
    _globalInputService->OnEscapeButtonPressed.Remove(this, &SettingsViewBase::HandleEscapeButtonClick);
}

// A toggle knows just full volume and silence. Switching off at 0.4 stores 0, and switching on
// again gives 1, not the earlier 0.4.
void SettingsViewBase::ChangeSoundSettings(bool isOn) {
    ChangeSoundSettings(isOn ? 1.0f : 0.0f);
}

void SettingsViewBase::ChangeMusicSettings(bool isOn) {
    ChangeMusicSettings(isOn ? 1.0f : 0.0f);
}

// Both the toggle and the slider end up here, so volume and flag are written together. A slider
// moved to 0.3 stores 0.3 and true; moved to 0 it stores 0 and false, and the toggle goes off with
// it. The record must be written before SetSprites, which would otherwise put the old value back
// on the controls.
void SettingsViewBase::ChangeSoundSettings(float value) {
    _soundService->ChangeSoundVolume(value, VOLUME_FADE_DURATION);
    PlayerSettings& settings = Settings();
    settings.soundVolume = value;
    // The toggle shows whether anything is heard, whichever control made the change.
    settings.soundOn = value > 0;
    _saveLoadService->SaveMainProgress();
    SetSprites();
}

void SettingsViewBase::ChangeMusicSettings(float value) {
    _soundService->ChangeMusicVolume(value, VOLUME_FADE_DURATION);
    PlayerSettings& settings = Settings();
    settings.musicVolume = value;
    settings.musicOn = value > 0;
    _saveLoadService->SaveMainProgress();
    SetSprites();
}

void SettingsViewBase::ChangeEffectsSettings(bool isOn) {
    Settings().effects = isOn;
    _saveLoadService->SaveMainProgress();
    // Raised after the record is written, so that a listener reading the setting finds the new
    // value.
    EventHub::EffectsSettingChanged();
}

void SettingsViewBase::ChangeVibroSettings(bool isOn) {
    Settings().vibro = isOn;
    _saveLoadService->SaveMainProgress();
}

// Takes one step for each press: an open prompt is hidden first, without running its confirm
// action, and the next press closes the window.
void SettingsViewBase::HandleEscapeButtonClick() {
    if (PopupShown()) {
        popup->Owner().SetActive(false);
        return;
    }
    // Goes through the button rather than straight to CloseWindow so that every listener on it
    // runs; in a level that includes Resume, without which the game would stay paused.
    if (auto* close = CloseButton.Get())
        close->Click();
    else
        CloseWindow();
}

// Without a prompt in the layout the request is dropped: confirm does not run unasked.
void SettingsViewBase::Ask(const std::string& label, const std::string& description, std::function<void()> confirm) {
    auto* prompt = popup.Get();
    if (!prompt)
        return;
    prompt->Show(label, description, std::move(confirm), {});
    prompt->Owner().SetActive(true);
}

void SettingsViewMain::ConstructMain(Engine::Device& device) {
    _device = &device;
}

void SettingsViewMain::Initialize() {
    SettingsViewBase::Initialize();
    if (!Served() || !_device)
        return;
    LockMiddleButtonUntilProfileIsDone();
    // The list lays its options out in its first frame; the saved choice is shown after that.
    StartCoroutine([](Engine::Ref<SettingsViewMain> self) -> Engine::Routine {
        // The window comes in as a parameter because a coroutine keeps its parameters in its own
        // frame. A capture would stay in the temporary lambda object, which is gone when the
        // routine resumes.
        co_await Engine::NextFrame();
        // The window may have been destroyed during the frame it waited.
        if (auto* window = self.Get())
            window->ShowSavedLanguage();
    }(Engine::Ref<SettingsViewMain>(this)));
}

// Runs at opening and again after an erase, because the fresh progress has its own login state.
// While the login is not passed, the button takes no clicks and is dimmed to 0.4, if it has a
// group.
void SettingsViewMain::LockMiddleButtonUntilProfileIsDone() {
    auto* button = _middleButton.Get();
    if (!button)
        return;
    const bool done = _progressService->Progress().NarrativeProgress.LoginPassed();
    button->SetInteractable(done);
    if (auto* group = button->Owner().GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(done ? 1.0f : LOCKED_ALPHA);
}

void SettingsViewMain::ShowSavedLanguage() {
    auto* dropdown = _languageDropdown.Get();
    if (!dropdown)
        return;
    const Engine::Localization& texts = _localizationService->Texts();
    // The choice is an index into the locale list. With five locales 0 to 4 are used as they are,
    // while -1 or 5 falls back to the selected index.
    int saved = Settings().savedLanguage;
    // No choice yet (or one that no longer exists): the list shows the language in use.
    if (saved < 0 || saved >= int(texts.Locales().size()))
        saved = texts.SelectedIndex();
    // A notifying set would run ChangeLanguage and save the fallback as if the player had chosen
    // it.
    dropdown->SetValueWithoutNotify(saved);
    dropdown->RefreshShownValue();
}

void SettingsViewMain::SubscribeUpdates() {
    SettingsViewBase::SubscribeUpdates();
    if (!Served())
        return;
    // The middle button is a field of the base class, and each window gives it its own task:
    // erasing here, replaying in a level. The map's window attaches nothing to it.
    if (auto* button = _middleButton.Get())
        button->OnClick.Add(this, &SettingsViewMain::AskToErase);
    if (auto* dropdown = _languageDropdown.Get())
        dropdown->OnValueChanged.Add(this, &SettingsViewMain::ChangeLanguage);
    if (auto* button = _rateUsButton.Get()) {
        // Without a store page for this build there is nothing to rate on.
        if (BuildSettings::StorePage().empty())
            button->Owner().SetActive(false);
        else
            button->OnClick.Add(this, &SettingsViewMain::OpenStorePage);
    }
}

void SettingsViewMain::Cleanup() {
    SettingsViewBase::Cleanup();
    if (!Served())
        return;
    if (auto* button = _middleButton.Get())
        button->OnClick.Remove(this, &SettingsViewMain::AskToErase);
    if (auto* dropdown = _languageDropdown.Get())
        dropdown->OnValueChanged.Remove(this, &SettingsViewMain::ChangeLanguage);
    if (auto* button = _rateUsButton.Get())
        button->OnClick.Remove(this, &SettingsViewMain::OpenStorePage);
}

void SettingsViewMain::AskToErase() {
    // The prompt keeps the callback, so the window is reached through a Ref that is checked when
    // the player confirms.
    Engine::Ref<SettingsViewMain> self(this);
    Ask((*_localizationService)("MAIN MENU/RESET"), (*_localizationService)("MAIN MENU/START OVER"), [self] {
        if (auto* window = self.Get())
            window->EraseProgress();
    });
}

void SettingsViewMain::EraseProgress() {
    auto fresh = std::make_shared<PlayerProgress>();
    // The helper gets its pointer before the old progress is replaced, so it is not left pointing
    // into a record that may be released. Moving the shared pointer on the next line does not move
    // the object, so the address stays good.
    LocalizationHelper::SetPlayerProgress(&fresh->NarrativeProgress);
    _progressService->SetProgress(std::move(fresh));
    // Must be fetched after SetProgress, or the flags would be written to the old record.
    PlayerSettings& settings = Settings();
    settings.musicOn = true;
    settings.soundOn = true;
    _saveLoadService->SaveMainProgress();
    _soundService->ChangeSoundVolume(1, RESET_VOLUME_DURATION);
    _soundService->ChangeMusicVolume(1, RESET_VOLUME_DURATION);
    // The lock and the controls still show the old progress at this point, so both are drawn again
    // from the new one.
    LockMiddleButtonUntilProfileIsDone();
    SetSprites();
}

void SettingsViewMain::ChangeLanguage(int value) {
    // A locale that cannot be selected leaves the saved choice as it was.
    if (!_localizationService->Texts().SelectLocale(value))
        return;
    Settings().savedLanguage = value;
    _saveLoadService->SaveMainProgress();
}

void SettingsViewMain::OpenStorePage() {
    // The page is checked here too, as the method is public and can be called without the button.
    // The progress is marked and saved either way.
    if (!BuildSettings::StorePage().empty())
        _device->OpenUrl(std::string(BuildSettings::StorePage()));
    _progressService->Progress().NarrativeProgress.SetRateAppShown(2);
    _saveLoadService->SaveMainProgress();
}

void SettingsViewLevel::SubscribeUpdates() {
    SettingsViewBase::SubscribeUpdates();
    if (!Served())
        return;
    if (auto* button = _middleButton.Get())
        button->OnClick.Add(this, &SettingsViewLevel::AskToReplay);
    if (auto* button = _backToMenuButton.Get())
        button->OnClick.Add(this, &SettingsViewLevel::AskToExit);
    // After the close listener of the base: the fade-out starts, then the game goes on.
    if (auto* button = CloseButton.Get())
        button->OnClick.Add(this, &SettingsViewLevel::Resume);
}

void SettingsViewLevel::Cleanup() {
    SettingsViewBase::Cleanup();
    if (!Served())
        return;
    if (auto* button = _middleButton.Get())
        button->OnClick.Remove(this, &SettingsViewLevel::AskToReplay);
    if (auto* button = _backToMenuButton.Get())
        button->OnClick.Remove(this, &SettingsViewLevel::AskToExit);
    if (auto* button = CloseButton.Get())
        button->OnClick.Remove(this, &SettingsViewLevel::Resume);
}

// Kept apart from CloseWindow, so that closing by the Close action leaves the game paused.
void SettingsViewLevel::Resume() {
    _systemActions->ResumeGame();
}

void SettingsViewLevel::AskToReplay() {
    // The callback captures the actions pointer instead of the window, so it does not depend on
    // the window still being there when the player confirms.
    SystemActions* actions = _systemActions;
    Ask((*_localizationService)("LEVEL/REPLAY"), (*_localizationService)("LEVEL/SURE?"),
        [actions] { actions->Restart(); });
}

void SettingsViewLevel::AskToExit() {
    SystemActions* actions = _systemActions;
    Ask((*_localizationService)("LEVEL/EXIT"), (*_localizationService)("LEVEL/SURE?"),
        [actions] { actions->LoadLevelSelectMenu(); });
}

void SettingsViewMap::SubscribeUpdates() {
    SettingsViewBase::SubscribeUpdates();
    if (!Served())
        return;
    if (auto* button = _backToMenuButton.Get())
        button->OnClick.Add(this, &SettingsViewMap::AskToExit);
}

void SettingsViewMap::Cleanup() {
    SettingsViewBase::Cleanup();
    if (!Served())
        return;
    if (auto* button = _backToMenuButton.Get())
        button->OnClick.Remove(this, &SettingsViewMap::AskToExit);
}

// Unlike the level's version, this closes the window itself before loading the title screen. The
// actions pointer is captured separately, so the load goes ahead even if the window is already
// gone.
void SettingsViewMap::AskToExit() {
    Engine::Ref<SettingsViewMap> self(this);
    SystemActions* actions = _systemActions;
    Ask((*_localizationService)("LEVEL/EXIT"), (*_localizationService)("LEVEL/SURE?"), [self, actions] {
        if (auto* window = self.Get())
            window->CloseWindow();
        actions->LoadMainMenu();
    });
}

} // namespace Quillmoor
