#pragma once
// The boot scene's one job: when it is made, the game state machine enters the boot state.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Quillmoor {

class IGameStateMachine;

class GameBootstrapper : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameBootstrapper>& fields) { fields.Inject(&GameBootstrapper::Construct); }

    void Construct(IGameStateMachine& stateMachine) { _stateMachine = &stateMachine; }

protected:
    void Awake() override;

private:
    IGameStateMachine* _stateMachine = nullptr; // the machine outlives every scene
};

} // namespace Quillmoor
