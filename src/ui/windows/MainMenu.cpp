/*
 * Runs the title screen on tweens and events, with a few small settings components beside it.
 * MainMenu's Initialize sets the frame rate and starts the intro, SubscribeUpdates connects the
 * buttons and the back key, and Cleanup disconnects them and kills the running sequences. The
 * tweener works in two stages: the flash sequence ends by starting the menu sequence, whose slot
 * the slide-away before the login window later takes over. Injected pointers may be null when a
 * scene is opened on its own, so the menu and the frame-rate switch check them before doing any
 * work.
 */
#include "ui/windows/MainMenu.h"

#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/windows/Widgets.h"

#include <fmt/format.h>

namespace Quillmoor {

namespace {

// 90 is chosen only by the exact match in Initialize; 60 and 45 are the pair that FPSChange flips
// between.
constexpr int HighRefreshRate = 90;
constexpr int DefaultFrameRate = 60;
constexpr int ReducedFrameRate = 45;

// The accessors capture the reference by value because the tween goes on calling them after this
// function has returned.
Engine::Tween Fade(Engine::Ref<Engine::CanvasGroup> group, float alpha, float duration) {
    return Engine::Tween::To<float>(
        group, [group] { return group->Alpha(); }, [group](float v) { group->SetAlpha(v); }, alpha, duration);
}

Engine::Tween MoveAnchored(Engine::Ref<Engine::RectTransform> rect, glm::vec3 to, float duration) {
    return Engine::Tween::To<glm::vec2>(
        rect, [rect] { return rect->AnchoredPosition(); }, [rect](glm::vec2 v) { rect->SetAnchoredPosition(v); },
        glm::vec2(to), duration);
}

// A missing transform gives zero here and is skipped by Place, so PlayIntro can run both without
// checking its buttons first.
glm::vec3 AnchoredOf(const Engine::Ref<Engine::RectTransform>& rect) {
    return rect.Get() ? glm::vec3(rect->AnchoredPosition(), 0) : glm::vec3(0);
}

void Place(const Engine::Ref<Engine::RectTransform>& rect, glm::vec3 at) {
    if (auto* r = rect.Get())
        r->SetAnchoredPosition(glm::vec2(at));
}

} // namespace

void MainMenuTweener::PlayIntro(Engine::Object* owner) {
    if (auto* poster = _poster.Get()) {
        poster->Owner().SetActive(true);
        poster->SetAlpha(1);
    }
    // The resting positions must be read before Place moves the buttons; read afterwards, they
    // would be the off-screen starts and StartMenuSequence would have nowhere to slide to.
    _playButtonDefaultPosition = AnchoredOf(_playButton);
    _exitButtonDefaultPosition = AnchoredOf(_exitButton);
    _settingsButtonDefaultPosition = AnchoredOf(_settingsButton);
    Place(_playButton, PLAY_BUTTON_ANIM_POSITION);
    Place(_exitButton, EXIT_BUTTON_ANIM_POSITION);
    Place(_settingsButton, SETTINGS_BUTTON_ANIM_POSITION);
    if (auto* logo = _quillmoorLogo.Get())
        logo->SetAlpha(0);

    auto poster = _poster;
    // With the current durations the poster holds for 1.9 s, the splash reaches full white at 2.2
    // s, and its fade ends at 3.2 s, when the menu sequence starts.
    _flashSequence = Engine::Sequence::Create();
    _flashSequence.BindTo(Engine::Ref<Engine::Object>(owner));
    _flashSequence.AppendInterval(POSTER_INTERVAL)
        .Append(Fade(_whiteSplash, 1, FLASH_DURATION))
        .AppendCallback([poster] {
            // The poster vanishes while the splash is fully white, so the cut is hidden. Its
            // object stays active until StartMenuSequence finishes.
            if (auto* p = poster.Get())
                p->SetAlpha(0);
        })
        .Append(Fade(_whiteSplash, 0, POSTER_FADE_DURATION))
        .AppendCallback([this, owner] { StartMenuSequence(owner); });
}

void MainMenuTweener::StartMenuSequence(Engine::Object* owner) {
    auto poster = _poster;
    _introSequence = Engine::Sequence::Create();
    _introSequence.BindTo(Engine::Ref<Engine::Object>(owner));
    // The steps run one after another: Play slides in, then Settings, then the logo fades in, 0.5
    // + 0.5 + 0.45 = 1.45 s in all.
    _introSequence.Append(MoveAnchored(_playButton, _playButtonDefaultPosition, PLAY_BUTTON_ANIM_DURATION))
        .Append(MoveAnchored(_settingsButton, _settingsButtonDefaultPosition, PLAY_BUTTON_ANIM_DURATION))
        .Append(Fade(_quillmoorLogo, 1, LOGO_FADE_DURATION))
        .AppendCallback([poster] {
            if (auto* p = poster.Get())
                p->Owner().SetActive(false);
        });
}

void MainMenuTweener::StartLoginSequence(Engine::Object* owner, std::function<void()> onDone) {
    // The menu sequence drives the same buttons and logo, so it has to stop before this one
    // starts. A repeated press of Play also lands here and restarts the slide instead of running
    // two at once.
    _introSequence.Kill();
    _introSequence = Engine::Sequence::Create();
    _introSequence.BindTo(Engine::Ref<Engine::Object>(owner));
    // Both moves are inserted at 0.45 s, the end of the logo fade, so the buttons leave together
    // rather than in turn.
    _introSequence.Append(Fade(_quillmoorLogo, 0, LOGO_FADE_DURATION))
        .Insert(LOGO_FADE_DURATION, MoveAnchored(_playButton, PLAY_BUTTON_ANIM_POSITION, PLAY_BUTTON_ANIM_DURATION))
        .Insert(LOGO_FADE_DURATION,
                MoveAnchored(_settingsButton, SETTINGS_BUTTON_ANIM_POSITION, PLAY_BUTTON_ANIM_DURATION))
        .AppendCallback([done = std::move(onDone)] {
            // Calling an empty std::function throws, so a caller may pass none.
            if (done)
                done();
        });
}

void MainMenuTweener::Kill() {
    _flashSequence.Kill();
    _introSequence.Kill();
}

void MainMenu::Construct(IUIFactory& uiFactory, Engine::Device& device) {
    // Only the addresses are kept, so the factory and the device must outlive the menu.
    _uiFactory = &uiFactory;
    _device = &device;
}

void MainMenu::Initialize() {
    Menu::Initialize();
    if (!Constructed()) // the scene opened without the run's container (a check of the data) starts nothing
        return;
    auto metrics = _device->Metrics();
    // Only a display reporting exactly 90 gets 90; a 120 Hz display, or one without metrics, gets
    // 60.
    _device->SetTargetFrameRate(metrics && metrics->refreshRate == HighRefreshRate ? HighRefreshRate
                                                                                   : DefaultFrameRate);
    _device->SetVSyncCount(0);
    if (auto* text = _appVersionText.Get())
        text->SetText("v" + _device->Version());
    if (auto* exit = _pcExitButton.Get())
        exit->Owner().SetActive(false);
    // The flag is static, so it outlives this menu, and a later one in the same run just hides the
    // poster. The resting positions then stay unset, which is fine because StartLoginSequence
    // moves to fixed positions.
    if (!_introPlayed) {
        _menuTweener.PlayIntro(this);
        _introPlayed = true;
    } else if (auto* poster = _menuTweener._poster.Get()) {
        poster->Owner().SetActive(false);
    }
}

void MainMenu::SubscribeUpdates() {
    if (!Constructed())
        return;
    if (auto* button = _playButton.Get())
        button->OnClick.Add(this, &MainMenu::CheckSavedData);
    if (auto* button = _settingsButton.Get())
        button->OnClick.Add(this, &MainMenu::OpenSettingsMenu);
    _globalInputService->OnEscapeButtonPressed.Add(this, &MainMenu::UpdatePopUpStatus);
}

void MainMenu::Cleanup() {
    if (!Constructed())
        return;
    if (auto* button = _playButton.Get())
        button->OnClick.Remove(this, &MainMenu::CheckSavedData);
    if (auto* button = _settingsButton.Get())
        button->OnClick.Remove(this, &MainMenu::OpenSettingsMenu);
    _globalInputService->OnEscapeButtonPressed.Remove(this, &MainMenu::UpdatePopUpStatus);
    _menuTweener.Kill();
}

void MainMenu::QuitGame() {
    _device->Quit();
}

void MainMenu::CheckSavedData() {
    if (_progressService->Progress().NarrativeProgress.LoginPassed()) {
        LoadLevelSelectMenu();
        return;
    }
    // The menu may be gone by the time the slide ends, so the callback holds a reference and
    // checks it.
    _menuTweener.StartLoginSequence(this, [self = Engine::Ref<MainMenu>(this)] {
        if (auto* menu = self.Get())
            menu->StartLogin();
    });
}

void MainMenu::StartLogin() {
    _windowService->Open(WindowID::Login);
    // From here the back key no longer raises the exit prompt behind the login window.
    _globalInputService->OnEscapeButtonPressed.Remove(this, &MainMenu::UpdatePopUpStatus);
}

void MainMenu::OpenSettingsMenu() {
    // A second press while the window is being made must not make another.
    if (_settings.Get() || _opening)
        return;
    // The menu is passed as a parameter, not captured: the lambda object dies at the end of this
    // statement, while parameters are copied into the coroutine's own frame.
    StartCoroutine([](MainMenu* menu) -> Engine::Routine { co_await menu->OpenSettings(); }(this));
}

Engine::Task<void> MainMenu::OpenSettings() {
    _opening = true;
    // The destructor clears the flag on every way out, an exception included; a flag left set
    // would block the Settings button for good. On success _settings is assigned first, so no gap
    // opens between the two checks in OpenSettingsMenu.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_opening};
    _settings = co_await _uiFactory->OpenAndReturnWindow(WindowID::SettingsMain);
}

void MainMenu::UpdatePopUpStatus() {
    // While the settings window exists, the back key does nothing here. Otherwise it toggles the
    // prompt: an open one closes, a closed one is filled with localized texts and shown.
    if (_settings.Get())
        return;
    auto* popup = _exitPopUp.Get();
    if (!popup)
        return;
    if (popup->Owner().ActiveSelf()) {
        popup->Owner().SetActive(false);
        return;
    }
    Engine::Ref<MainMenu> self(this);
    popup->Show((*_localizationService)("LEVEL/EXIT"), (*_localizationService)("LEVEL/SURE?"),
                [self] {
                    if (auto* menu = self.Get())
                        menu->QuitGame();
                },
                {});
    popup->Owner().SetActive(true);
}

void InitialSceneTweener::Awake() {
    _posterCanvas = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    // Set to clear before Start begins the fade, so the poster does not show at full strength
    // first.
    if (auto* canvas = _posterCanvas.Get())
        canvas->SetAlpha(0);
}

void InitialSceneTweener::Start() {
    if (_posterCanvas.Get())
        Fade(_posterCanvas, 1, POSTER_FADE_DURATION);
}

void GraphicPrefs::Construct(Engine::Device& device, Engine::SettingsStore& store) {
    _device = &device;
    _store = &store;
}

void GraphicPrefs::Awake() {
    // Found in Awake because Start already writes the loaded rate into this text.
    _fpsText = Engine::Ref<Engine::Text>(Owner().GetComponentInChildren<Engine::Text>(true));
    // A window made without the run's container (a check of the data) has no device to set.
    if (_device)
        _device->SetVSyncCount(0);
}

void GraphicPrefs::Show(int fps) {
    if (auto* text = _fpsText.Get())
        text->SetText(fmt::format("FPS: {}", fps));
}

void GraphicPrefs::LoadCurrentFPSValue() {
    if (!_device || !_store)
        return;
    int fps = TechnicalSaver::LoadFPSPrefs(*_store);
    Show(fps);
    _device->SetTargetFrameRate(fps);
}

void GraphicPrefs::FPSChange() {
    if (!_device || !_store)
        return;
    int now = _device->TargetFrameRate();
    int vsync = 0;
    // At 60 the switch goes to 45 with vsync 0; at 45 it goes back to 60 with vsync 1. At another
    // rate nothing is changed or saved.
    if (now == DefaultFrameRate) {
        vsync = 0;
        _device->SetTargetFrameRate(ReducedFrameRate);
    } else if (now == ReducedFrameRate) {
        vsync = 1;
        _device->SetTargetFrameRate(DefaultFrameRate);
    } else {
        return;
    }
    _device->SetVSyncCount(vsync);
    // The rate is read back from the device, so the saved value and the label both show what it
    // now reports.
    TechnicalSaver::SaveGraphicPrefs(*_store, _device->TargetFrameRate(), vsync);
    Show(_device->TargetFrameRate());
}

void ChangeLangDropdown::Construct(ISaveLoadService& saveLoadService, IPersistentProgressService& progressService,
                                   LocalizationService& localizationService) {
    _saveLoadService = &saveLoadService;
    _progressService = &progressService;
    _localizationService = &localizationService;
}

void ChangeLangDropdown::Start() {
    _langDropdown = Engine::Ref<Engine::Dropdown>(Owner().GetComponent<Engine::Dropdown>());
}

void ChangeLangDropdown::OnLangChange() {
    auto* dropdown = _langDropdown.Get();
    if (!dropdown)
        return;
    int index = dropdown->Value();
    // The dropdown's index doubles as the locale index. If the locale is not selected, the
    // progress and the save keep the earlier language.
    if (!_localizationService->Texts().SelectLocale(index))
        return;
    _progressService->Progress().PlayerSettings.savedLanguage = index;
    _saveLoadService->SaveMainProgress();
}

} // namespace Quillmoor
