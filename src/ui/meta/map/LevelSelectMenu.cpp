/*
 * Sets up the map screen and keeps its currency bar and settings window going. Init fills the
 * level buttons first, then the currency bar, then the meta window buttons, and last decides on
 * the finale and the rating prompt. SubscribeUpdates and Cleanup are a matched pair over the
 * settings button, the escape event and the dopamine event. The settings window is opened in a
 * coroutine, guarded by a flag and a reference to the window.
 */
#include "ui/meta/map/LevelSelectMenu.h"

#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/meta/map/CurrencyContainerView.h"
#include "ui/meta/map/LevelButton.h"
#include "ui/meta/map/LevelsContainerView.h"
#include "ui/meta/map/MetaWindowButton.h"

namespace Quillmoor {

namespace {

constexpr int StarsPerLevel = 3;
constexpr LevelID LastLevel = LevelID::Level_12;
constexpr LevelID RatePromptLevel = LevelID::Level_3;
constexpr int RateNotAsked = 0;

} // namespace

void LevelSelectMenu::Init(INotificationService& notificationService, IStaticDataService& staticDataService,
                           IGameStateMachine& gameStateMachine, IUIFactory& uiFactory) {
    _staticDataService = &staticDataService;
    _gameStateMachine = &gameStateMachine;
    _uiFactory = &uiFactory;

    auto* levels = _levelsContainer.Get();
    if (levels) {
        // Must come before the loop below and the star maximum: it fills the button list, sets the
        // level IDs and gives the states that the loop then overrides.
        levels->Init(*_progressService, *_windowService, *_localizationService, *_updateBehaviourService);
        // A level of the day that this build has no record for cannot be opened: its briefing would fail.
        // One already won keeps its stars.
        const auto& won = _progressService->Progress().LevelsProgress;
        for (const auto& button : levels->LevelButtons()) {
            auto* b = button.Get();
            if (!b || staticDataService.GetLevelData(std::string(NameOf(b->GetLevelID()))))
                continue;
            // A level not yet won goes fully dim, even if it had just been made the playable one.
            // For a won level only the control is switched off, as SetDisabled would also paint
            // over its passed colour.
            if (!won.IsLevelCompleted(b->GetLevelID()))
                b->SetDisabled();
            else if (auto* control = b->Owner().GetComponent<Engine::Button>())
                control->SetInteractable(false);
        }
    }

    if (auto* currency = _currencyContainerView.Get()) {
        // Twelve buttons give 12 * 3 = 36. Without a levels container the maximum is 0. It is set
        // before UpdateInfo, which prints it.
        currency->SetStarsMaxAmount((levels ? levels->LevelButtonCount() : 0) * StarsPerLevel);
        currency->UpdateInfo();
    }

    if (auto* buttons = _windowButtonsContainerView.Get())
        buttons->Init(*_progressService, notificationService);

    // Once per win of the last level: the mark is cleared as the finale opens.
    if (staticDataService.LastFinishedSceneID() == LastLevel) {
        _windowService->Open(WindowID::FinalScene);
        staticDataService.SetLastFinishedLevel(std::nullopt);
    }

    const PlayerProgress& progress = _progressService->Progress();
    // The prompt needs all of this at once: the third level won, a status still at 0, a device,
    // and a network that can be reached. Otherwise the window is left as it stands.
    if (auto* prompt = _rateAppWindow.Get())
        if (progress.LevelsProgress.IsLevelCompleted(RatePromptLevel) &&
            progress.NarrativeProgress.RateAppStatus() == RateNotAsked && _device &&
            _device->InternetReachability() != Engine::Reachability::NotReachable)
            prompt->SetActive(true);
}

void LevelSelectMenu::SubscribeUpdates() {
    if (auto* button = _settingsButton.Get())
        button->OnClick.Add(this, &LevelSelectMenu::OpenSettingsMenu);
    if (_globalInputService)
        _globalInputService->OnEscapeButtonPressed.Add(this, &LevelSelectMenu::OpenSettingsMenu);
    if (_progressService)
        _progressService->Progress().Currency.OnDopamineAmountChanged.Add(this, &LevelSelectMenu::UpdateCurrency);
}

// Each Remove mirrors an Add in SubscribeUpdates. A subscription added there needs its line here
// too, or the event keeps a handler to a menu that is gone.
void LevelSelectMenu::Cleanup() {
    if (auto* button = _settingsButton.Get())
        button->OnClick.Remove(this, &LevelSelectMenu::OpenSettingsMenu);
    if (_globalInputService)
        _globalInputService->OnEscapeButtonPressed.Remove(this, &LevelSelectMenu::OpenSettingsMenu);
    if (_progressService)
        _progressService->Progress().Currency.OnDopamineAmountChanged.Remove(this, &LevelSelectMenu::UpdateCurrency);
}

void LevelSelectMenu::UpdateCurrency() {
    if (auto* currency = _currencyContainerView.Get())
        currency->UpdateInfo();
}

void LevelSelectMenu::OpenSettingsMenu() {
    // The reference covers a window that exists, the flag one still being made.
    if (_settingsWindow.Get() || _settingsOpening || !_uiFactory)
        return;
    // The menu is passed as a parameter, not captured: parameters are copied into the coroutine
    // frame, while captures would die with the temporary lambda at the end of this statement.
    StartCoroutine([](LevelSelectMenu* menu) -> Engine::Routine { co_await menu->OpenSettings(); }(this));
}

Engine::Task<void> LevelSelectMenu::OpenSettings() {
    _settingsOpening = true;
    // The destructor clears the flag on every way out, an exception included, so a failed opening
    // does not block later presses.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_settingsOpening};
    // The reference is stored before the flag drops, so no moment is left in which a second press
    // could pass both checks.
    _settingsWindow = co_await _uiFactory->OpenAndReturnWindow(WindowID::SettingsMap);
}

} // namespace Quillmoor
