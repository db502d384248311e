/*
 * Checks easing curves, single tweens and sequences by running a world for a set time and
 * comparing the value with one worked out by hand. Thirty frames make half a second, so a linear
 * tween from 0 to 10 over one second stands at 5 after them. Tweens take their start value when
 * they begin and not when they are built, which several tests prove by moving the target in
 * between. Each test has its own world, and running tweens must not carry over from one world to
 * the next.
 */
#include "support/TestWorld.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {
/// A value that a tween drives, on an object that the tween belongs to.
struct Dial {
    float value = 0;
    Tween To(SceneObject* owner, float end, float duration) {
        // Both functions hold this, so a Dial must neither move nor go away while frames still run
        // its tween.
        return Tween::To<float>(owner, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};
} // namespace

TEST(Tween, EasesStartAtZeroEndAtOneAndPassKnownPoints) {
    // Walks the enum by number, so it covers an ease only if its value lies between Linear and
    // InOutBounce.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(Ease(e), 0), 0, 1e-6) << e;
        EXPECT_NEAR(Evaluate(Ease(e), 1), 1, 1e-6) << e;
    }
    // Examples: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InExpo at 0.5 is 2 to the power of -5
    // = 0.03125. InBack dips below zero first. The last row asks for time 2 and gets the end value
    // 1, so time past the end is clamped.
    struct Row {
        Ease ease;
        float t, expected;
    };
    for (auto [ease, t, expected] :
         {Row{Ease::Linear, 0.3f, 0.3f}, Row{Ease::InQuad, 0.5f, 0.25f}, Row{Ease::OutQuad, 0.5f, 0.75f},
          Row{Ease::InOutQuad, 0.25f, 0.125f}, Row{Ease::InCubic, 0.5f, 0.125f}, Row{Ease::OutCubic, 0.5f, 0.875f},
          Row{Ease::InSine, 0.5f, 0.292893f}, Row{Ease::OutSine, 0.5f, 0.707107f}, Row{Ease::InOutSine, 0.5f, 0.5f},
          Row{Ease::InExpo, 0.5f, 0.03125f}, Row{Ease::InBack, 0.5f, -0.087698f}, Row{Ease::OutBounce, 0.5f, 0.765625f},
          Row{Ease::InOutCubic, 2.0f, 1.0f}})
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-5) << int(ease) << " at " << t;
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1); // overshoots
    // Starts as another ease, so that the check below proves the parser wrote its result.
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(ParseEase("InOutElastic", parsed));
    EXPECT_EQ(parsed, Ease::InOutElastic);
    EXPECT_FALSE(ParseEase("Wobbly", parsed));
}

TEST(Tween, RunsOnGameTimeUnlessAskedForRealTime) {
    struct Row {
        float timeScale;
        bool realTime;
        float afterHalfSecond; // of real time, on a linear 0 -> 10 over 1 s
    };
    // At time scale 2 half a real second is a full game second, so the tween ends at 10. At scale
    // 0 it does not move unless it runs on real time, and on real time scale 2 makes no
    // difference.
    for (auto [timeScale, realTime, expected] :
         {Row{1, false, 5}, Row{2, false, 10}, Row{0, false, 0}, Row{0, true, 5}, Row{2, true, 5}}) {
        TestWorld world;
        world.SetTimeScale(timeScale);
        Dial dial;
        bool completed = false;
        dial.To(world.CreateObject("Dial"), 10, 1).SetEase(Ease::Linear).SetRealTime(realTime).OnComplete([&] {
            completed = true;
        });
        world.Frames(30);
        EXPECT_NEAR(dial.value, expected, 1e-3) << timeScale << " " << realTime;
        // Of the five rows only the one that reaches 10 may report completion.
        EXPECT_EQ(completed, expected == 10) << timeScale << " " << realTime;
    }
}

TEST(Tween, DefaultsToQuadraticEaseOutAndHonoursItsOwnTimeScale) {
    TestWorld world;
    Dial plain, fast;
    plain.To(world.CreateObject("A"), 10, 1);
    // Twice the length at twice the speed, so it stands halfway at the same moment as the plain
    // one. Ease-out gives 0.75 there, hence 7.5 for both.
    fast.To(world.CreateObject("B"), 10, 2).SetTimeScale(2);
    world.Frames(30);
    EXPECT_NEAR(plain.value, 7.5f, 1e-3);
    EXPECT_NEAR(fast.value, 7.5f, 1e-3);
}

