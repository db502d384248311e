#include "world/GameProcess.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ICutSceneService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IWindowService.h"
#include "world/FlowLinks.h"
#include "world/SystemActions.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quillmoor {

namespace {
// Declining the rate prompt is forgotten once this level is won, so that it may be asked again.
constexpr LevelID RateAgainLevel = LevelID::Level_9;
constexpr int RateAppDeclined = 1;
constexpr int RateAppNotAsked = 0;
} // namespace

void GameProcess::Describe(Engine::Fields<GameProcess>& fields) {
    fields("_playerStats", &GameProcess::_playerStats);
    fields.Inject(&GameProcess::Construct);
    fields.Action("WonGame", &GameProcess::WonGame);
    fields.Action("LostGame", &GameProcess::LostGame);
}

void GameProcess::Construct(SystemActions& systemActions, ISoundService& soundService,
                            IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                            IStaticDataService& staticDataService, IWindowService& windowService,
                            ICutSceneService& cutSceneService, IAchievementsService& achievementsService,
                            INotificationService& notificationService, IGlobalInputService& globalInputService,
                            ISceneContextService& sceneContextService) {
    _systemActions = &systemActions;
    _soundService = &soundService;
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _staticDataService = &staticDataService;
    _windowService = &windowService;
    _cutSceneService = &cutSceneService;
    _achievementsService = &achievementsService;
    _notificationService = &notificationService;
    _globalInputService = &globalInputService;
    _sceneContextService = &sceneContextService;
}

int GameProcess::StarsFor(int healthPoints) {
    return DataExtensions::CalculateStarsOnLevel(healthPoints);
}

void GameProcess::Init() {
    Unsubscribe(); // a second Init must not end the level twice
    _deadHandler = Stats::OnPlayerDead.Add([this] { LostGame(); }, this);
    _healthHandler = Stats::OnHealthChanged.Add([this](int damage) { HealthChanged(damage); }, this);
    _resumedHandler = EventHub::OnGameResumed.Add([this] { GameResumed(); }, this);
    _pausedHandler = EventHub::OnGamePaused.Add([this] { GamePaused(); }, this);
    _subscribed = true;

    auto level = _staticDataService->GetCurrentLevelData();
    if (!level)
        throw std::runtime_error(
            fmt::format("the level {} has no record", NameOf(_staticDataService->CurrentSceneID())));
    _playerStats.Init(level->StartRating());
    _cutSceneService->Init();
    _achievementsService->ResetStrokeFortune();
}

void GameProcess::HealthChanged(int damage) {
    if (damage < 0 && _sceneContextService)
        FlowLinks::ShowDamageVignette(*_sceneContextService);
}

void GameProcess::GamePaused() {
    _systemActions->PauseGame();
}

void GameProcess::GameResumed() {
    _systemActions->ResumeGame();
}

void GameProcess::WavesFinished() {
    if (Stats::HealthPoints() <= 0)
        LostGame();
    else
        WonGame();
}

void GameProcess::LostGame() {
    Stats::DefaultGameSpeed();
    Stats::GameLoopLeft();
    Engine::Time::SetTimeScale(0);
    // Each step is kept apart from the others: whatever fails, the dopamine is kept and the progress saved.
    bool windowOpen = true;
    try {
        _windowService->Open(WindowID::LevelLost);
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: the level-lost window could not be opened: {}", DebugName(), e.what());
        windowOpen = false;
    }
    try {
        _soundService->InGameSoundsOff();
        _soundService->PlayYouLose();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: the loss could not be heard: {}", DebugName(), e.what());
    }
    try {
        TransferDopamine();
        _saveLoadService->SaveMainProgress();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: the loss could not be written: {}", DebugName(), e.what());
    }
    if (!windowOpen)
        LeaveForTheMap();
}

