/*
 * Checks the order and timing of component callbacks, the hierarchy and its transforms, and
 * component lookup by class. Most tests build a few objects in a fresh TestWorld, advance it by
 * whole frames and compare what small local components wrote down. Those components write through
 * pointers into locals of the test, so a local that is still written to during teardown must be
 * declared before the world. Destroy only takes effect as a frame runs, which is why checks for
 * freed objects follow a call to Frames.
 */
#include "support/TestWorld.h"

#include "engine/core/Log.h"
#include "engine/scene/ClassCache.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {
// Writes each callback into a shared list as tag and name, for example "r.Start". With no list set
// it stays silent, so a callback that runs before log is assigned leaves no trace.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag = "r";
    void Say(const char* what) {
        if (log)
            log->push_back(tag + "." + what);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};
} // namespace

TEST(Scene, LifeCycleRunsInOrderAndDestroyIsDeferred) {
    std::vector<std::string> log; // outlives the world, whose teardown still reports
    TestWorld world;
    SceneObject* object = world.CreateObject("A");
    auto* r = object->AddComponent<Recorder>();
    r->log = &log; // set after Awake: Awake ran at AddComponent
    EXPECT_TRUE(log.empty());
    world.Frames(2);
    // The first frame gives Start and Update, the second just Update.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.Update"}));

    log.clear();
    Ref<Recorder> ref(r);
    world.Destroy(object);
    world.Destroy(object); // twice is harmless
    EXPECT_TRUE(ref);      // still readable this frame
    // The doomed object still gets its Update in this frame; OnDisable and OnDestroy follow, once
    // each in spite of the two Destroy calls.
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    // Going through a dead reference throws instead of touching freed memory.
    EXPECT_THROW(ref->Enabled(), MissingObject);
}

TEST(Scene, CreationScopeDefersAwakeUntilFieldsAreSet) {
    std::vector<std::string> log; // outlives the world, whose teardown still reports
    TestWorld world;
    {
        // Awake and OnEnable wait for the closing brace of this block. Without the scope they
        // would run inside Make, before log and tag are set, and the list would stay empty.
        World::CreationScope scope(world);
        auto* r = world.Make<Recorder>();
        r->log = &log;
        r->tag = "x";
    }
    EXPECT_EQ(log, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
}

TEST(Scene, InactiveObjectsWakeWhenFirstActivated) {
    std::vector<std::string> log; // outlives the world, whose teardown still reports
    TestWorld world;
    SceneObject* parent = world.CreateObject("P");
    // Must come before the child gets its component. Under an active parent Awake would run at
    // once, with no log to write to, and would be missing from the list below.
    parent->SetActive(false);
    SceneObject* child = world.CreateObject("C", parent);
    auto* r = child->AddComponent<Recorder>();
    r->log = &log;
    world.Frames(1);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    world.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
    log.clear();
    // OnDisable is delivered inside the call: no frame runs before the check.
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable"}));
}

// Destroying the parent takes the child along. Each of the two asks in OnDestroy whether its
// reference to the other still holds, and both must say yes, so freeing may begin only after the
// last callback, whichever runs first.
TEST(Scene, HierarchyCallbacksRunBeforeAnyOfItIsFreed) {
    TestWorld world;
    SceneObject* parent = world.CreateObject("P");
    SceneObject* child = world.CreateObject("C", parent);
    struct Peeker : Component {
        Ref<SceneObject> other;
        bool* sawOther = nullptr;
        void OnDestroy() override { *sawOther = bool(other); }
    };
    bool parentSawChild = false, childSawParent = false;
    auto* a = parent->AddComponent<Peeker>();
    auto* b = child->AddComponent<Peeker>();
    a->other = child;
    a->sawOther = &parentSawChild;
    b->other = parent;
    b->sawOther = &childSawParent;
    world.Destroy(parent);
    world.Frames(1);
    EXPECT_TRUE(parentSawChild);
    EXPECT_TRUE(childSawParent);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Scene, ObjectsMadeByDestroyCallbacksWhileTheWorldEndsAreEndedToo) {
    // Something that leaves a burst behind when it goes, many of them, so that the roots must grow mid-teardown.
    struct Burster : Component {
        int* bursts = nullptr;
        void OnDestroy() override {
            ++*bursts;
            // Runs while the world is being torn down, so the current world must still be
            // reachable and accept new objects. The Recorder has no log and therefore stays
            // silent.
            World::Current().CreateObject("Burst")->AddComponent<Recorder>();
        }
    };
    // Declared outside the block because the world's teardown at its end still counts through this
    // pointer.
    int bursts = 0;
    {
        TestWorld world;
        for (int i = 0; i < 64; ++i)
            world.CreateObject("Unit")->AddComponent<Burster>()->bursts = &bursts;
        world.Frames(1);
    }
    // One for each Unit; the Burst objects carry no Burster and add nothing.
    EXPECT_EQ(bursts, 64);
}

TEST(Scene, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
    TestWorld world;
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    // Announced before the frames, because the error is logged while they run.
    Log::ExpectError("boom");
    world.Make<Thrower>("Bad");
    auto* counter = world.Make<Counter>("Good");
    world.Frames(3);
    EXPECT_EQ(counter->updates, 3);
}

TEST(Scene, EulerAnglesFollowTheGameConventions) {
    TestWorld world;
    Transform& t = world.CreateObject("T")->GetTransform();
    t.SetLocalEulerAngles({0, 90, 0});
    // Unrotated, forward is +Z; the yaw swings it to +X.
    EXPECT_NEAR(t.Forward().x, 1, 1e-5); // a yaw of +90 turns right
    t.SetLocalEulerAngles({90, 0, 0});
    EXPECT_NEAR(t.Forward().y, -1, 1e-5); // pitch down
    // The pitches stay away from 90 degrees either way, where yaw and roll can no longer be told
    // apart and the angles would not read back as written. 350 must return as 350 and not as -10.
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(350, 200, 5), glm::vec3(0, 270, 0)}) {
        t.SetLocalEulerAngles(e);
        glm::vec3 back = t.LocalEulerAngles();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(back[i], e[i], 1e-3) << i;
    }
    t.SetLocalEulerAngles({0, -90, 0});
    EXPECT_NEAR(t.LocalEulerAngles().y, 270, 1e-3); // read back in 0..360
}

