#pragma once
// The game state machine of the run. It is made once by the container, makes its five states and owns them,
// so a state keeps its fields from one visit to the next. It enforces no transition table: any state may be
// entered from any other, the active one included.

#include "infrastructure/services/IGameStateMachine.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class Device;
}

namespace Quillmoor {

class ISceneLoader;
class IPersistentProgressService;
class ISaveLoadService;
class IUIFactory;
class IStaticDataService;
class ITalentService;
class ISoundService;
class ITutorialService;
class ISceneContextService;
class IRandomEventsService;
class IAssetProvider;
class IAchievementsService;
class INotificationService;
class IGlobalInputService;
class LocalizationService;

class GameStateMachine : public IGameStateMachine {
public:
    using States = std::vector<std::pair<std::type_index, std::unique_ptr<IExitableState>>>;

    /// The machine of the run, with its states made in order and handed the services each uses.
    GameStateMachine(ISceneLoader& sceneLoader, IPersistentProgressService& progressService,
                     ISaveLoadService& saveLoadService, IUIFactory& uiFactory, IStaticDataService& staticDataService,
                     ITalentService& talentService, ISoundService& soundService, ITutorialService& tutorialService,
                     ISceneContextService& sceneContextService, IRandomEventsService& randomEventsService,
                     IAssetProvider& assetProvider, IAchievementsService& achievementsService,
                     INotificationService& notificationService, IGlobalInputService& globalInputService,
                     LocalizationService& localizationService, Engine::Device& device);
    /// A machine over the given states, each stored under its type.
    explicit GameStateMachine(States states);

    /// The state active now, or null before the first Enter.
    IExitableState* ActiveState() const { return _activeState; }

protected:
    IExitableState& ChangeStateErased(const std::type_info& type) override;

private:
    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IExitableState* _activeState = nullptr;
};

/// The state under its own type, for GameStateMachine::States.
template <class TState, class... A>
std::pair<std::type_index, std::unique_ptr<IExitableState>> MakeState(A&&... args) {
    return {typeid(TState), std::make_unique<TState>(std::forward<A>(args)...)};
}

} // namespace Quillmoor
