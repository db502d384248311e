#pragma once
// The level's input state machine, made once per level scene with its six states. It follows the game's pause
// and resume and ticks the active state on the update hub.

#include "world/input/IGameInputStateMachine.h"

#include <typeindex>
#include <unordered_map>

namespace Quillmoor {

class IUpdateBehaviourService;
class ISceneContextService;

namespace Input {
class NoInputState;
class MainState;
class NodeActionsState;
class TowerActionState;
class TowerReplaceState;
class PortalAbilityState;
} // namespace Input

class GameInputStateMachine : public IGameInputStateMachine {
public:
    /// Registers itself with the scene context.
    GameInputStateMachine(IUpdateBehaviourService& updateBehaviourService, ISceneContextService& sceneContext,
                          Input::NoInputState& noInput, Input::MainState& main, Input::NodeActionsState& nodeActions,
                          Input::TowerActionState& towerAction, Input::TowerReplaceState& towerReplace,
                          Input::PortalAbilityState& portalAbility);
    ~GameInputStateMachine() override;

    void Init() override;
    void CleanUp() override;
    Input::IState* ActiveState() const override { return _activeState; }

protected:
    void Switch(std::type_index state) override;

private:
    void Tick();
    void ResumeGameState();
    void PauseGameState();

    std::unordered_map<std::type_index, Input::IState*> _states;
    IUpdateBehaviourService& _updateBehaviourService;
    ISceneContextService& _sceneContext;
    Input::IState* _activeState = nullptr;
    bool _subscribed = false;
};

} // namespace Quillmoor