TEST(Scene, WorldTransformsFollowTheParent) {
    TestWorld world;
    SceneObject* parent = world.CreateObject("P");
    SceneObject* child = world.CreateObject("C", parent);
    child->GetTransform().SetLocalPosition({0, 0, 1});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalPosition({5, 0, 0});
    glm::vec3 p = child->GetTransform().Position();
    // The parent's yaw turns the child's local (0, 0, 1) into (1, 0, 0), and the parent's position
    // adds 5, which makes 6.
    EXPECT_NEAR(p.x, 6, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // With true the child keeps its place in the world. Its old local position alone would put it
    // at x = 0 once the parent is gone.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().Position().x, 6, 1e-5);
    EXPECT_EQ(world.Find("C"), child);
}

namespace {
struct Shade : Component {};
struct TintedShade : Shade {};
struct Watcher : Component {
    std::function<void()> onDestroy;
    void OnDestroy() override {
        if (onDestroy)
            onDestroy();
    }
};
} // namespace

TEST(Scene, ComponentsFoundByTheirKeptClassAreTheOnesAComponentSearchFinds) {
    TestWorld world;
    std::vector<std::string> mismatches;
    // Collects the stage names instead of asserting, so the same check also serves inside the
    // OnDestroy callback and the final message can name the first stage that differed.
    auto check = [&mismatches](SceneObject* object, const char* when) {
        if (FindComponent<Shade>(*object) != object->GetComponent<Shade>())
            mismatches.push_back(when);
    };
    SceneObject* object = world.CreateObject("A");
    object->AddComponent<Recorder>();
    check(object, "none of the class");
    // Added ahead of the plain Shade, so a lookup that matched the exact class alone would return
    // the wrong component.
    auto* first = object->AddComponent<TintedShade>(); // a subclass counts
    auto* second = object->AddComponent<Shade>();
    auto* watcher = object->AddComponent<Watcher>();
    check(object, "the first live");
    first->SetEnabled(false);
    check(object, "the first disabled");
    first->SetEnabled(true);
    object->SetActive(false);
    check(object, "on an inactive object");
    object->SetActive(true);
    // While the object is being destroyed the components before the watcher are already gone.
    watcher->onDestroy = [&] { check(object, "the first destroyed"); };
    world.Destroy(first);
    // The callback refers to locals that end before the world does, so the watcher has to go in
    // the frame below and not at teardown.
    world.Destroy(watcher);
    world.Frames(1);
    EXPECT_EQ(FindComponent<Shade>(*object), second);
    // The streamed text is evaluated only on failure, when the list is sure to have a first entry.
    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
}
