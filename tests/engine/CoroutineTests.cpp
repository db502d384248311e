/*
 * Checks when coroutines, tasks and event handlers run, stop or are dropped as the component or
 * object that owns them changes state. Each test builds its own TestWorld, starts work on a
 * component made there and steps it with Frames(n), so waits are measured in simulated frames, not
 * real time. Walker and Loader keep plain counters and flags that the tests read between steps.
 * The event tests raise synchronously instead and look at which registrations were called or
 * remain.
 */
#include "support/TestWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct Walker : Component {
    int steps = 0;
    bool finished = false;
    // Counts before it waits, so the first step is taken inside StartCoroutine and each frame adds
    // one more. The flag is set one frame after the last step: Walk(3) has counted to 3 after two
    // frames and finishes in the third.
    Routine Walk(int count) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            co_await NextFrame();
        }
        finished = true;
    }
    Routine WaitGame(float seconds) {
        co_await Seconds(seconds);
        finished = true;
    }
    // The inner walk takes two steps and the outer routine adds the third once the inner one has
    // ended, so 3 proves that control came back.
    Routine Nested() {
        co_await Walk(2);
        ++steps;
    }
    // The stop is requested by the routine being stopped, so its coroutine frame is still
    // executing when StopAllCoroutines returns. It must stay valid up to the next co_await, where
    // the routine is left for good.
    Routine StopSelf() {
        ++steps;
        StopAllCoroutines();
        co_await NextFrame();
        ++steps; // never reached
    }
};

struct Loader : Component {
    int result = 0;
    // The source is taken by value and so lives in the coroutine frame. Completing the caller's
    // copy still wakes this one, because copies share one state.
    Task<int> LoadLater(TaskCompletionSource<int> source) {
        int value = co_await source.GetTask();
        result = value; // touches this: must never run once this is gone
        co_return value * 2;
    }
};
} // namespace

TEST(Routines, RunToFirstWaitAtStartAndStopWithTheirObject) {
    TestWorld world;
    auto* w = world.Make<Walker>();
    w->StartCoroutine(w->Walk(10));
    EXPECT_EQ(w->steps, 1);
    world.Frames(2);
    EXPECT_EQ(w->steps, 3);
    w->Owner().SetActive(false);
    world.Frames(3);
    EXPECT_EQ(w->steps, 3);
    w->Owner().SetActive(true);
    world.Frames(3);
    EXPECT_EQ(w->steps, 3); // deactivation stopped it for good
}

TEST(Routines, SurviveBeingMerelyDisabled) {
    TestWorld world;
    auto* w = world.Make<Walker>();
    w->StartCoroutine(w->Walk(3));
    // Disabling the component leaves its routines running, unlike deactivating the object. Walk(3)
    // needs three frames, so five are enough.
    w->SetEnabled(false);
    world.Frames(5);
    EXPECT_TRUE(w->finished);
}

TEST(Routines, DestroyingTheObjectMidRoutineIsSafe) {
    TestWorld world;
    auto* w = world.Make<Walker>();
    w->StartCoroutine(w->Nested());
    // At this point Nested is suspended inside Walk, so two coroutine frames are alive and both
    // have to go with the object.
    world.Destroy(&w->Owner());
    world.Frames(5);
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_EQ(RoutineRunner::Count(), 0u);
}

TEST(Routines, GameSecondsFollowTheTimeScale) {
    // One game second takes about 60 frames at scale 1 and 30 at scale 2. Checking at 58 and 61
    // frames, or 28 and 31, keeps rounding in the summed frame times from deciding the result.
    for (auto [scale, frames] : {std::pair{1.0f, 60}, {2.0f, 30}}) {
        TestWorld world;
        world.SetTimeScale(scale);
        auto* w = world.Make<Walker>();
        w->StartCoroutine(w->WaitGame(1.0f));
        world.Frames(frames - 2);
        EXPECT_FALSE(w->finished) << scale;
        world.Frames(3);
        EXPECT_TRUE(w->finished) << scale;
    }
}

TEST(Routines, PausedGameTimeStandsStillButAZeroWaitResumesNextFrame) {
    TestWorld world;
    world.SetTimeScale(0);
    auto* w = world.Make<Walker>();
    w->StartCoroutine(w->WaitGame(0.5f));
    world.Frames(100);
    EXPECT_FALSE(w->finished);
    auto* z = world.Make<Walker>();
    // No game time passes at scale 0, yet a wait of zero has nothing left to elapse. It still
    // suspends once, so the flag is not set until a frame has run.
    z->StartCoroutine(z->WaitGame(0));
    EXPECT_FALSE(z->finished);
    world.Frames(1);
    EXPECT_TRUE(z->finished);
}

