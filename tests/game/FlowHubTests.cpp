/*
 * Checks the flow between game states, the staged states, the back key and the event hub by
 * recording calls as strings and comparing the whole list, so a wrong order fails as surely as a
 * missing call. The state machine tests share one global journal and clear it before they start.
 * The back key tests send real key events through the engine's input, which the update behaviour
 * passes on to the input service within a frame. Each of them resets the input and installs it on
 * its own world before the service is built.
 */
#include "engine/input/Input.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/GlobalInputService.h"
#include "infrastructure/services/UpdateBehaviour.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/StagedState.h"
#include "support/TestWorld.h"
#include "ui/windows/BackKeyBlocker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillmoor;

namespace {

std::vector<std::string> journal;

struct First : IState {
    void Enter() override { journal.push_back("First.Enter"); }
    void Exit() override { journal.push_back("First.Exit"); }
};
// Can be entered with or without a payload. The journal shows which of the two overloads the
// machine chose.
struct Second : IState, IPayloadedState<int> {
    void Enter() override { journal.push_back("Second.Enter"); }
    void Enter(int payload) override { journal.push_back("Second.Enter " + std::to_string(payload)); }
    void Exit() override { journal.push_back("Second.Exit"); }
};
// MakeMachine leaves this state out on purpose, so that entering it fails.
struct Missing : IState {
    void Enter() override {}
    void Exit() override {}
};

GameStateMachine MakeMachine() {
    GameStateMachine::States states;
    states.push_back(MakeState<First>());
    states.push_back(MakeState<Second>());
    return GameStateMachine(std::move(states));
}

// Presses and releases the key in separate frames. Without the release, the key would stay down
// and the next call would not count as a new press.
void PressBack(TestWorld& world) {
    Engine::InputEvent down;
    down.type = Engine::InputEvent::Type::KeyDown;
    down.key = Engine::Key::Escape;
    Engine::Input::Queue(down);
    world.Frames(1);
    Engine::InputEvent up = down;
    up.type = Engine::InputEvent::Type::KeyUp;
    Engine::Input::Queue(up);
    world.Frames(1);
}

} // namespace

TEST(GameStateMachine, ExitsTheActiveStateBeforeEnteringTheNextOne) {
    journal.clear();
    auto machine = MakeMachine();
    machine.Enter<First>();
    machine.Enter<Second, int>(7);
    machine.Enter<Second>(); // the active state is exited and entered again
    EXPECT_EQ(journal,
              (std::vector<std::string>{"First.Enter", "First.Exit", "Second.Enter 7", "Second.Exit", "Second.Enter"}));
}

TEST(GameStateMachine, AnUnknownStateFailsAfterTheExitAndKeepsTheOldOneActive) {
    journal.clear();
    auto machine = MakeMachine();
    machine.Enter<First>();
    auto* first = machine.ActiveState();
    EXPECT_THROW(machine.Enter<Missing>(), std::out_of_range);
    // The old state has already run its Exit when the lookup fails, yet it remains the active one.
    // Whoever catches the exception has a state that was exited and not entered again.
    EXPECT_EQ(journal.back(), "First.Exit");
    EXPECT_EQ(machine.ActiveState(), first);
}

TEST(StagedState, OneTickRunsAsFarAsTheStagesMoveOn) {
    using KestrowynnStateMachine::State;
    // Moves on to its exit in the first update, so a single Process call can run all stages and
    // hand back the next state.
    struct Quick : State {
        void Update() override { stage = EStage::Exit; }
    };
    State next;
    Quick quick;
    quick.nextState = &next;
    EXPECT_EQ(quick.Process(), &next); // Enter, Update and Exit in one tick
    State idle;
    // A state that does not ask to leave returns itself and waits in its update stage for the next
    // tick.
    EXPECT_EQ(idle.Process(), &idle);
    EXPECT_EQ(idle.stage, EStage::Update);
}

TEST(GlobalInputService, BackKeyRunsTheNewestStackedActionThenRaisesTheEvent) {
    TestWorld world;
    Engine::Input::Reset();
    Engine::Input::Install(world);
    auto* hub = world.Make<UpdateBehaviour>("Project");
    GlobalInputService input(*hub);
    std::vector<std::string> seen;
    input.OnEscapeButtonPressed.Add([&] { seen.push_back("escape"); });
    input.Init();
    input.AddActionToStack([&] { seen.push_back("older"); });
    input.AddActionToStack([&] { seen.push_back("newer"); });

    // Two actions are stacked, so the first two presses use them up, newest first, and only the
    // third one reaches the event.
    for (int i = 0; i < 3; ++i)
        PressBack(world);
    EXPECT_EQ(seen, (std::vector<std::string>{"newer", "older", "escape"}));

    // Off behind a loading screen: a press does nothing and the stack stays.
    input.AddActionToStack([&] { seen.push_back("kept"); });
    input.DisableInput();
    input.DisableInput(); // once more while off: nothing
    PressBack(world);
    // Still the three entries from before: the press was not stored for later, and the stacked
    // action was not used up.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(input.StackedCount(), 1u);
    input.EnableInput();
    PressBack(world);
    PressBack(world);
    EXPECT_EQ(seen, (std::vector<std::string>{"newer", "older", "escape", "kept", "escape"}));
}

