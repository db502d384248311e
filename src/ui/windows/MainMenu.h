#pragma once
// The title screen: the poster with its white flash and the logo the first time in a run, Play and Settings,
// the version, and an exit prompt on the back key. Play takes a returning player to the map and a new one, after
// the buttons have slid away, to the first-run profile. Beside it: the poster fade of the first scene, the
// frame-rate switch and the language list.

#include "engine/tween/Tween.h"
#include "ui/windows/WindowBase.h"

#include <glm/vec3.hpp>

namespace Engine {
class Button;
class CanvasGroup;
class Device;
class Dropdown;
class RectTransform;
class SettingsStore;
class Text;
} // namespace Engine

namespace Quillmoor {

class IUIFactory;
class TwoOptionsPopup;

/// The intro and the slide-away before the profile.
struct MainMenuTweener {
    static constexpr glm::vec3 PLAY_BUTTON_ANIM_POSITION{0, 750, 0};
    static constexpr glm::vec3 EXIT_BUTTON_ANIM_POSITION{0, -750, 0};
    static constexpr glm::vec3 SETTINGS_BUTTON_ANIM_POSITION{-150, -40, 0};
    static constexpr float POSTER_FADE_DURATION = 1.0f;
    static constexpr float FLASH_DURATION = 0.3f;
    static constexpr float POSTER_INTERVAL = 1.9f;
    static constexpr float PLAY_BUTTON_ANIM_DURATION = 0.5f;
    static constexpr float LOGO_FADE_DURATION = 0.45f;

    static void Describe(Engine::Fields<MainMenuTweener>& fields) {
        fields("_poster", &MainMenuTweener::_poster);
        fields("_whiteSplash", &MainMenuTweener::_whiteSplash);
        fields("_quillmoorLogo", &MainMenuTweener::_quillmoorLogo);
        fields("_playButton", &MainMenuTweener::_playButton);
        fields("_exitButton", &MainMenuTweener::_exitButton);
        fields("_settingsButton", &MainMenuTweener::_settingsButton);
    }

    void PlayIntro(Engine::Object* owner);
    void StartLoginSequence(Engine::Object* owner, std::function<void()> onDone);
    void Kill();

    Engine::Ref<Engine::CanvasGroup> _poster, _whiteSplash, _quillmoorLogo;
    Engine::Ref<Engine::RectTransform> _playButton, _exitButton, _settingsButton;
    Engine::Sequence _introSequence, _flashSequence;
    glm::vec3 _playButtonDefaultPosition{0}, _exitButtonDefaultPosition{0}, _settingsButtonDefaultPosition{0};

private:
    void StartMenuSequence(Engine::Object* owner);
};

class MainMenu : public Menu {
public:
    static void Describe(Engine::Fields<MainMenu>& fields) {
        fields.Base<Menu>();
        fields("_playButton", &MainMenu::_playButton);
        fields("_pcExitButton", &MainMenu::_pcExitButton);
        fields("_settingsButton", &MainMenu::_settingsButton);
        fields("_appVersionText", &MainMenu::_appVersionText);
        fields("_exitPopUp", &MainMenu::_exitPopUp);
        fields("_menuTweener", &MainMenu::_menuTweener);
        fields.Inject(&MainMenu::Construct);
        fields.Action("QuitGame", &MainMenu::QuitGame);
    }

    void Construct(IUIFactory& uiFactory, Engine::Device& device);
    void QuitGame();

    /// The intro has played in this run; it plays once.
    static bool IntroPlayed() { return _introPlayed; }
    static void ResetIntro() { _introPlayed = false; }
    Engine::SceneObject* SettingsWindow() const { return _settings.Get(); }
    const MainMenuTweener& Tweener() const { return _menuTweener; }

protected:
    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    bool Constructed() const { return _device && _globalInputService && _progressService; }
    void CheckSavedData();
    void StartLogin();
    void OpenSettingsMenu();
    Engine::Task<void> OpenSettings();
    void UpdatePopUpStatus();

    Engine::Ref<Engine::Button> _playButton, _pcExitButton, _settingsButton;
    Engine::Ref<Engine::Text> _appVersionText;
    Engine::Ref<TwoOptionsPopup> _exitPopUp;
    MainMenuTweener _menuTweener;
    IUIFactory* _uiFactory = nullptr;
    Engine::Device* _device = nullptr;
    Engine::Ref<Engine::SceneObject> _settings;
    bool _opening = false;
    static inline bool _introPlayed = false;
};

/// Fades the first scene's poster in.
class InitialSceneTweener : public Engine::Component {
public:
    static constexpr float POSTER_FADE_DURATION = 0.75f;
    static void Describe(Engine::Fields<InitialSceneTweener>&) {}

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::CanvasGroup> _posterCanvas;
};

/// Switches the frame rate between 60 and 45 and remembers the choice.
class GraphicPrefs : public Engine::Component {
public:
    static void Describe(Engine::Fields<GraphicPrefs>& fields) {
        fields.Inject(&GraphicPrefs::Construct);
        fields.Action("FPSChange", &GraphicPrefs::FPSChange);
        fields.Action("LoadCurrentFPSValue", &GraphicPrefs::LoadCurrentFPSValue);
    }
    void Construct(Engine::Device& device, Engine::SettingsStore& store);
    void FPSChange();
    void LoadCurrentFPSValue();

protected:
    void Awake() override;
    void Start() override { LoadCurrentFPSValue(); }

private:
    void Show(int fps);

    Engine::Ref<Engine::Text> _fpsText;
    Engine::Device* _device = nullptr;
    Engine::SettingsStore* _store = nullptr;
};

/// The language list of the title screen: a choice switches the texts and is saved.
class ChangeLangDropdown : public Engine::Component {
public:
    static void Describe(Engine::Fields<ChangeLangDropdown>& fields) {
        fields.Inject(&ChangeLangDropdown::Construct);
        fields.Action("OnLangChange", &ChangeLangDropdown::OnLangChange);
    }
    void Construct(ISaveLoadService& saveLoadService, IPersistentProgressService& progressService,
                   LocalizationService& localizationService);
    void OnLangChange();

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Dropdown> _langDropdown;
    ISaveLoadService* _saveLoadService = nullptr;
    IPersistentProgressService* _progressService = nullptr;
    LocalizationService* _localizationService = nullptr;
};

} // namespace Quillmoor