void GameProcess::WonGame() {
    Stats::GameLoopLeft();
    const int stars = StarsFor(Stats::HealthPoints());
    PlayerProgress& progress = _progressService->Progress();
    const bool firstTime = !progress.LevelsProgress.IsLevelCompleted(_staticDataService->CurrentSceneID());
    // A fault in the rewards is logged; the level still ends with its window.
    try {
        // Nothing before the map was first shown in this run: the record is the map's.
        if (firstTime)
            if (auto* chat = _notificationService->GetNotificationData<ChatNotification>())
                chat->ResetNotification();
        UpdateLevelProgress(progress, stars);
        TransferDopamine();
        _saveLoadService->SaveMainProgress();
        _achievementsService->UpdateLevelPassedAchievements();
        _achievementsService->ValidateStrokeFortune();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: the win could not be written: {}", DebugName(), e.what());
    }
    try {
        BlockPlayerInput();
    } catch (const std::exception& e) {
        // The routine below still gives the input back.
        Engine::Log::Error("{}: the input could not be blocked: {}", DebugName(), e.what());
    }
    // A card or a window that had paused the game went with the others: the clock runs again, or the delays to
    // the result window would never pass and the level would stand behind its blocker for ever.
    Engine::Time::SetTimeScale(Stats::CurrentGameSpeed());
    StartCoroutine(Won(stars, firstTime));
}

void GameProcess::UpdateLevelProgress(PlayerProgress& progress, int starsAmount) {
    const LevelID levelID = _staticDataService->CurrentSceneID();
    auto level = _staticDataService->GetLevelData(std::string(NameOf(levelID)));
    if (!level)
        throw std::runtime_error(fmt::format("the level {} has no record", NameOf(levelID)));
    progress.TowersProgress.UpdateTowerProgression(level->TowersProgressWriters());
    progress.LevelsProgress.UpdateLevelProgress(levelID, starsAmount);
    _staticDataService->SetLastFinishedLevel(levelID);
    if (levelID == RateAgainLevel && progress.NarrativeProgress.RateAppStatus() == RateAppDeclined)
        progress.NarrativeProgress.SetRateAppShown(RateAppNotAsked);
}

void GameProcess::TransferDopamine() {
    _progressService->Progress().Currency.IncreaseDopamine(int(Stats::DopaminePoints()));
}

void GameProcess::BlockPlayerInput() {
    _windowService->ClearUIRoot();
    _windowService->Open(WindowID::RaycastBlocker);
    if (_sceneContextService)
        FlowLinks::BlockLevelInput(*_sceneContextService);
    _globalInputService->DisableInput();
}

Engine::Routine GameProcess::Won(int starsAmount, bool completedFirstTime) {
    co_await Engine::Seconds(LEVEL_WON_DELAY);
    co_await Engine::Seconds(WON_WINDOW_DELAY);
    if (completedFirstTime) {
        try {
            _cutSceneService->StartMessageCutscene();
        } catch (const std::exception& e) {
            // Without the message the level still ends with its window.
            Engine::Log::Error("{}: the first-win message could not be shown: {}", DebugName(), e.what());
            Engine::Time::SetTimeScale(Stats::CurrentGameSpeed());
        }
        co_await Engine::Seconds(MESSAGE_FINISH_DELAY);
    }
    Stats::DefaultGameSpeed();
    Engine::Time::SetTimeScale(0);
    // The input comes back whatever happens to the window, so that the player is never left locked out.
    bool windowOpen = true;
    try {
        _windowService->OpenWonWindow(starsAmount, completedFirstTime);
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: the level-passed window could not be opened: {}", DebugName(), e.what());
        windowOpen = false;
    }
    try {
        _soundService->PlayYouWin();
        _soundService->InGameSoundsOff();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: the win could not be heard: {}", DebugName(), e.what());
    }
    _globalInputService->EnableInput();
    if (!windowOpen)
        LeaveForTheMap();
}

void GameProcess::LeaveForTheMap() {
    // Without its result window the level would stand still behind nothing; the outcome is saved, so the player
    // goes on from the level map, at normal speed.
    try {
        _systemActions->LoadLevelSelectMenu();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: the level map could not be loaded: {}", DebugName(), e.what());
        Stats::DefaultGameSpeed();
    }
}

void GameProcess::Unsubscribe() {
    if (!_subscribed)
        return;
    Stats::OnPlayerDead.Remove(_deadHandler);
    Stats::OnHealthChanged.Remove(_healthHandler);
    EventHub::OnGameResumed.Remove(_resumedHandler);
    EventHub::OnGamePaused.Remove(_pausedHandler);
    _subscribed = false;
}

void GameProcess::OnDestroy() {
    Unsubscribe();
    if (_cutSceneService)
        _cutSceneService->CleanUp();
}

} // namespace Quillmoor
