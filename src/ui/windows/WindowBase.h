#pragma once
// Every screen and popup of the game is a window: an object made from a template under the one interface root,
// carrying one component derived from WindowBase. The base wires the optional close and hide buttons and maps the
// window's own steps (set up once before its first active frame, cleaned up when it is destroyed) onto the
// engine's life cycle. FadingWindow fades out before it goes; Menu is the root screen of a menu scene.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Quillmoor {

class LocalizationService;
class ISoundService;
class IGlobalInputService;
class IPersistentProgressService;
class ISaveLoadService;
class IWindowService;
class IUpdateBehaviourService;
class SystemActions;
class WindowFadeComponent;

class WindowBase : public Engine::Component {
public:
    static void Describe(Engine::Fields<WindowBase>& fields) {
        fields("CloseButton", &WindowBase::CloseButton);
        fields("DisableButton", &WindowBase::DisableButton);
        fields.Inject(&WindowBase::Construct);
    }

    void Construct(LocalizationService& localizationService, ISoundService& soundService,
                   IGlobalInputService& globalInputService);

    /// Hides the window; it keeps its state and can be shown again without being set up again.
    virtual void DisableWindow();
    /// Destroys the window (at the end of the frame).
    virtual void CloseWindow();

    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Button> DisableButton;

protected:
    /// The next back key hides the window (closes it, when close is set); the action goes with the window.
    void HideOnBackKey(bool close = false);
    /// Fades the window out with its fade component, when it has one, and then hides it as the base does.
    void FadeOutAndHide(Engine::Ref<WindowFadeComponent> fade);

    virtual void OnAwake();
    virtual void Initialize() {}
    virtual void SubscribeUpdates() {}
    virtual void LoadStartupData() {}
    virtual void Cleanup() {}

    void Awake() final;
    void Start() final;
    void OnDestroy() final;

    LocalizationService* _localizationService = nullptr;
    ISoundService* _soundService = nullptr;
    IGlobalInputService* _globalInputService = nullptr;

private:
    void CloseClicked() { CloseWindow(); }
    void DisableClicked() { DisableWindow(); }
};

/// A window whose closing fades it out for 0.15 s of real time before it is destroyed.
class FadingWindow : public WindowBase {
public:
    static void Describe(Engine::Fields<FadingWindow>& fields) { fields.Base<WindowBase>(); }

    void CloseWindow() override;

protected:
    void Initialize() override;

    Engine::Ref<WindowFadeComponent> _fadeComponent;
};

/// The root screen of a menu scene: it stands in its scene rather than being opened, and can take the player
/// to the map.
class Menu : public WindowBase {
public:
    static void Describe(Engine::Fields<Menu>& fields) {
        fields.Base<WindowBase>();
        fields.Inject(&Menu::ConstructMenu);
        fields.Action("LoadLevelSelectMenu", &Menu::LoadLevelSelectMenu);
    }

    void ConstructMenu(ISoundService& soundService, SystemActions& systemActions,
                       IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                       IWindowService& windowService, IUpdateBehaviourService& updateBehaviourService);
    void LoadLevelSelectMenu();

protected:
    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    SystemActions* _systemActions = nullptr;
    IWindowService* _windowService = nullptr;
    IUpdateBehaviourService* _updateBehaviourService = nullptr;
};

/// Fades its window's canvas group in whenever the window is shown, and out on request; both on real time, so
/// that they run while the game is paused.
class WindowFadeComponent : public Engine::Component {
public:
    static constexpr float FADE_DURATION = 0.15f; // seconds of real time

    static void Describe(Engine::Fields<WindowFadeComponent>&) {}

    /// Fades from the alpha it has reached to 0, then calls onFadeComplete (when set). A fade still running is
    /// stopped where it stands.
    void HideWindow(std::function<void()> onFadeComplete);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Tween FadeTo(float alpha);

    Engine::Ref<Engine::CanvasGroup> _mainCanvas;
    Engine::Tween _fadeWindowTweener;
};

} // namespace Quillmoor
