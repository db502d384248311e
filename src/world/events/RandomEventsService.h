#pragma once
// The two random events of later levels: the magic kick, which hurries every enemy on the field for a moment,
// and the random call, which rings until the player slides it away. Each is rolled against its chance whenever
// its timer runs out; both timers run in game time on the update hub.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "infrastructure/services/IRandomEventsService.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IStaticDataService;
class IUpdateBehaviourService;
class IWindowService;
class ISceneContextService;
class ISoundService;
class RandomCallWindow;
class RandomEventStaticData;
class RandomCallStaticData;
class WindEventStaticData;
class WaveSpawner;

class RandomEventsService : public IRandomEventsService {
public:
    RandomEventsService(IStaticDataService& staticDataService, IUpdateBehaviourService& updateBehaviourService,
                        IWindowService& windowService, ISceneContextService& sceneContextService,
                        ISoundService& soundService);
    RandomEventsService(const RandomEventsService&) = delete;
    RandomEventsService& operator=(const RandomEventsService&) = delete;

    void CheckRandomEvents() override;
    void CleanUp() override;
    Engine::Ref<Engine::SceneObject> RandomCallWindow() const override;

private:
    /// Restarts the record's timer, then one roll against its chance.
    static bool CheckEventPerformChance(RandomEventStaticData& record);
    void WindTick();
    void RandomCallTick();
    void ActivateWindEvent();
    Engine::Task<> ActivateRandomCallEvent();
    bool CallWindowIsOpen() const;

    IStaticDataService& _staticDataService;
    IUpdateBehaviourService& _updateBehaviourService;
    IWindowService& _windowService;
    ISceneContextService& _sceneContextService;
    ISoundService& _soundService;

    Engine::Ref<Quillmoor::RandomCallWindow> _randomCallWindow;
    Engine::Ref<WaveSpawner> _waveSpawner;
    std::shared_ptr<WindEventStaticData> _windStaticData;
    std::shared_ptr<RandomCallStaticData> _callStaticData;
};

} // namespace Quillmoor
