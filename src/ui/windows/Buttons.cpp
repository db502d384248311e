/*
 * Connects clicks to the game's services. The components fetch the button on their object when
 * they awake and add a handler to its click event; the handler passes the request to a service
 * given in Construct, which therefore has to run before the first click. SpriteSwapButton instead
 * follows pointer presses and recolours its label.
 */
#include "ui/windows/Buttons.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/services/IWindowService.h"
#include "world/SystemActions.h"

namespace Quillmoor {

namespace {

// The reference is empty when the object has no button, which is why callers test it before
// binding.
Engine::Ref<Engine::Button> ButtonOf(Engine::SceneObject& owner) {
    return Engine::Ref<Engine::Button>(owner.GetComponent<Engine::Button>());
}

// The search goes on behind the inserted text, so a replacement is never replaced again. The
// pattern must not be empty: it would match everywhere and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A label whose text holds this tag counts as a price; only there are the two colour tags below
// exchanged.
constexpr std::string_view PriceSprite = "sprite index=10";
constexpr std::string_view PriceBlue = "color=#08FAFF";
constexpr std::string_view PriceDark = "color=#0D0441";

} // namespace

CallbackButton<void>::CallbackButton(Engine::Button& button) : CallbackButtonBase(button) {
    // The inner OnClick is this wrapper's event, not the button's. The id is kept because a lambda
    // can be removed only through it.
    _handler = button.OnClick.Add([this] { OnClick(); });
}

void CallbackButton<void>::Cleanup() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(_handler);
}

// This is the body of Awake, so an override that leaves it out also leaves the click unbound.
void OpenWindowButton::OnCreated() {
    _button = ButtonOf(Owner());
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &OpenWindowButton::Open);
}

void OpenWindowButton::Open() {
    _windowService->Open(_windowID);
}

void OpenTutorialButton::Awake() {
    _button = ButtonOf(Owner());
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &OpenTutorialButton::Open);
}

void OpenTutorialButton::Open() {
    // Nothing waits for the page to open; the result of the call is dropped.
    _uiFactory->OpenTutorialWindow(_windowID).Forget();
}

void ButtonActionSender::Construct(SystemActions& systemActions, ISoundService& soundService,
                                   IPersistentProgressService& progressService, Engine::SettingsStore& store) {
    _systemActions = &systemActions;
    _soundService = &soundService;
    _progressService = &progressService;
    _store = &store;
}

void ButtonActionSender::Awake() {
    _button = ButtonOf(Owner());
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &ButtonActionSender::PlayButtonSound);
}

void ButtonActionSender::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &ButtonActionSender::PlayButtonSound);
}

void ButtonActionSender::PlayButtonSound() {
    _soundService->PlayButtonSound();
}

void ButtonActionSender::ResumeGame() {
    EventHub::GameResumed();
}

void ButtonActionSender::LevelSelectMenu() {
    _systemActions->LoadLevelSelectMenu();
}

void ButtonActionSender::LoadLevel(int levelID) {
    // The number must be the value of a LevelID, as the cast does not check it.
    _systemActions->LoadLevelByID(LevelID(levelID));
}

void ButtonActionSender::LoadTestLevel() {
    _systemActions->LoadLevelByID(LevelID::Level_Test);
}

// The first five presses only count; the sixth fills the progress, loads the map and starts the
// count again at zero.
void ButtonActionSender::GetCheatProgress() {
    if (_cheatCounter < CheatPresses) {
        ++_cheatCounter;
        return;
    }
    // The progress is filled before the map is asked for, so that the load comes after the change.
    ProgressExtensions::CheatProgress(*_progressService, *_store);
    _systemActions->LoadLevelSelectMenu();
    _cheatCounter = 0;
}

void ButtonActionSender::EraseAchievements() {
    ProgressExtensions::EraseAchievementProgress(*_store);
}

void ButtonActionSender::SoundSettings(bool on) {
    _soundService->ChangeSoundVolume(on ? 1.0f : 0.0f, ISoundService::DEFAULT_SOUND_FADE_DURATION);
}

void ButtonActionSender::MusicSettings(bool on) {
    _soundService->ChangeMusicVolume(on ? 1.0f : 0.0f, ISoundService::DEFAULT_SOUND_FADE_DURATION);
}

void SpriteSwapButton::Awake() {
    _button = ButtonOf(Owner());
    _text = Engine::Ref<Engine::Text>(Owner().GetComponentInChildren<Engine::Text>(true));
    // This colour is what a release restores, so a colour given to the label later is lost after
    // the next press.
    if (auto* text = _text.Get())
        _defaultTextColor = text->Color();
}

bool SpriteSwapButton::Interactable() const {
    auto* button = _button.Get();
    return button && button->IsInteractable();
}

void SpriteSwapButton::OnPointerDown(Engine::PointerEventData&) {
    if (Interactable())
        InvertTextColor();
}

void SpriteSwapButton::OnPointerUp(Engine::PointerEventData&) {
    if (Interactable())
        DefaultTextColor();
}

void SpriteSwapButton::InvertTextColor() {
    auto* text = _text.Get();
    if (!text)
        return;
    // Text inside a colour tag keeps the tag's colour whatever the label's is, so a price needs
    // its tags rewritten as well.
    text->SetColor(InvertedColorBlue);
    std::string value = text->GetText();
    if (value.find(PriceSprite) != std::string::npos) {
        ReplaceAll(value, PriceBlue, PriceDark);
        text->SetText(value);
    }
}

void SpriteSwapButton::DefaultTextColor() {
    auto* text = _text.Get();
    if (!text)
        return;
    text->SetColor(_defaultTextColor);
    std::string value = text->GetText();
    if (value.find(PriceSprite) != std::string::npos) {
        // The reverse of the press: each dark tag turns blue, including one that was dark before
        // the press.
        ReplaceAll(value, PriceDark, PriceBlue);
        text->SetText(value);
    }
}

void PauseMenuLoader::Awake() {
    _button = ButtonOf(Owner());
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &PauseMenuLoader::UpdatePauseMenuStatus);
}

void PauseMenuLoader::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &PauseMenuLoader::UpdatePauseMenuStatus);
}

} // namespace Quillmoor
