#pragma once
// The outcome of a level. It starts the player's stats when the level loads, loses the level when the health
// runs out, and decides when the last wave is over: a win writes the stars, the unlocked towers and the
// dopamine, blocks the input and, a few seconds later, opens the level-passed window; a loss opens the
// level-lost window at once.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "world/Stats.h"

namespace Quillmoor {

class SystemActions;
class ISoundService;
class IPersistentProgressService;
class ISaveLoadService;
class IStaticDataService;
class IWindowService;
class ICutSceneService;
class IAchievementsService;
class INotificationService;
class IGlobalInputService;
class ISceneContextService;
class PlayerProgress;

class GameProcess : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameProcess>& fields);

    static constexpr float LEVEL_WON_DELAY = 2.5f;      // seconds of game time
    static constexpr float MESSAGE_FINISH_DELAY = 1.0f; // seconds of game time
    static constexpr float WON_WINDOW_DELAY = 1.0f;     // seconds of game time

    void Construct(SystemActions& systemActions, ISoundService& soundService,
                   IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                   IStaticDataService& staticDataService, IWindowService& windowService,
                   ICutSceneService& cutSceneService, IAchievementsService& achievementsService,
                   INotificationService& notificationService, IGlobalInputService& globalInputService,
                   ISceneContextService& sceneContextService);

    /// The level starts: the stats are reset to the level's start rating and the handlers attached.
    void Init();
    /// The wave spawner has finished the last wave.
    void WavesFinished();
    void WonGame();
    void LostGame();

    /// 3 for 18 or more health left, 2 for 11 to 17, 1 below.
    static int StarsFor(int healthPoints);

    const Stats& PlayerStats() const { return _playerStats; }

protected:
    void OnDestroy() override;

private:
    void HealthChanged(int damage);
    void GamePaused();
    void GameResumed();
    void UpdateLevelProgress(PlayerProgress& progress, int starsAmount);
    void TransferDopamine();
    void BlockPlayerInput();
    Engine::Routine Won(int starsAmount, bool completedFirstTime);
    void LeaveForTheMap();
    void Unsubscribe();

    Stats _playerStats;
    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    ISoundService* _soundService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    SystemActions* _systemActions = nullptr;
    IWindowService* _windowService = nullptr;
    ICutSceneService* _cutSceneService = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    INotificationService* _notificationService = nullptr;
    IGlobalInputService* _globalInputService = nullptr;
    ISceneContextService* _sceneContextService = nullptr; // the level's displays and input, by type
    Engine::HandlerId _deadHandler{}, _healthHandler{}, _resumedHandler{}, _pausedHandler{};
    bool _subscribed = false;
};

} // namespace Quillmoor
