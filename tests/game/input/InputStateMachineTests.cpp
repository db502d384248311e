// The level input's state machine: it enters its main state at level start, follows pause and resume, ticks
// the active state each frame, and leaves the node menu's state open under a tower action.
#include "support/TestWorld.h"

#include "infrastructure/scene/SceneContextService.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "ui/level/TowerConstructor.h"
#include "world/input/GameInputStateMachine.h"
#include "world/input/PCInput.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillmoor;
using namespace Quillmoor::Input;

namespace {

// Shared by all recorded states, so that the order of calls across states shows in one string.
std::string journal;

/// A state that writes what happens to it, under the name the machine knows it by.
template <class S>
struct Recorded : S {
    // Arguments after the name go on to S by reference, so the state works on the world's own
    // input and constructor.
    template <class... A>
    Recorded(std::string name, A&... args) : S(args...), name(std::move(name)) {}
    // These replace S's handlers without calling them, so only the machine's order of calls is
    // tested.
    void Enter() override { journal += "+" + name + " "; }
    void Exit() override { journal += "-" + name + " "; }
    void Tick() override { journal += "tick:" + name + " "; }
    std::string name;
};

// Members are initialised in the order they are declared: the input and constructor, then the
// states built on them, then the machine that takes the states.
struct MachineWorld : TestWorld {
    MachineWorld()
        : input(*Make<PCInput>("Input")), constructor(*Make<TowerConstructor>("Constructor")), noInput("none", input),
          main("main", input), nodeActions("nodes", input, constructor), towerAction("action", input, constructor),
          towerReplace("replace", input, constructor), portal("portal", input),
          machine(updates, context, noInput, main, nodeActions, towerAction, towerReplace, portal) {
        journal.clear();
    }
    ~MachineWorld() { journal.clear(); }

    PCInput& input;
    TowerConstructor& constructor;
    IUpdateBehaviourService updates;
    SceneContextService context;
    Recorded<NoInputState> noInput;
    Recorded<MainState> main;
    Recorded<NodeActionsState> nodeActions;
    Recorded<TowerActionState> towerAction;
    Recorded<TowerReplaceState> towerReplace;
    Recorded<PortalAbilityState> portal;
    GameInputStateMachine machine;
};

} // namespace

TEST(LevelInputStates, StartInTheMainStateFollowPauseAndResumeAndTickOnlyOnceStarted) {
    MachineWorld world;
    EXPECT_EQ(world.context.GetInputStateMachine(), &world.machine) << "the machine registers itself";
    world.updates.UpdateEvent();
    EventHub::OnGamePaused();
    EXPECT_EQ(journal, "") << "nothing before the level starts it";
    EXPECT_EQ(world.machine.ActiveState(), nullptr);

    world.machine.Init();
    world.updates.UpdateEvent();
    EventHub::OnGamePaused();
    world.updates.UpdateEvent();
    EventHub::OnGameResumed();
    // Init enters main, the first update ticks it, the pause swaps to none, which is ticked in
    // turn, and the resume swaps back to main.
    EXPECT_EQ(journal, "+main tick:main -main +none tick:none -none +main ");
    EXPECT_TRUE(world.machine.IsActive<MainState>());

    journal.clear();
    world.machine.CleanUp();
    world.updates.UpdateEvent();
    EventHub::OnGamePaused();
    // The journal was cleared before CleanUp, so an empty one also shows that CleanUp does not
    // call Exit on the active state.
    EXPECT_EQ(journal, "") << "cleaned up with the level";
}

TEST(LevelInputStates, ATowerActionRunsOverTheOpenNodeMenuAndSwitchingToTheActiveStateReentersIt) {
    MachineWorld world;
    world.machine.Init();
    journal.clear();
    IGameInputStateMachine& machine = world.machine;
    machine.Switch<NodeActionsState>();
    machine.Switch<TowerActionState>();
    machine.Switch<MainState>();
    machine.Switch<MainState>();
    machine.Switch<TowerReplaceState>();
    machine.Switch<PortalAbilityState>();
    // No "-nodes" appears: going to the tower action leaves the node menu's state without Exit,
    // and leaving the action exits only the action. The second switch to main exits and enters it
    // again.
    EXPECT_EQ(journal, "-main +nodes +action -action +main -main +main -main +replace -replace +portal ");
    EXPECT_TRUE(world.machine.IsActive<PortalAbilityState>());
    EXPECT_FALSE(world.machine.IsActive<MainState>());
    // EventHub is reached statically and outlives this world, so the machine is cleaned up before
    // its members go.
    world.machine.CleanUp();
}