// 1.25 s is a quarter into the second pass. Restart begins again at 0 and shows 2.5, Yoyo comes
// back from 10 and shows 7.5, and Incremental goes on from 10 and shows 12.5. Their ends are 10, 0
// and 20.
TEST(Tween, LoopsRestartYoyoAndIncrement) {
    struct Row {
        LoopType type;
        float at1_25, atEnd;
    };
    for (auto [type, at1_25, atEnd] :
         {Row{LoopType::Restart, 2.5f, 10}, Row{LoopType::Yoyo, 7.5f, 0}, Row{LoopType::Incremental, 12.5f, 20}}) {
        TestWorld world;
        Dial dial;
        int completions = 0;
        dial.To(world.CreateObject("Dial"), 10, 1).SetEase(Ease::Linear).SetLoops(2, type).OnComplete([&] {
            ++completions;
        });
        world.Run(1.25f);
        EXPECT_NEAR(dial.value, at1_25, 1e-3) << int(type);
        world.Run(1);
        EXPECT_NEAR(dial.value, atEnd, 1e-3) << int(type);
        // Completion is reported for the whole tween and not for each pass.
        EXPECT_EQ(completions, 1);
    }
    TestWorld world;
    Dial dial;
    // -1 loops without end: after 10.25 s ten passes are over, the next is a quarter through, and
    // the tween still plays.
    Tween endless = dial.To(world.CreateObject("Dial"), 10, 1).SetEase(Ease::Linear).SetLoops(-1);
    world.Run(10.25f);
    EXPECT_NEAR(dial.value, 2.5f, 1e-2);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST(Tween, ReadsItsStartValueWhenItBeginsAfterItsDelay) {
    TestWorld world;
    Dial dial;
    dial.To(world.CreateObject("Dial"), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    world.Run(0.25f);
    EXPECT_EQ(dial.value, 0);
    dial.value = 4; // moved by something else before the tween began
    world.Run(0.75f);
    // The delay ends at 0.5 s, so half of the tween has run by now: 4 + (10 - 4) / 2 = 7. A start
    // value read at creation would have given 5.
    EXPECT_NEAR(dial.value, 7, 1e-2);
}

TEST(Tween, EndsSilentlyWhenItsTargetIsGone) {
    TestWorld world;
    SceneObject* box = world.CreateObject("Box");
    bool completed = false, killed = false;
    Tween move = Tween::Move(box, {10, 0, 0}, 1).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    world.Run(0.5f);
    // Destroyed halfway, so the tween has neither finished nor been killed by anyone, and neither
    // callback may fire.
    world.Destroy(box);
    world.Run(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    move.Kill(); // a dead handle does nothing
}

TEST(Tween, KillStopsWhereItStandsOrAtItsEnd) {
    TestWorld world;
    Dial stopped, finished;
    int completions = 0, kills = 0;
    Tween a = stopped.To(world.CreateObject("A"), 10, 1).SetEase(Ease::Linear).OnKill([&] { ++kills; });
    Tween b = finished.To(world.CreateObject("B"), 10, 1).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    world.Run(0.5f);
    a.Kill();
    // With true the tween first jumps to its end value and reports completion, then reports the
    // kill like any other.
    b.Kill(true);
    // Killing a second time must not call OnKill again; the count below stays at 2, one for each
    // tween.
    a.Kill();
    world.Run(1);
    EXPECT_NEAR(stopped.value, 5, 1e-3);
    EXPECT_EQ(finished.value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(RunningTweenCount(), 0u);
}

TEST(Tween, CallbacksMayKillTweensAndTheirErrorsAreLogged) {
    TestWorld world;
    SceneObject* owner = world.CreateObject("Owner");
    Dial first, second, other;
    int kills = 0;
    Tween b = second.To(owner, 10, 1).SetEase(Ease::Linear).OnKill([&] { ++kills; });
    // Declared apart from its assignment so that the callback can refer to the very handle that is
    // being set.
    Tween a;
    a = first.To(owner, 10, 0.5f).OnComplete([&] {
        a.Kill(); // itself, already finishing
        b.Kill(true);
        // Thrown last, after both kills have been made. The error is logged, and the third tween
        // still gets its step in the same frame.
        throw std::runtime_error("broken callback");
    });
    other.To(owner, 10, 1).SetEase(Ease::Linear);
    Log::ExpectError("broken callback");
    world.Run(0.75f);
    // Only the second tween has an OnKill, and it fires once.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(second.value, 10);
    EXPECT_NEAR(other.value, 7.5f, 1e-2); // the frame went on
    EXPECT_FALSE(a.IsActive());
}

TEST(Tween, TransformsMoveHopAndTurn) {
    TestWorld world;
    SceneObject* spinner = world.CreateObject("Spinner");
    spinner->GetTransform().SetLocalEulerAngles({0, 30, 0});
    // Euler mode turns through the angles themselves. A full turn ends at the orientation it began
    // with, so the shortest way would be not to move at all. After 0.5 of 2 s the angle is 30 + 90
    // = 120.
    Tween::LocalRotate(spinner, {0, 360, 0}, 2, RotateMode::Euler).SetRelative().SetEase(Ease::Linear);
    SceneObject* dial = world.CreateObject("Dial");
    dial->GetTransform().SetEulerAngles({0, 350, 0});
    Tween::Rotate(dial, {0, 10, 0}, 1, RotateMode::Shortest).SetEase(Ease::Linear);
    SceneObject* hopper = world.CreateObject("Hopper");
    Tween::Jump(hopper, {4, 0, 0}, 1.6f, 1, 1).SetEase(Ease::Linear);
    SceneObject* riser = world.CreateObject("Riser");
    Tween::MoveY(riser, 0.2f, 1).SetRelative().SetEase(Ease::Linear);

    world.Run(0.5f);
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().y, 120, 0.1);
    // Halfway between 350 and 10 lies 0, which may read back as a hair under 360. Adding 180
    // before the modulo brings both readings to about 180.
    EXPECT_NEAR(std::fmod(dial->GetTransform().EulerAngles().y + 180, 360.0f), 180, 0.1); // through 0, not 180
    EXPECT_NEAR(hopper->GetTransform().Position().x, 2, 1e-3);
    // Halfway through a single hop is its top, so the full height shows here, and none of it once
    // the hop is over.
    EXPECT_NEAR(hopper->GetTransform().Position().y, 1.6f, 1e-3);
    world.Run(1.5f);
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().y, 30, 0.1); // one full turn
    EXPECT_NEAR(hopper->GetTransform().Position().y, 0, 1e-4);
    EXPECT_NEAR(riser->GetTransform().Position().y, 0.2f, 1e-4);
}

TEST(Sequence, PlaysItsTimelineInOrder) {
    TestWorld world;
    SceneObject* owner = world.CreateObject("Owner");
    std::vector<std::pair<std::string, float>> log;
    // Makes a callback that notes its name and the game time. The name is copied into it, because
    // the argument is gone by the time the callback runs.
    auto note = [&](std::string what) { return [&log, what] { log.emplace_back(what, float(Time::GameTime())); }; };
    Dial a, b, c;
    Sequence s = Sequence::Create();
    // a runs from 0 to 1, b is joined to a's start and ends at 0.5, the interval lasts until 1.5
    // and the callback sits there. Insert takes a time from the start of the sequence, so c runs
    // from 0.25 to 0.5 and does not lengthen it.
    s.Append(a.To(owner, 1, 1).OnComplete(note("a")))
        .Join(b.To(owner, 1, 0.5f).OnComplete(note("b")))
        .AppendInterval(0.5f)
        .AppendCallback(note("callback"))
        .Insert(0.25f, c.To(owner, 1, 0.25f).OnComplete(note("c")))
        .OnComplete(note("sequence"));
    EXPECT_EQ(s.Duration(), 1.5f);
    world.Run(2);
    std::vector<std::string> order;
    for (auto& [what, at] : log)
        order.push_back(what);
    // b and c end at the same time; b was added first and reports first.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a", "callback", "sequence"}));
    // Callbacks are stamped with the time of the frame that reaches them, so one frame of
    // difference is allowed.
    EXPECT_NEAR(log[0].second, 0.5f, TestWorld::Frame);
    EXPECT_NEAR(log[3].second, 1.5f, TestWorld::Frame);
}

TEST(Sequence, ItsTweensReadStartValuesWhenReached) {
    TestWorld world;
    SceneObject* box = world.CreateObject("Box");
    Sequence s = Sequence::Create();
    s.Append(Tween::MoveY(box, 2, 1).SetEase(Ease::Linear)).Append(Tween::MoveY(box, 0, 1).SetEase(Ease::Linear));
    // The box was at 0 when both moves were built. Starting from 1 instead, the first move is at
    // 1.5 halfway. The second begins at the 2 where the first left off; with a start of 0 it would
    // not move at all.
    box->GetTransform().SetPosition({0, 1, 0}); // after building: the first move starts here
    world.Run(0.5f);
    EXPECT_NEAR(box->GetTransform().Position().y, 1.5f, 1e-3);
    world.Run(1);
    EXPECT_NEAR(box->GetTransform().Position().y, 1, 1e-3); // halfway back from 2
}

TEST(Sequence, PausesResumesAndLoopsFromTheStart) {
    TestWorld world;
    SceneObject* dot = world.CreateObject("Dot");
    Sequence pulse = Sequence::Create();
    pulse.Append(Tween::Scale(dot, 1.35f, 0.75f).SetEase(Ease::Linear))
        .Append(Tween::Scale(dot, 1, 0.75f).SetEase(Ease::Linear))
        .SetLoops(-1);
    world.Frames(24);
    // 24 frames are 0.4 s of the 0.75 s rise: 1 + 0.35 * 0.4 / 0.75 = 1.18667.
    EXPECT_NEAR(dot->GetTransform().LocalScale().x, 1.18667f, 1e-3);
    pulse.Pause();
    world.Frames(60);
    EXPECT_NEAR(dot->GetTransform().LocalScale().x, 1.18667f, 1e-3);
    pulse.Play();
    // Up and down together last 1.5 s, which is 90 frames, so the scale is back at the same point
    // one loop later. Time spent paused must not count.
    world.Frames(90); // 0.4 s into the second loop
    EXPECT_NEAR(dot->GetTransform().LocalScale().x, 1.18667f, 1e-3);
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

TEST(Sequence, NestedSequencesAndCallbacksThatKillTheirSequence) {
    TestWorld world;
    SceneObject* box = world.CreateObject("Box");
    std::vector<std::string> log;
    Sequence inner = Sequence::Create();
    inner.AppendInterval(0.5f).AppendCallback([&] { log.push_back("inner"); });
    Sequence outer = Sequence::Create();
    outer.Append(inner).AppendCallback([&] {
        log.push_back("outer");
        // Kills the sequence from within its own step. OnKill fires, and the move that would have
        // come next must not start, so the box stays at exactly 0.
        outer.Kill();
    });
    outer.Append(Tween::Move(box, {5, 0, 0}, 1));
    // Added after the callback that kills, but still before any frame has run, so it is in place
    // in time.
    outer.OnKill([&] { log.push_back("killed"); });
    world.Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer", "killed"}));
    EXPECT_EQ(box->GetTransform().Position().x, 0); // never reached
}

TEST(Sequence, ACallbackThatPausesItHoldsWhatComesAfterUntilPlay) {
    TestWorld world;
    SceneObject* box = world.CreateObject("Box");
    Sequence s = Sequence::Create();
    // 0.51 s is no whole number of frames: the callback falls inside the 31st, with about 0.007 s
    // to spare. Spent on the second move, that rest would lift the box visibly above 1.
    s.Append(Tween::MoveY(box, 1, 0.51f).SetEase(Ease::Linear))
        .AppendCallback([&s] { s.Pause(); })
        .Append(Tween::MoveY(box, 3, 1).SetEase(Ease::Linear));
    world.Run(2); // the callback lands inside a frame; nothing of the second move is shown
    EXPECT_NEAR(box->GetTransform().Position().y, 1, 1e-5);
    EXPECT_TRUE(s.IsActive());
    s.Play();
    world.Run(0.5f);
    EXPECT_NEAR(box->GetTransform().Position().y, 2, 2e-2); // half of the second move, from where it was held
    world.Run(1);
    // A finished sequence is dropped by default, so its handle goes dead.
    EXPECT_FALSE(s.IsActive());
    EXPECT_NEAR(box->GetTransform().Position().y, 3, 1e-5);
}

TEST(Sequence, RunsOnRealTimeWhileTheGameIsPausedAndRestartsWhenKept) {
    TestWorld world;
    world.SetTimeScale(0);
    SceneObject* camera = world.CreateObject("Camera");
    Sequence s = Sequence::Create();
    // The game clock stands still here, so the sequence can move only on real time. Turning off
    // auto kill keeps it after its end, which the later Restart needs.
    s.Append(Tween::LocalMove(camera, {0, 0, 3}, 1).SetEase(Ease::Linear)).SetRealTime().SetAutoKill(false);
    world.Run(1.2f);
    EXPECT_NEAR(camera->GetTransform().LocalPosition().z, 3, 1e-4);
    EXPECT_TRUE(s.IsActive());
    // Finished but kept: the handle is still active although nothing plays.
    EXPECT_FALSE(s.IsPlaying());
    s.Restart();
    world.Run(0.5f);
    // The restart goes back to the first start value: half of 0 to 3 is 1.5. Starting from the
    // current 3 would show no movement.
    EXPECT_NEAR(camera->GetTransform().LocalPosition().z, 1.5f, 1e-2);
}

TEST(Tween, ANewWorldStartsWithNoTweens) {
    {
        TestWorld world;
        Dial dial;
        // Ten seconds long, so it is sure to be running still when its world ends after one frame.
        // Its Dial ends there too, and a tween left over would write into it from the next world.
        dial.To(world.CreateObject("Dial"), 1, 10);
        world.Frames(1);
        EXPECT_EQ(RunningTweenCount(), 1u);
    }
    TestWorld world;
    EXPECT_EQ(RunningTweenCount(), 0u);
}
