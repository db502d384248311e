/*
 * Drives an animator through a small state machine written as JSON and watches the effects on a
 * scene object. Make builds the object with its children, a Striker and the animator; stepping the
 * world then advances clips, takes transitions, poses children and calls Striker actions by name.
 * The tests cover event counts at several frame rates, triggers, speed and real time, and the
 * reporting of bad data.
 */
#include "support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
/// Counts the hits that its animation calls for.
struct Striker : Component {
    int hits = 0;
    int lastVariant = 0;
    void DealDamage() { ++hits; }
};

// Registers the actions that clip events call by name. The registry outlives a single test, so a
// second call finds DealDamage and returns instead of adding the actions twice.
void DescribeStriker() {
    TypeDescription& type = ComponentRegistry::Instance().Add("Striker", typeid(Striker));
    if (type.FindAction("DealDamage"))
        return;
    type.actions.push_back(
        {"DealDamage", [](Component& c, const ActionArgument&) { static_cast<Striker&>(c).DealDamage(); }});
    type.actions.push_back(
        {"Aim", [](Component& c, const ActionArgument& a) { static_cast<Striker&>(c).lastVariant = a.intValue; }});
    // Throws on purpose, to show that a failing action is logged and does not stop the animator.
    type.actions.push_back(
        {"Fumble", [](Component&, const ActionArgument&) { throw std::runtime_error("dropped the club"); }});
}

// Attack and Jab wait for the same trigger and are told apart by Variant, which is 0 unless set.
// Both return to Idle when their clip has played once. Walk loops with two hits a round, and its
// speed is scaled by pace.
const char* Brawler = R"({
  "parameters": [
    { "name": "Attack", "type": "trigger" }, { "name": "Walk", "type": "bool" },
    { "name": "Variant", "type": "int" }, { "name": "pace", "type": "float", "default": 1 }
  ],
  "clips": [
    { "name": "Attack", "length": 0.5, "events": [{ "time": 0.3, "action": "DealDamage" }] },
    { "name": "Jab", "length": 0.08, "events": [{ "time": 0.04, "action": "DealDamage" }, { "time": 0.06, "action": "Aim", "int": 2 }] },
    { "name": "Walk", "length": 0.25, "loop": true,
      "events": [{ "time": 0.05, "action": "DealDamage" }, { "time": 0.175, "action": "DealDamage" }],
      "curves": [
        { "path": "Body/Arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.25, [90, 0, 0]]] },
        { "path": "Body", "property": "position", "interpolation": "stepped", "keys": [[0, [0, 0, 0]], [0.125, [0, 1, 0]]] }
      ] }
  ],
  "states": [
    { "name": "Idle" }, { "name": "Attack", "clip": "Attack" }, { "name": "Jab", "clip": "Jab" },
    { "name": "Walk", "clip": "Walk", "speedParameter": "pace" }
  ],
  "transitions": [
    { "from": "Idle", "to": "Attack", "when": [{ "parameter": "Attack" }, { "parameter": "Variant", "equals": 0 }] },
    { "from": "Idle", "to": "Jab", "when": [{ "parameter": "Attack" }, { "parameter": "Variant", "equals": 1 }] },
    { "from": "Attack", "to": "Idle", "exitTime": 1 },
    { "from": "Jab", "to": "Idle", "exitTime": 1 },
    { "from": "Idle", "to": "Walk", "when": [{ "parameter": "Walk", "is": true }] },
    { "from": "Walk", "to": "Idle", "when": [{ "parameter": "Walk", "is": false }] }
  ]
})";

// Plain pointers into the world given to Make, so they are used only while that world is alive.
struct Fixture {
    SceneObject* object;
    Animator* animator;
    Striker* striker;
};

Fixture Make(TestWorld& world) {
    DescribeStriker();
    // Parsed once and shared by the animators of all worlds made here; each animator keeps its own
    // state and parameters.
    static auto controller = AnimatorController::Parse(Brawler, "animators/brawler.json");
    SceneObject* object = world.CreateObject("Brawler");
    // The inner call makes Body first, then Arm beneath it. The curves address these children by
    // the paths Body and Body/Arm.
    world.CreateObject("Arm", world.CreateObject("Body", object));
    auto* striker = object->AddComponent<Striker>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(controller);
    return {object, animator, striker};
}
} // namespace

TEST(Animator, EventsFireOnceWhateverTheFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f, 10.0f}) {
        TestWorld world;
        auto [object, animator, striker] = Make(world);
        animator->SetTrigger("Attack");
        // As many steps as frames per second make one second, enough for the 0.5 s attack to hit
        // at 0.3 s and return to Idle.
        for (int i = 0; i < int(fps); ++i)
            world.Step(1 / fps);
        EXPECT_EQ(striker->hits, 1) << fps;
        EXPECT_TRUE(animator->IsInState("Idle")) << fps;

        animator->SetBool("Walk", true); // 8 steps in a second: two a loop of 0.25 s
        // The eighth hit falls at 0.75 + 0.175 = 0.925 s and a ninth would come at 1.05 s, so
        // small rounding errors in the summed steps cannot change the count.
        for (int i = 0; i < int(fps); ++i)
            world.Step(1 / fps);
        EXPECT_EQ(striker->hits, 1 + 8) << fps;
    }
}

