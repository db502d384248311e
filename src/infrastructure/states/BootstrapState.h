#pragma once
// Takes the game from the boot scene to a ready run: the saved progress, the configuration, the interface's
// root and window templates, achievements, talents, the back key and the language, then the main menu. A
// start-up that fails says why and ends the game.

#include "engine/core/Coroutine.h"
#include "infrastructure/states/IState.h"

#include <string>
#include <string_view>

namespace Engine {
class Device;
}

namespace Quillmoor {

class GameStateMachine;
class IStaticDataService;
class IPersistentProgressService;
class ISaveLoadService;
class ITalentService;
class IUIFactory;
class ISoundService;
class IAchievementsService;
class IGlobalInputService;
class LocalizationService;

class BootstrapState : public IState {
public:
    BootstrapState(GameStateMachine& gameStateMachine, IStaticDataService& staticDataService,
                   IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                   ITalentService& talentService, IUIFactory& uiFactory, ISoundService& soundService,
                   IAchievementsService& achievementsService, IGlobalInputService& globalInputService,
                   LocalizationService& localizationService, Engine::Device& device);

    void Enter() override;
    void Exit() override {}

    /// The index of the locale for a system language: Russian 2, Spanish 1, Ukrainian 3, anything else 0.
    static int LanguageIndexFor(std::string_view systemLanguage);
    /// Why the last start-up failed; empty while none has.
    static const std::string& StartupError() { return _startupError; }

private:
    Engine::Task<void> StartUp();
    void ChooseLanguage();

    GameStateMachine& _gameStateMachine;
    IStaticDataService& _staticDataService;
    IPersistentProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    ITalentService& _talentService;
    IUIFactory& _uiFactory;
    ISoundService& _soundService;
    IAchievementsService& _achievementsService;
    IGlobalInputService& _globalInputService;
    LocalizationService& _localizationService;
    Engine::Device& _device;
    Engine::Task<void> _startUp;
    static inline std::string _startupError;
};

} // namespace Quillmoor
