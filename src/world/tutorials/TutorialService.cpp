/*
 * Three checks read the window ids in the current level's configuration and act on them. The start
 * check opens its window at once and pauses the game when the loading fade-out ends. The event
 * check only hooks a handler to the matching event, and that handler pauses, opens and records.
 * The end check opens and records without a pause. Windows that hold the game go through
 * OpenTutorialWindow, which leads to TutorialDone or OpenFailed, the two places that let the game
 * go on. Cleanup drops the event hooks.
 */
#include "world/tutorials/TutorialService.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/data/LevelStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IRandomEventsService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISceneLoader.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUIFactory.h"
#include "ui/windows/TutorialView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quillmoor {

TutorialService::~TutorialService() {
    // The hub outlives every service; the loader, the random events and the windows may already be gone.
    EventHub::OnRoadAnimationStarted.Remove(this, &TutorialService::StartCrossroadsTutorial);
}

// Looked up again at the start of a check, because the service can live through a change of scene
// and _levelData would then describe the previous level. Throws when there is no record, so
// callers may use _levelData without a null test.
void TutorialService::GetLevelData() {
    std::string name(NameOf(_staticDataService.CurrentSceneID()));
    _levelData = _staticDataService.GetLevelData(name);
    if (!_levelData)
        throw std::runtime_error("the level \"" + name + "\" has no configuration record");
}

// Callers drop the returned task, so failures are dealt with here: an exception from the factory
// and an empty result both end with view still null and take the same OpenFailed path.
Engine::Task<void> TutorialService::OpenTutorialWindow(TutorialWindowID id) {
    TutorialView* view = nullptr;
    try {
        view = (co_await _uiFactory.OpenTutorialWindow(id)).Get();
        if (!view)
            throw std::runtime_error("no window was made");
    } catch (const std::exception& e) {
        Engine::Log::Warning("The tutorial {} could not be opened: {}", int(id), e.what());
    }
    if (!view) {
        // The player could never close it, so the level must not wait for it.
        OpenFailed();
        co_return;
    }
    // Remembered so that TutorialDone can find the window it has to unhook from.
    _currentTutorial = view;
    view->OnTutorialDone.Add(this, &TutorialService::TutorialDone);
}

// Undoes the hold in whichever form it has by now. For a start tutorial before the fade-out the
// pause is still only a waiting handler, which is removed; in the other case GamePaused has
// already been raised, so it is answered with GameResumed.
void TutorialService::OpenFailed() {
    if (_pauseAfterLoadPending) {
        // The loading screen is still up: the level was never held, so it simply never will be.
        _sceneLoader.OnFadeOutDone.Remove(this, &TutorialService::PauseGameAfterLoad);
        _pauseAfterLoadPending = false;
        return;
    }
    EventHub::GameResumed();
}

void TutorialService::TutorialDone() {
    // The window may already be gone; the game is resumed either way.
    if (TutorialView* view = _currentTutorial.Get())
        view->OnTutorialDone.Remove(this, &TutorialService::TutorialDone);
    EventHub::GameResumed();
}

// Runs once per load: it unhooks itself, and clearing the flag tells OpenFailed that from now on a
// real pause has to be lifted.
void TutorialService::PauseGameAfterLoad() {
    _sceneLoader.OnFadeOutDone.Remove(this, &TutorialService::PauseGameAfterLoad);
    _pauseAfterLoadPending = false;
    EventHub::GamePaused();
}

void TutorialService::CheckLevelStartTutorial() {
    GetLevelData();
    TutorialWindowID id = _levelData->LevelStartWindow();
    if (id == TutorialWindowID::None)
        return;
    // Shown at every start of the level, so it is never recorded.
    _sceneLoader.OnFadeOutDone.Remove(this, &TutorialService::PauseGameAfterLoad);
    // The handler and the flag are in place before the window is asked for, since OpenFailed
    // relies on both if the opening fails. The removal just above keeps a repeated check from
    // hooking the handler twice.
    _sceneLoader.OnFadeOutDone.Add(this, &TutorialService::PauseGameAfterLoad);
    _pauseAfterLoadPending = true;
    OpenTutorialWindow(id).Forget();
}

