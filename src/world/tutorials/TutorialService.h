#pragma once
// Opens the tutorials a level names: its start tutorial at every start, its event tutorial the first time its
// event happens, and its end tutorial on the map after the first win. A start or event tutorial holds the level
// still until the player is done with it; event and end tutorials are recorded in the saved progress and never
// come again.

#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/ITutorialService.h"

#include <memory>

namespace Engine {
template <class T>
class Task;
}

namespace Quillmoor {

class IStaticDataService;
class IUIFactory;
class IPersistentProgressService;
class ISaveLoadService;
class ISceneLoader;
class IRandomEventsService;
class LevelStaticData;
class TutorialView;

class TutorialService : public ITutorialService {
public:
    TutorialService(IStaticDataService& staticDataService, IUIFactory& uiFactory,
                    IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                    ISceneLoader& sceneLoader, IRandomEventsService& randomEventsService)
        : _staticDataService(staticDataService), _uiFactory(uiFactory), _progressService(progressService),
          _saveLoadService(saveLoadService), _sceneLoader(sceneLoader), _randomEventsService(randomEventsService) {}
    ~TutorialService() override;

    void CheckLevelStartTutorial() override;
    void CheckEventTutorial() override;
    void CheckLevelEndTutorial() override;
    void Cleanup() override;

    /// The window of the last tutorial that held the level still; none once it is gone.
    Engine::Ref<TutorialView> CurrentTutorial() const { return _currentTutorial; }

private:
    void GetLevelData();
    Engine::Task<void> OpenTutorialWindow(TutorialWindowID id);
    void OpenFailed();
    void TutorialDone();
    void PauseGameAfterLoad();

    void StartMagickKickTutorial();
    void StartRandomCallTutorial();
    void StartCrossroadsTutorial();
    void StartEventTutorial(TutorialWindowID id);
    void DetachEventHooks();

    IStaticDataService& _staticDataService;
    IUIFactory& _uiFactory;
    IPersistentProgressService& _progressService;
    ISaveLoadService& _saveLoadService;
    ISceneLoader& _sceneLoader;
    IRandomEventsService& _randomEventsService;

    std::shared_ptr<LevelStaticData> _levelData;
    Engine::Ref<TutorialView> _currentTutorial;
    bool _pauseAfterLoadPending = false;
};

} // namespace Quillmoor
