/*
 * Gives templates and code two ways to use a button. The components list in Describe what a
 * template may set, what is injected and which methods it can call by name, and they also bind a
 * click handler of their own on waking. The CallbackButton wrappers are plain objects: they bind
 * in the constructor and pass each click on through their own event until Cleanup removes the
 * handler.
 */
#pragma once
// Buttons that do one thing of the game, chosen in the template: open a window or a tutorial page, go to the
// map or a level, resume, switch sound or music, and the development aids. The callback buttons wrap a button
// for code that binds its clicks itself. Every one of them takes the button on its own object.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "infrastructure/data/Enums.h"

#include <glm/vec4.hpp>

#include <string>

namespace Engine {
class Button;
class SettingsStore;
class Text;
} // namespace Engine

namespace Quillmoor {

class IWindowService;
class IUIFactory;
class ISoundService;
class IPersistentProgressService;
class SystemActions;

// The common base lets an owner keep wrappers with different data in one list and clean them up
// without knowing the data type.
class CallbackButtonBase {
public:
    explicit CallbackButtonBase(Engine::Button& button) : _button(&button) {}
    virtual ~CallbackButtonBase() = default;
    // Has to be called before the wrapper is destroyed: the destructor does not unbind, and the
    // handler on the button holds a pointer to the wrapper.
    virtual void Cleanup() = 0;

protected:
    // A checked reference rather than a pointer, so that Cleanup can tell when the button has gone
    // first.
    Engine::Ref<Engine::Button> _button;
};

/// A button whose clicks raise OnClick with the data it was made with; CallbackButton<> raises it plainly.
template <class T = void>
class CallbackButton : public CallbackButtonBase {
public:
    CallbackButton(Engine::Button& button, T callbackData);
    void Cleanup() override;

    Engine::Event<T> OnClick;

private:
    // Kept for the wrapper's whole life and handed to the listeners on each click.
    T _callbackData;
    Engine::HandlerId _handler{};
};

// A member of type void cannot exist, so the version without data needs a class of its own. Being
// a full specialization, it has its bodies in the source file, where they are defined once.
template <>
class CallbackButton<void> : public CallbackButtonBase {
public:
    explicit CallbackButton(Engine::Button& button);
    void Cleanup() override;

    Engine::Event<> OnClick;

private:
    void Clicked() { OnClick(); }
    Engine::HandlerId _handler{};
};

// Opens the window whose id the template sets. A click already calls Open through the handler
// bound on waking; the named action is a further way in.
class OpenWindowButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<OpenWindowButton>& fields) {
        fields("_windowID", &OpenWindowButton::_windowID);
        fields.Inject(&OpenWindowButton::Construct);
        fields.Action("Open", &OpenWindowButton::Open);
    }
    void Construct(IWindowService& windowService) { _windowService = &windowService; }
    void Open();

protected:
    // The place for subclasses to add their setup, since Awake is final. An override should call
    // this one to keep the click bound.
    virtual void OnCreated();
    void Awake() final { OnCreated(); }

    WindowID _windowID = WindowID::Empty;
    Engine::Ref<Engine::Button> _button;
    IWindowService* _windowService = nullptr;
};

// Works like OpenWindowButton, but goes to the UI factory, takes a tutorial id and has no hook for
// subclasses.
class OpenTutorialButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<OpenTutorialButton>& fields) {
        fields("_windowID", &OpenTutorialButton::_windowID);
        fields.Inject(&OpenTutorialButton::Construct);
        fields.Action("Open", &OpenTutorialButton::Open);
    }
    void Construct(IUIFactory& uiFactory) { _uiFactory = &uiFactory; }
    void Open();

protected:
    void Awake() override;

private:
    TutorialWindowID _windowID = TutorialWindowID::None;
    Engine::Ref<Engine::Button> _button;
    IUIFactory* _uiFactory = nullptr;
};

// Offers the game's system commands as named actions. The click handler it binds itself only plays
// the button sound; which command runs is up to the template.
class ButtonActionSender : public Engine::Component {
public:
    static constexpr int CheatPresses = 5; // presses that do nothing before the fill