void TutorialService::CheckEventTutorial() {
    GetLevelData();
    TutorialWindowID id = _levelData->LevelEventWindow();
    const auto& shown = _progressService.Progress().TutorialProgress.OpenTutorials();
    // A tutorial already in the saved progress gets no hook at all, so its event passes without a
    // pause.
    if (std::find(shown.begin(), shown.end(), id) != shown.end())
        return;
    // Leaves at most one event hook in place, whatever an earlier check had attached.
    DetachEventHooks();
    switch (id) {
    case TutorialWindowID::EventMagicPendal:
        _randomEventsService.OnMagicKickEventStarted.Add(this, &TutorialService::StartMagickKickTutorial);
        break;
    case TutorialWindowID::EventCall:
        _randomEventsService.OnRandomCallEventStarted.Add(this, &TutorialService::StartRandomCallTutorial);
        break;
    case TutorialWindowID::Crossroads:
        EventHub::OnRoadAnimationStarted.Add(this, &TutorialService::StartCrossroadsTutorial);
        break;
    default:
        break;
    }
}

// The three event handlers unhook themselves before anything else, so a second event of the same
// kind in this level neither pauses again nor opens another window.
void TutorialService::StartMagickKickTutorial() {
    _randomEventsService.OnMagicKickEventStarted.Remove(this, &TutorialService::StartMagickKickTutorial);
    StartEventTutorial(TutorialWindowID::EventMagicPendal);
}

void TutorialService::StartRandomCallTutorial() {
    _randomEventsService.OnRandomCallEventStarted.Remove(this, &TutorialService::StartRandomCallTutorial);
    StartEventTutorial(TutorialWindowID::EventCall);
}

void TutorialService::StartCrossroadsTutorial() {
    EventHub::OnRoadAnimationStarted.Remove(this, &TutorialService::StartCrossroadsTutorial);
    StartEventTutorial(TutorialWindowID::Crossroads);
}

void TutorialService::StartEventTutorial(TutorialWindowID id) {
    // The level is held before the window is asked for, so a window that cannot be made lets it go again.
    EventHub::GamePaused();
    OpenTutorialWindow(id).Forget();
    // Recorded and saved as soon as the opening has been started, not when the player closes the
    // window.
    _progressService.Progress().TutorialProgress.AddNewTutorial(id);
    _saveLoadService.SaveMainProgress();
}

void TutorialService::DetachEventHooks() {
    _randomEventsService.OnMagicKickEventStarted.Remove(this, &TutorialService::StartMagickKickTutorial);
    _randomEventsService.OnRandomCallEventStarted.Remove(this, &TutorialService::StartRandomCallTutorial);
    EventHub::OnRoadAnimationStarted.Remove(this, &TutorialService::StartCrossroadsTutorial);
}

void TutorialService::Cleanup() {
    DetachEventHooks();
}

void TutorialService::CheckLevelEndTutorial() {
    LevelID level = _staticDataService.CurrentSceneID();
    PlayerProgress& progress = _progressService.Progress();
    // Without progress for this level nothing is opened or recorded. The test comes before
    // GetLevelData, so a missing configuration record does not throw in that case.
    if (!progress.LevelsProgress.GetLevelProgress(level))
        return;
    GetLevelData();
    TutorialWindowID id = _levelData->LevelEndWindow();
    const auto& shown = progress.TutorialProgress.OpenTutorials();
    if (std::find(shown.begin(), shown.end(), id) != shown.end())
        return;
    // Lies over the map until the player closes it; nothing waits for it.
    _uiFactory.OpenTutorialWindow(id).Forget();
    progress.TutorialProgress.AddNewTutorial(id);
    _saveLoadService.SaveMainProgress();
}

} // namespace Quillmoor