TEST(Routines, NestedRoutinesAndStoppingItself) {
    TestWorld world;
    auto* w = world.Make<Walker>();
    w->StartCoroutine(w->Nested());
    world.Frames(3);
    EXPECT_EQ(w->steps, 3);
    auto* s = world.Make<Walker>();
    s->StartCoroutine(s->StopSelf());
    world.Frames(3);
    EXPECT_EQ(s->steps, 1);
}

TEST(Tasks, ResultsErrorsAndContinuations) {
    TestWorld world;
    auto* l = world.Make<Loader>();
    TaskCompletionSource<int> source;
    Task<int> task = l->LoadLater(source);
    EXPECT_FALSE(task.IsDone());
    // The continuation runs inside this call, with no frame in between: 21 is stored in the loader
    // and the task returns 21 * 2 = 42.
    source.TrySetResult(21);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(l->result, 21);

    TaskCompletionSource<int> failing;
    Task<int> failed = l->LoadLater(failing);
    // The stored exception is rethrown at the co_await, which skips the rest of LoadLater, and
    // reading the task's result throws it again.
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("no file")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST(Tasks, AMemberTaskIsNeverResumedOnceItsComponentIsGone) {
    TestWorld world;
    auto* l = world.Make<Loader>();
    TaskCompletionSource<int> source;
    Task<int> task = l->LoadLater(source);
    world.Destroy(&l->Owner());
    world.Frames(1);
    source.TrySetResult(5); // would write into freed memory if resumed
    EXPECT_TRUE(task.IsCanceled());
}

TEST(Tasks, UnawaitedFailuresAreLogged) {
    TestWorld world;
    // Announced before the failure happens, so the matching error leaves the count unchanged.
    Log::ExpectError("lost in the post");
    int before = Log::ErrorCount();
    [](int) -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("lost in the post");
    }(0)
                   .Forget();
    world.Frames(2);
    EXPECT_EQ(Log::ErrorCount(), before); // expected, so not counted
}

TEST(Tasks, WaitsInsideTasksAndCancellation) {
    TestWorld world;
    CancellationSource cancel;
    bool done = false, canceled = false;
    // The flags are passed as parameters because those are copied into the coroutine frame, while
    // captures would stay in the lambda object. The bools themselves must outlive the task.
    auto run = [](CancellationToken token, bool* d, bool* c) -> Task<> {
        try {
            co_await Seconds(10, token);
            *d = true;
        } catch (const OperationCanceled&) {
            *c = true;
        }
    };
    run(cancel.Token(), &done, &canceled).Forget();
    // Ten frames are far short of ten seconds, so the wait is still pending when it is canceled.
    world.Frames(10);
    cancel.Cancel();
    world.Frames(1);
    EXPECT_FALSE(done);
    EXPECT_TRUE(canceled);
}

TEST(Events, RaiseWalksTheListAsItStoodAndSkipsGoneOwners) {
    TestWorld world;
    Event<int> event;
    struct Listener : Component {
        int got = 0;
        void On(int v) { got += v; }
    };
    auto* a = world.Make<Listener>("A");
    auto* b = world.Make<Listener>("B");
    event.Add(a, &Listener::On);
    event.Add(a, &Listener::On);
    event.Add(b, &Listener::On);
    event.Remove(a, &Listener::On); // only the newest
    int lambdaCalls = 0;
    event.Add([&](int) {
        ++lambdaCalls;
        event.Add([&](int) { ++lambdaCalls; }); // added during a raise: not called by it
    });
    event(1);
    EXPECT_EQ(a->got, 1);
    EXPECT_EQ(b->got, 1);
    EXPECT_EQ(lambdaCalls, 1);

    world.Destroy(&b->Owner());
    world.Frames(1);
    // The count is 4 here: a, b, the lambda and the handler it added. The dead registration of b
    // is still counted until the next raise drops it.
    size_t before = event.Count();
    event(1);                         // b is gone: skipped and dropped
    EXPECT_EQ(event.Count(), before); // one dropped, one more added by the lambda
}

TEST(Events, DestroyingAListenerDuringARaiseIsSafe) {
    TestWorld world;
    Event<> event;
    struct Killer : Component {
        // Destroys its own component while this handler is running, so nothing may touch a member
        // after the call.
        void On() { GetWorld().DestroyImmediate(&Owner()); }
    };
    auto* k = world.Make<Killer>();
    event.Add(k, &Killer::On);
    event.Add(k, &Killer::On); // the second registration's owner is gone by then
    event();
    EXPECT_EQ(world.ObjectCount(), 0u);
}