TEST(GlobalInputService, EnabledTwiceItStillAnswersAPressOnceAndOneDisableTurnsItOff) {
    // A level loaded straight from the boot is enabled by the boot and by its loading screen.
    TestWorld world;
    Engine::Input::Reset();
    Engine::Input::Install(world);
    auto* hub = world.Make<UpdateBehaviour>("Project");
    GlobalInputService input(*hub);
    int escapes = 0;
    input.OnEscapeButtonPressed.Add([&] { ++escapes; });
    input.DisableInput(); // the loading screen's, before anything was on
    input.Init();
    input.EnableInput();
    PressBack(world);
    EXPECT_EQ(escapes, 1);

    // Enabling is not counted. One call turns the input off although both Init and EnableInput had
    // turned it on.
    input.DisableInput();
    PressBack(world);
    EXPECT_EQ(escapes, 1);
    input.EnableInput();
    input.EnableInput();
    PressBack(world);
    EXPECT_EQ(escapes, 2);
}

TEST(GlobalInputService, AnActionWhoseWindowIsHiddenOrGoneIsDroppedAndThePressGoesOn) {
    TestWorld world;
    Engine::Input::Reset();
    Engine::Input::Install(world);
    auto* hub = world.Make<UpdateBehaviour>("Project");
    GlobalInputService input(*hub);
    std::vector<std::string> seen;
    input.OnEscapeButtonPressed.Add([&] { seen.push_back("escape"); });
    input.Init();
    auto* shown = world.CreateObject("Shown");
    auto* hidden = world.CreateObject("Hidden");
    auto* gone = world.CreateObject("Gone");
    // The second argument ties the action to an object, and the action is only run while that
    // object exists and is shown.
    input.AddActionToStack([&] { seen.push_back("shown"); }, *shown);
    input.AddActionToStack([&] { seen.push_back("hidden"); }, *hidden);
    input.AddActionToStack([&] { seen.push_back("gone"); }, *gone);
    hidden->SetActive(false);
    world.DestroyImmediate(gone);

    // One press goes through the whole stack: the destroyed and the hidden window's actions are
    // dropped, and the oldest one runs. The hidden window's action does not come back if the
    // window is shown again.
    PressBack(world);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(input.StackedCount(), 0u);
    PressBack(world);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown", "escape"}));
}

TEST(EventHub, HandlersRunInOrderOverTheListAsItStoodWhenTheRaiseBegan) {
    EventHub::Reset();
    std::vector<std::string> seen;
    // Declared before Add is called, because the handler needs its own id to remove itself and
    // gets it through the reference.
    Engine::HandlerId self = 0;
    self = EventHub::OnGamePaused.Add([&] {
        seen.push_back("self");
        EventHub::OnGamePaused.Remove(self);
    });
    EventHub::OnGamePaused.Add([&] { seen.push_back("second"); });
    EventHub::GamePaused();
    EventHub::GamePaused();
    // The first raise still reaches the second handler although the first one removed itself
    // meanwhile. The second raise finds only one handler, which makes three entries.
    EXPECT_EQ(seen, (std::vector<std::string>{"self", "second", "second"}));

    EventHub::RoadAnimationDone(); // no handlers: nothing
    float total = 0;
    EventHub::OnPiggySpawn.Add([&](float v) { total += v; });
    EventHub::OnPiggyDie.Add([&](float v) { total += v; });
    EventHub::PiggySpawn(15);
    EventHub::PiggyDied(-15);
    EXPECT_EQ(total, 0);
    // The handlers refer to local variables, so they have to leave the static hub before the test
    // returns.
    EventHub::Reset();
}

TEST(GlobalInputService, TheCoverOverTheScreenSwallowsEveryBackPressUntilItGoes) {
    TestWorld world;
    Engine::Input::Reset();
    Engine::Input::Install(world);
    auto* hub = world.Make<UpdateBehaviour>("Project");
    GlobalInputService input(*hub);
    std::vector<std::string> seen;
    input.OnEscapeButtonPressed.Add([&] { seen.push_back("escape"); });
    input.Init();
    auto* cover = world.CreateObject("RaycastBlocker");
    // The cover is hidden while the blocker is added, so the blocker has its input service before
    // it first becomes active.
    cover->SetActive(false);
    cover->AddComponent<BackKeyBlocker>()->Construct(input);
    cover->SetActive(true);

    // Several presses are needed here, because an ordinary stacked action would be used up by the
    // first one and let the second through.
    for (int i = 0; i < 4; ++i)
        PressBack(world);
    EXPECT_TRUE(seen.empty());

    // A window opened over the cover still closes first.
    auto* above = world.CreateObject("Above");
    input.AddActionToStack([&] { seen.push_back("above"); }, *above);
    PressBack(world);
    // The window's action is gone after the press before, so this one meets the cover again and
    // adds nothing.
    PressBack(world);
    EXPECT_EQ(seen, (std::vector<std::string>{"above"}));

    // Once the cover is taken away, the key reaches the screen again.
    world.Destroy(cover);
    PressBack(world);
    EXPECT_EQ(seen, (std::vector<std::string>{"above", "escape"}));
}
