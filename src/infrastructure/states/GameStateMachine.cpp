/*
 * Keeps the states in a map keyed by their concrete type and switches between them by that key. A
 * switch exits the active state, finds the requested one and returns it to the caller, which does
 * the entering. The map is filled only in the constructors, so the raw pointer to the active state
 * stays valid as long as the machine does.
 */
#include "infrastructure/states/GameStateMachine.h"

#include "infrastructure/states/BootstrapState.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/LoadLevelState.h"
#include "infrastructure/states/LoadMainMenuState.h"
#include "infrastructure/states/LoadMapMenuState.h"

#include <stdexcept>
#include <string>

namespace Quillmoor {

GameStateMachine::GameStateMachine(ISceneLoader& sceneLoader, IPersistentProgressService& progressService,
                                   ISaveLoadService& saveLoadService, IUIFactory& uiFactory,
                                   IStaticDataService& staticDataService, ITalentService& talentService,
                                   ISoundService& soundService, ITutorialService& tutorialService,
                                   ISceneContextService& sceneContextService, IRandomEventsService& randomEventsService,
                                   IAssetProvider& assetProvider, IAchievementsService& achievementsService,
                                   INotificationService& notificationService, IGlobalInputService& globalInputService,
                                   LocalizationService& localizationService, Engine::Device& device) {
    // The machine hands itself out while its own constructor is still running, so a state's
    // constructor may keep the reference but must not change state through it: the map is not yet
    // full.
    _states[typeid(BootstrapState)] = std::make_unique<BootstrapState>(
        *this, staticDataService, progressService, saveLoadService, talentService, uiFactory, soundService,
        achievementsService, globalInputService, localizationService, device);
    _states[typeid(LoadMainMenuState)] = std::make_unique<LoadMainMenuState>(sceneLoader, uiFactory, soundService);
    _states[typeid(LoadMapMenuState)] =
        std::make_unique<LoadMapMenuState>(*this, sceneLoader, uiFactory, staticDataService, soundService,
                                           tutorialService, sceneContextService, saveLoadService, notificationService);
    _states[typeid(LoadLevelState)] = std::make_unique<LoadLevelState>(
        *this, sceneLoader, staticDataService, talentService, soundService, sceneContextService, uiFactory);
    _states[typeid(GameLoopState)] = std::make_unique<GameLoopState>(
        *this, uiFactory, tutorialService, soundService, randomEventsService, sceneContextService, assetProvider);
}

// Taken by value so that the unique pointers can be moved out. If a type occurs twice, the later
// state replaces and destroys the earlier one.
GameStateMachine::GameStateMachine(States states) {
    for (auto& [type, state] : states)
        _states[type] = std::move(state);
}

// IExitableState is a virtual base of the states, so getting from the returned reference to a type
// with Enter takes a dynamic_cast.
IExitableState& GameStateMachine::ChangeStateErased(const std::type_info& type) {
    // Null on the first change. While Exit runs, ActiveState still gives the state being left.
    if (_activeState)
        _activeState->Exit();
    auto it = _states.find(type);
    if (it == _states.end())
        throw std::out_of_range(std::string("no game state of type ") + type.name());
    _activeState = it->second.get();
    return *_activeState;
}

} // namespace Quillmoor
