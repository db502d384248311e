/*
 * Maps the engine callbacks of a window onto its own steps and gives it its ways to go away. Awake
 * wires the two optional buttons, and Start then runs the setup hooks in a fixed order. Button
 * clicks and the back key go through the virtual CloseWindow and DisableWindow, so a derived
 * window can put a fade in front. Work that finishes later holds an Engine::Ref to the window and
 * looks it up again before acting, because the window may be gone by then.
 */
#include "ui/windows/WindowBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "world/SystemActions.h"

namespace Quillmoor {

void WindowBase::Construct(LocalizationService& localizationService, ISoundService& soundService,
                           IGlobalInputService& globalInputService) {
    _localizationService = &localizationService;
    _soundService = &soundService;
    _globalInputService = &globalInputService;
}

void WindowBase::Awake() {
    OnAwake();
}

// The order matters to overrides: what Initialize looks up is there for SubscribeUpdates and
// LoadStartupData.
void WindowBase::Start() {
    Initialize();
    SubscribeUpdates();
    LoadStartupData();
}

void WindowBase::OnDestroy() {
    Cleanup();
}

// An override has to call this one, or the close and hide buttons stay unwired.
void WindowBase::OnAwake() {
    if (auto* button = CloseButton.Get())
        button->OnClick.Add(this, &WindowBase::CloseClicked);
    if (auto* button = DisableButton.Get())
        button->OnClick.Add(this, &WindowBase::DisableClicked);
}

void WindowBase::DisableWindow() {
    Owner().SetActive(false);
}

void WindowBase::CloseWindow() {
    GetWorld().Destroy(&Owner());
}

void WindowBase::HideOnBackKey(bool close) {
    if (!_globalInputService)
        return;
    Engine::Ref<WindowBase> self(this);
    // The lambda calls the virtual methods, so with close set a FadingWindow fades out here just
    // as it does from its button.
    _globalInputService->AddActionToStack(
        [self, close] {
            if (auto* window = self.Get())
                close ? window->CloseWindow() : window->DisableWindow();
        },
        Owner());
}

void WindowBase::FadeOutAndHide(Engine::Ref<WindowFadeComponent> fade) {
    auto* component = fade.Get();
    if (!component) {
        // The qualified call matters: an override of DisableWindow can use this method, and a
        // virtual call would lead straight back into it.
        WindowBase::DisableWindow();
        return;
    }
    Engine::Ref<WindowBase> self(this);
    component->HideWindow([self] {
        if (auto* window = self.Get())
            window->WindowBase::DisableWindow();
    });
}

// The fade component is looked up during Start, so a window closed before that finds an empty
// reference and is destroyed without a fade. Overrides must call this version to keep the fade.
void FadingWindow::Initialize() {
    WindowBase::Initialize();
    _fadeComponent = Engine::Ref<WindowFadeComponent>(Owner().GetComponent<WindowFadeComponent>());
}

void FadingWindow::CloseWindow() {
    auto* fade = _fadeComponent.Get();
    if (!fade) {
        WindowBase::CloseWindow();
        return;
    }
    Engine::Ref<FadingWindow> self(this);
    fade->HideWindow([self] {
        // Names the base version on purpose: the virtual CloseWindow would start another fade
        // instead of destroying the window.
        if (auto* window = self.Get())
            window->WindowBase::CloseWindow();
    });
}

void Menu::ConstructMenu(ISoundService& soundService, SystemActions& systemActions,
                         IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                         IWindowService& windowService, IUpdateBehaviourService& updateBehaviourService) {
    _soundService = &soundService;
    _systemActions = &systemActions;
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _windowService = &windowService;
    _updateBehaviourService = &updateBehaviourService;
}

void Menu::LoadLevelSelectMenu() {
    _systemActions->LoadLevelSelectMenu();
}

void WindowFadeComponent::OnEnable() {
    _mainCanvas = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    if (auto* canvas = _mainCanvas.Get()) {
        // A fade left from the last showing is stopped first, so that two tweens don't write the
        // same alpha.
        _fadeWindowTweener.Kill();
        canvas->SetAlpha(0);
        _fadeWindowTweener = FadeTo(1);
    }
}

void WindowFadeComponent::HideWindow(std::function<void()> onFadeComplete) {
    _fadeWindowTweener.Kill();
    // Without a canvas group there is nothing to fade, so the callback runs at once, inside this
    // call; otherwise a window waiting for it would never close.
    if (!_mainCanvas.Get()) {
        if (onFadeComplete)
            onFadeComplete();
        return;
    }
    _fadeWindowTweener = FadeTo(0).OnComplete([done = std::move(onFadeComplete)] {
        if (done)
            done();
    });
}

void WindowFadeComponent::OnDestroy() {
    _fadeWindowTweener.Kill();
}

// The duration is fixed whatever the distance: hiding from alpha 0.4 takes the same 0.15 s as
// hiding from 1.
Engine::Tween WindowFadeComponent::FadeTo(float alpha) {
    Engine::Ref<Engine::CanvasGroup> canvas = _mainCanvas;
    return Engine::Tween::To<float>(
               canvas, [canvas] { return canvas->Alpha(); }, [canvas](float v) { canvas->SetAlpha(v); }, alpha,
               FADE_DURATION)
        .SetRealTime()
        .BindTo(Engine::Ref<Engine::Object>(this));
}

} // namespace Quillmoor
