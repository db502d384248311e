/*
 * Runs a level's two timed random events. CheckRandomEvents fetches both records and hooks a tick
 * for each event the level has reached; CleanUp unhooks them. A tick counts its record's timer
 * down and, once it runs out, restarts it and rolls, and a won roll starts the event. The
 * countdown lives in the shared records, not in this class.
 */
#include "world/events/RandomEventsService.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "infrastructure/services/IWindowService.h"
#include "ui/level/NonInteractiveHUDView.h"
#include "ui/windows/RandomCallWindow.h"
#include "units/effects/UnitSpeedController.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/UnitCollector.h"
#include "world/waves/WaveSpawner.h"

#include <vector>

namespace Quillmoor {

RandomEventsService::RandomEventsService(IStaticDataService& staticDataService,
                                         IUpdateBehaviourService& updateBehaviourService, IWindowService& windowService,
                                         ISceneContextService& sceneContextService, ISoundService& soundService)
    : _staticDataService(staticDataService), _updateBehaviourService(updateBehaviourService),
      _windowService(windowService), _sceneContextService(sceneContextService), _soundService(soundService) {}

void RandomEventsService::CheckRandomEvents() {
    _waveSpawner = _sceneContextService.GetObjectFromScene<WaveSpawner>();
    const LevelID level = _staticDataService.CurrentSceneID();

    _callStaticData = std::dynamic_pointer_cast<RandomCallStaticData>(
        _staticDataService.GetRandomEventData(RandomEventType::RandomCall));
    // A record that is missing or of another type casts to null and leaves its event off. The
    // opening level itself counts: with LevelToOpen at 5, level 4 gets no tick and level 5 does.
    if (_callStaticData && int(level) >= int(_callStaticData->LevelToOpen())) {
        _callStaticData->ResetTimer();
        _updateBehaviourService.UpdateEvent.Add(this, &RandomEventsService::RandomCallTick);
    }

    _windStaticData =
        std::dynamic_pointer_cast<WindEventStaticData>(_staticDataService.GetRandomEventData(RandomEventType::Wind));
    if (_windStaticData && int(level) >= int(_windStaticData->LevelToOpen())) {
        _windStaticData->ResetTimer();
        _updateBehaviourService.UpdateEvent.Add(this, &RandomEventsService::WindTick);
    }
}

void RandomEventsService::CleanUp() {
    _updateBehaviourService.UpdateEvent.Remove(this, &RandomEventsService::RandomCallTick);
    _updateBehaviourService.UpdateEvent.Remove(this, &RandomEventsService::WindTick);
}

bool RandomEventsService::CheckEventPerformChance(RandomEventStaticData& record) {
    // Restarted before the roll, so a lost roll also waits a full interval; otherwise the timer
    // would stay at zero or below and roll again every frame. With a chance of 0.3, a value of
    // 0.29 wins and 0.3 loses.
    record.ResetTimer();
    return Engine::Random::Game().ValueExclusive() < record.ActivateChance();
}

void RandomEventsService::WindTick() {
    if (!_windStaticData || UnitCollector::AliveEnemies().empty())
        return; // an empty field holds the timer
    _windStaticData->TimerTick();
    if (_windStaticData->EventCheckTimer <= 0 && CheckEventPerformChance(*_windStaticData))
        ActivateWindEvent();
}

void RandomEventsService::ActivateWindEvent() {
    _soundService.PlayMagicKickSound();
    OnMagicKickEventStarted.Raise();
    // A handler may change the field, so the enemies are taken as they stand now.
    const std::vector<EnemyUnit*> enemies = UnitCollector::AliveEnemies();
    // Only enemies on the field now are hurried; later spawns get nothing from this loop, and
    // bosses keep their pace.
    for (EnemyUnit* enemy : enemies) {
        if (!enemy || enemy->IsBoss())
            continue;
        if (auto* speed = enemy->SpeedController())
            speed->UpdateSpeedBoostRatio(_windStaticData->SpeedBoost(), _windStaticData->Duration());
    }
    _windStaticData->ResetTimer();
    if (auto* hud = _sceneContextService.GetObjectFromScene<NonInteractiveHUDView>())
        hud->PlayMagicKickAnimation(_windStaticData->Duration());
}

// Nothing in this class clears the reference, so the call timer resumes only when the reference
// itself turns empty.
bool RandomEventsService::CallWindowIsOpen() const {
    return bool(_randomCallWindow);
}

// BaseInput holds the camera still for as long as this answers a window.
Engine::Ref<Engine::SceneObject> RandomEventsService::RandomCallWindow() const {
    if (auto* window = _randomCallWindow.Get())
        return Engine::Ref<Engine::SceneObject>(window->Owner());
    return {};
}

void RandomEventsService::RandomCallTick() {
    if (!_callStaticData || !WaveSpawner::FirstWaveStarted() ||
        WaveSpawner::CurrentState() == WaveSpawner::WaveSpawnerState::End || CallWindowIsOpen())
        return; // before the first wave, after the last and while a call rings, the timer holds
    _callStaticData->TimerTick();
    // The tick cannot wait for the window to open, so the task is handed over and the frame goes
    // on.
    if (_callStaticData->EventCheckTimer <= 0 && CheckEventPerformChance(*_callStaticData))
        TasksExtensions::HandleExceptions(ActivateRandomCallEvent());
}

Engine::Task<> RandomEventsService::ActivateRandomCallEvent() {
    OnRandomCallEventStarted.Raise();
    // The qualified name is needed: inside the class, plain RandomCallWindow means the member
    // function.
    Engine::Ref<Quillmoor::RandomCallWindow> window = co_await _windowService.OpenRandomCallWindow();
    _randomCallWindow = window;
    // Checked again, as CheckRandomEvents may have replaced the record during the wait. Restarting
    // here leaves a full interval to run once the call is gone, since the timer holds while it
    // rings.
    if (_callStaticData)
        _callStaticData->ResetTimer();
}

} // namespace Quillmoor
