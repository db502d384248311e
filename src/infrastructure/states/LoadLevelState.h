#pragma once
// Brings a level to life: loads its scene behind the loading screen while the shop's towers and the level's
// enemies are preloaded, then sets up the scene's key objects in a fixed order and enters the game loop.

#include "infrastructure/data/Enums.h"
#include "infrastructure/states/IState.h"

#include "engine/core/Coroutine.h"

#include <memory>
#include <string>

namespace Quillmoor {

class IGameStateMachine;
class ISceneLoader;
class IStaticDataService;
class ITalentService;
class ISoundService;
class ISceneContextService;
class IUIFactory;
class LevelStaticData;

class LoadLevelState : public IPayloadedState<LevelID>, public IPayloadedState<std::string> {
public:
    LoadLevelState(IGameStateMachine& stateMachine, ISceneLoader& sceneLoader, IStaticDataService& staticDataService,
                   ITalentService& talentService, ISoundService& soundService,
                   ISceneContextService& sceneContextService, IUIFactory& uiFactory);

    void Enter(LevelID id) override;
    /// A level named by its scene name; one that is no level id leaves the current level as it was.
    void Enter(std::string scene) override;
    void Exit() override {}

    /// The record of the level loaded last; null when it has none.
    const std::shared_ptr<LevelStaticData>& LevelData() const { return _levelStaticData; }

private:
    void OnLoaded();
    Engine::Task<void> Preload(LevelID id);

    IGameStateMachine& _stateMachine;
    ISceneLoader& _sceneLoader;
    IStaticDataService& _staticDataService;
    ITalentService& _talentService;
    ISoundService& _soundService;
    ISceneContextService& _sceneContext;
    IUIFactory& _uiFactory;
    std::shared_ptr<LevelStaticData> _levelStaticData;
    std::string _sceneName; // the scene being loaded
};

} // namespace Quillmoor