TEST(Animator, OneLongFrameCrossesAWholeClipAndGoesOn) {
    TestWorld world;
    auto [object, animator, striker] = Make(world);
    animator->SetInteger("Variant", 1);
    animator->SetTrigger("Attack");
    world.Step(0.1f); // the 0.08 s jab starts, hits, aims, ends and hands over within the frame
    EXPECT_EQ(striker->hits, 1);
    EXPECT_EQ(striker->lastVariant, 2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The trigger was used up by the first jab, so further frames in Idle bring no second hit.
    world.Frames(10);
    EXPECT_EQ(striker->hits, 1);
}

TEST(Animator, TriggersWaitUntilATransitionUsesThem) {
    TestWorld world;
    auto [object, animator, striker] = Make(world);
    animator->SetBool("Walk", true);
    world.Frames(1);
    animator->SetTrigger("Attack"); // walking has no use for it: it stays set
    world.Frames(5);
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_TRUE(animator->GetBool("Attack"));
    animator->SetBool("Walk", false);
    // One frame takes two transitions: Walk to Idle because the bool is off, then Idle to Attack
    // because the trigger was still waiting.
    world.Frames(1);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack")); // used up
    world.Run(1);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetTrigger("Attack");
    // A trigger withdrawn before the next frame leaves no trace.
    animator->ResetTrigger("Attack");
    world.Frames(5);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetInteger("Variant", 7); // no transition matches: the trigger waits
    // The hash of a name reaches the same parameter as the name itself.
    animator->SetTrigger(Animator::StringToHash("Attack"));
    world.Frames(5);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("Variant", 0);
    world.Frames(1);
    EXPECT_TRUE(animator->IsInState("Attack"));
}

TEST(Animator, PosesChildrenAndFollowsItsSpeed) {
    TestWorld world;
    auto [object, animator, striker] = Make(world);
    SceneObject* arm = object->Find("Body/Arm");
    SceneObject* body = object->Find("Body");
    animator->SetFloat("pace", 0.5f);
    animator->SetBool("Walk", true);
    // Twelve frames of 1/60 s at pace 0.5 are 0.1 s of clip time, or 0.4 of the 0.25 s loop. The
    // arm has then turned 0.4 * 90 = 36 degrees.
    world.Frames(12); // enters the walk at once: 0.1 s of clip time
    EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-3);
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().x, 36, 0.1);
    EXPECT_EQ(body->GetTransform().LocalPosition().y, 0); // stepped: still the first key

    animator->SetSpeed(0); // a stun freezes the animation
    world.Frames(30);
    EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-3);

    animator->SetSpeed(1);
    world.SetTimeScale(0);
    animator->SetRealTime(true); // runs on although the game is paused
    // Six frames add 0.1 s * 0.5, so the clip stands at 0.15 s, or 0.6 of the loop. That is past
    // the stepped key at 0.125 s, and the body jumps to height 1.
    world.Frames(6);             // 0.05 s of clip time more
    EXPECT_NEAR(animator->NormalizedTime(), 0.6f, 1e-3);
    EXPECT_EQ(body->GetTransform().LocalPosition().y, 1);
}

TEST(Animator, ReportsBadDataAndMissingReceivers) {
    struct Row {
        const char* json;
        const char* message;
    };
    // Each message must name the file, the place in the JSON and the reason, so that a mistake in
    // a data file can be found from the text alone.
    for (auto [json, message] : {
             Row{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
                 "animators/bad.json: transitions[0].to: no state called B"},
             Row{R"({"states": [{"name": "A", "clip": "Run"}]})",
                 "animators/bad.json: states[0].clip: no clip called Run"},
             Row{R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
                    "transitions": [{"from": "*", "to": "A", "when": [{"parameter": "n"}]}]})",
                 "animators/bad.json: transitions[0].when[0]: expected greater, less, equals or notEquals"},
             Row{R"({"states": [)", "animators/bad.json: (top): not valid JSON"},
         }) {
        try {
            AnimatorController::Parse(json, "animators/bad.json");
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }

    TestWorld world;
    DescribeStriker();
    SceneObject* object = world.CreateObject("Dummy");
    object->AddComponent<Striker>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(R"({
        "clips": [{ "name": "Loop", "length": 0.1, "loop": true,
                    "events": [{ "time": 0.02, "action": "Taunt" }, { "time": 0.05, "action": "Fumble" }] }],
        "states": [{ "name": "Loop", "clip": "Loop" }] })",
                                                      "animators/dummy.json"));
    // The expected messages are announced before the world runs; otherwise they would count as
    // errors and the comparison below would fail.
    Log::ExpectError("no component here has the action Taunt");
    Log::ExpectError("dropped the club");
    int before = Log::ErrorCount();
    world.Run(1);
    Log::ClearExpected();
    EXPECT_EQ(Log::ErrorCount(), before);     // expected ones are not counted
    EXPECT_TRUE(animator->IsInState("Loop")); // and the animator played on
    // Normalized time keeps counting whole loops: 1 s of a 0.1 s clip gives about 10. The
    // tolerance of 0.2 is a fifth of a loop.
    EXPECT_NEAR(animator->NormalizedTime(), 10, 0.2);
}
