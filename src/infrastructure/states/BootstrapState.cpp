/*
 * Runs the start-up as one coroutine whose steps depend on each other's results, then hands over
 * to the main menu state. Progress comes first because the sound settings and the language are
 * read from it. Configuration follows, ahead of the interface and the talents that build on it. An
 * exception from any of these steps ends in a single handler, which records the reason and quits.
 */
#include "infrastructure/states/BootstrapState.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "infrastructure/helpers/LocalizationHelper.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "infrastructure/services/IUIFactory.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/LoadMainMenuState.h"

namespace Quillmoor {

BootstrapState::BootstrapState(GameStateMachine& gameStateMachine, IStaticDataService& staticDataService,
                               IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                               ITalentService& talentService, IUIFactory& uiFactory, ISoundService& soundService,
                               IAchievementsService& achievementsService, IGlobalInputService& globalInputService,
                               LocalizationService& localizationService, Engine::Device& device)
    : _gameStateMachine(gameStateMachine), _staticDataService(staticDataService), _progressService(progressService),
      _saveLoadService(saveLoadService), _talentService(talentService), _uiFactory(uiFactory),
      _soundService(soundService), _achievementsService(achievementsService), _globalInputService(globalInputService),
      _localizationService(localizationService), _device(device) {}

void BootstrapState::Enter() {
    // The task is kept in a member so that it outlives this call, since StartUp can still be
    // waiting when Enter returns.
    _startUp = StartUp();
}

Engine::Task<void> BootstrapState::StartUp() {
    try {
        auto progress = _saveLoadService.LoadMainProgress();
        if (!progress)
            progress = std::make_shared<PlayerProgress>(); // a first run
        // Must come before LoadSoundSettings and ChooseLanguage, which read the player's settings
        // through this service.
        _progressService.SetProgress(progress);
        _saveLoadService.SaveMainProgress();
        _soundService.LoadSoundSettings();
        // This is a plain address inside the progress object, so it is valid only as long as that
        // object lives.
        LocalizationHelper::SetPlayerProgress(&progress->NarrativeProgress);

        // The interface root is made from a configured template, and LoadTalents changes
        // configuration records, so both have to wait for this load.
        co_await _staticDataService.Load();
        co_await _uiFactory.InitUIRoot();
        co_await _staticDataService.PreloadUI();
        _achievementsService.Initialize();
        _talentService.LoadTalents();
        _globalInputService.Init();
        ChooseLanguage();
    } catch (const std::exception& e) {
        // Nothing after a failed step can work; say why and end, rather than stay on the boot screen.
        _startupError = e.what();
        Engine::Log::Error("the game could not start: {}", e.what());
        _device.Quit();
        co_return;
    }
    // Stands outside the try block, so an exception from entering the menu is not recorded as a
    // failed start-up.
    _gameStateMachine.Enter<LoadMainMenuState, bool>(true);
}

int BootstrapState::LanguageIndexFor(std::string_view systemLanguage) {
    // Keeps only the part before the first hyphen or underscore: "es-MX" and "es_MX" both become
    // "es" and give 1. A code with neither is used whole, and an empty one gives 0. The comparison
    // is case-sensitive.
    std::string_view code = systemLanguage.substr(0, systemLanguage.find_first_of("-_"));
    if (code == "ru")
        return 2;
    if (code == "es")
        return 1;
    if (code == "uk")
        return 3;
    return 0;
}

void BootstrapState::ChooseLanguage() {
    auto& settings = _progressService.Progress().PlayerSettings;
    auto& texts = _localizationService.Texts();
    // An index the list does not offer counts as never chosen.
    if (settings.savedLanguage >= 0 && settings.savedLanguage < int(texts.Locales().size())) {
        texts.SelectLocale(settings.savedLanguage);
        return;
    }
    const int index = LanguageIndexFor(_device.SystemLanguage());
    texts.SelectLocale(index);
    // Saved at once, so the next start takes the branch above and no longer follows the device's
    // language.
    settings.savedLanguage = index;
    _saveLoadService.SaveMainProgress();
}

} // namespace Quillmoor