    static void Describe(Engine::Fields<ButtonActionSender>& fields) {
        fields.Inject(&ButtonActionSender::Construct);
        // Templates find the methods by these strings, so renaming one breaks the buttons that use
        // it. LoadLevel takes a number from the template, the two settings actions a bool.
        fields.Action("ResumeGame", &ButtonActionSender::ResumeGame);
        fields.Action("LevelSelectMenu", &ButtonActionSender::LevelSelectMenu);
        fields.Action("LoadLevel", &ButtonActionSender::LoadLevel);
        fields.Action("LoadTestLevel", &ButtonActionSender::LoadTestLevel);
#ifndef NDEBUG
        // Release builds, which define NDEBUG, do not register the action, though the method
        // itself is still compiled.
        fields.Action("GetCheatProgress", &ButtonActionSender::GetCheatProgress);
#endif
        fields.Action("EraseAchievements", &ButtonActionSender::EraseAchievements);
        fields.Action("SoundSettings", &ButtonActionSender::SoundSettings);
        fields.Action("MusicSettings", &ButtonActionSender::MusicSettings);
    }

    void Construct(SystemActions& systemActions, ISoundService& soundService,
                   IPersistentProgressService& progressService, Engine::SettingsStore& store);

    void ResumeGame();
    void LevelSelectMenu();
    void LoadLevel(int levelID);
    void LoadTestLevel();
    void GetCheatProgress();
    void EraseAchievements();
    void SoundSettings(bool on);
    void MusicSettings(bool on);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayButtonSound();

    SystemActions* _systemActions = nullptr;
    ISoundService* _soundService = nullptr;
    IPersistentProgressService* _progressService = nullptr;
    Engine::SettingsStore* _store = nullptr;
    Engine::Ref<Engine::Button> _button;
    // Counts on this component alone, and goes back to zero only after the fill.
    int _cheatCounter = 0;
};

/// Turns its label dark blue while it is held, and a price's blue tags with it.
class SpriteSwapButton : public Engine::Component,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    // Times 255 this is about 13, 5 and 65, next to the dark price tag's #0D0441, which is 13, 4
    // and 65, so label and price look alike while held.
    static constexpr glm::vec4 InvertedColorBlue{0.05f, 0.0196f, 0.254f, 1};

    // Nothing is set in the template; the label and the button are looked up in Awake.
    static void Describe(Engine::Fields<SpriteSwapButton>&) {}

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void InvertTextColor();
    void DefaultTextColor();

protected:
    void Awake() override;

private:
    bool Interactable() const;

    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Button> _button;
    // White until Awake reads the label's own colour.
    glm::vec4 _defaultTextColor{1};
};

class PauseMenuLoader : public Engine::Component {
public:
    static void Describe(Engine::Fields<PauseMenuLoader>& fields) {
        fields("_settingsID", &PauseMenuLoader::_settingsID);
        fields("_settingsWindow", &PauseMenuLoader::_settingsWindow);
        fields.Inject(&PauseMenuLoader::Construct);
    }
    void Construct(IWindowService& windowService) { _windowService = &windowService; }
    void UpdatePauseMenuStatus() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    WindowID _settingsID = WindowID::Empty;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::SceneObject> _settingsWindow;
    IWindowService* _windowService = nullptr;
};

} // namespace Quillmoor

#include "engine/ui/Controls.h"

namespace Quillmoor {

// The bodies stand in the header so that each user can instantiate them for its own type, and
// below the include of Controls.h because they need the whole Button class, which is only declared
// above.
template <class T>
CallbackButton<T>::CallbackButton(Engine::Button& button, T callbackData)
    : CallbackButtonBase(button), _callbackData(std::move(callbackData)) {
    // The lambda keeps the wrapper's address, so a wrapper must not be moved while it is bound.
    _handler = button.OnClick.Add([this] { OnClick(_callbackData); });
}

template <class T>
void CallbackButton<T>::Cleanup() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(_handler);
}

} // namespace Quillmoor
