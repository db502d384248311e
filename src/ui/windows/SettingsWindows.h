#pragma once
// The three settings windows: the title screen's, the one in a level and the one on the map. They share sound and
// music (toggles on touch screens, sliders on the desktop), visual effects and vibration, and save every change the
// moment it is made. The title screen's adds erasing the progress, the language and the store page; the level's
// adds replaying and leaving for the map and resumes the game when closed; the map's adds going back to the title.

#include "ui/windows/WindowBase.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Device;
class Dropdown;
class Image;
class Slider;
class Toggle;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

struct PlayerSettings;
class TwoOptionsPopup;

class SettingsViewBase : public FadingWindow {
public:
    static constexpr float VOLUME_FADE_DURATION = 0.1f; // seconds of real time

    static void Describe(Engine::Fields<SettingsViewBase>& fields) {
        fields.Base<FadingWindow>();
        fields("_soundMobileToggle", &SettingsViewBase::_soundMobileToggle);
        fields("_musicMobileToggle", &SettingsViewBase::_musicMobileToggle);
        fields("_soundPcSlider", &SettingsViewBase::_soundPcSlider);
        fields("_musicPcSlider", &SettingsViewBase::_musicPcSlider);
        fields("_middleButton", &SettingsViewBase::_middleButton);
        fields("_soundMobileToggleTargetImage", &SettingsViewBase::_soundMobileToggleTargetImage);
        fields("_musicMobileToggleTargetImage", &SettingsViewBase::_musicMobileToggleTargetImage);
        fields("_onSprite", &SettingsViewBase::_onSprite);
        fields("_offSprite", &SettingsViewBase::_offSprite);
        fields("_sliderSoundImage", &SettingsViewBase::_sliderSoundImage);
        fields("_sliderMusicImage", &SettingsViewBase::_sliderMusicImage);
        fields("_musicOnSprite", &SettingsViewBase::_musicOnSprite);
        fields("_musicOffSprite", &SettingsViewBase::_musicOffSprite);
        fields("_soundOnSprite", &SettingsViewBase::_soundOnSprite);
        fields("_soundOffSprite", &SettingsViewBase::_soundOffSprite);
        fields("_vibroToggle", &SettingsViewBase::_vibroToggle);
        fields("_effectsToggle", &SettingsViewBase::_effectsToggle);
        fields("popup", &SettingsViewBase::popup);
        fields.Inject(&SettingsViewBase::ConstructSettings);
    }

    void ConstructSettings(SystemActions& systemActions, IPersistentProgressService& progressService,
                           ISaveLoadService& saveLoadService);

    /// The prompt is up; the back key then only hides it.
    bool PopupShown() const;
    /// The settings record of the live progress, whichever progress that is now.
    PlayerSettings& Settings() const;

    Engine::Ref<TwoOptionsPopup> popup;

protected:
    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

    /// Made through the container: every service is there. A copy made plainly (a data check) only shows.
    bool Served() const;
    void SetSprites();
    void ChangeSoundSettings(bool isOn);
    void ChangeMusicSettings(bool isOn);
    void ChangeSoundSettings(float value);
    void ChangeMusicSettings(float value);
    void ChangeEffectsSettings(bool isOn);
    void ChangeVibroSettings(bool isOn);
    void HandleEscapeButtonClick();
    /// Fills the prompt and shows it.
    void Ask(const std::string& label, const std::string& description, std::function<void()> confirm);

    Engine::Ref<Engine::Toggle> _soundMobileToggle, _musicMobileToggle, _vibroToggle, _effectsToggle;
    Engine::Ref<Engine::Slider> _soundPcSlider, _musicPcSlider;
    Engine::Ref<Engine::Button> _middleButton;
    Engine::Ref<Engine::Image> _soundMobileToggleTargetImage, _musicMobileToggleTargetImage;
    Engine::Ref<Engine::Image> _sliderSoundImage, _sliderMusicImage;
    std::shared_ptr<Engine::Sprite> _onSprite, _offSprite;
    std::shared_ptr<Engine::Sprite> _musicOnSprite, _musicOffSprite, _soundOnSprite, _soundOffSprite;

    SystemActions* _systemActions = nullptr;
    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;

private:
    void SoundToggled(bool isOn) { ChangeSoundSettings(isOn); }
    void MusicToggled(bool isOn) { ChangeMusicSettings(isOn); }
    void SoundSlid(float value) { ChangeSoundSettings(value); }
    void MusicSlid(float value) { ChangeMusicSettings(value); }
};

/// The title screen's settings.
class SettingsViewMain : public SettingsViewBase {
public:
    static constexpr float LOCKED_ALPHA = 0.4f;
    static constexpr float RESET_VOLUME_DURATION = 0.3f;

    static void Describe(Engine::Fields<SettingsViewMain>& fields) {
        fields.Base<SettingsViewBase>();
        fields("_languageDropdown", &SettingsViewMain::_languageDropdown);
        fields("_rateUsButton", &SettingsViewMain::_rateUsButton);
        fields.Inject(&SettingsViewMain::ConstructMain);
    }

    void ConstructMain(Engine::Device& device);

    void AskToErase();
    void EraseProgress();
    void ChangeLanguage(int value);
    void OpenStorePage();

protected:
    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    void LockMiddleButtonUntilProfileIsDone();
    void ShowSavedLanguage();

    Engine::Ref<Engine::Dropdown> _languageDropdown;
    Engine::Ref<Engine::Button> _rateUsButton;
    Engine::Device* _device = nullptr;
};

/// The settings inside a level; the game stays paused while it is open and resumes as it closes.
class SettingsViewLevel : public SettingsViewBase {
public:
    static void Describe(Engine::Fields<SettingsViewLevel>& fields) {
        fields.Base<SettingsViewBase>();
        fields("_backToMenuButton", &SettingsViewLevel::_backToMenuButton);
        fields.Action("Close", &SettingsViewLevel::Close);
    }

    /// Fades the window out and destroys it without resuming the game.
    void Close() { CloseWindow(); }
    void AskToReplay();
    void AskToExit();

protected:
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    void Resume();

    Engine::Ref<Engine::Button> _backToMenuButton;
};

/// The map's settings.
class SettingsViewMap : public SettingsViewBase {
public:
    static void Describe(Engine::Fields<SettingsViewMap>& fields) {
        fields.Base<SettingsViewBase>();
        fields("_backToMenuButton", &SettingsViewMap::_backToMenuButton);
    }

    void AskToExit();

protected:
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    Engine::Ref<Engine::Button> _backToMenuButton;
};

} // namespace Quillmoor
