// The level's stages: paths that open, grow back or close, node groups that drop in, and the news that a stage
// is done, on which the next wave may be called.

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "world/level/LevelAnimator.h"
#include "world/road/RoadBehavior.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quillmoor;
using Engine::SceneObject;

namespace {

// Plays stages on a LevelAnimator over hand-made paths and counts in done how often the end of a
// stage is announced. A test builds its paths, gives the animator its stages, calls NextAnimState
// and then runs the world by seconds, so it can tell what happens inside the call from what takes
// time. The event hub is static and shared between tests, hence the resets at both ends: the first
// drops earlier listeners, the last drops the one that captures this object.
struct Stages {
    IUpdateBehaviourService hub; // outlives the tiles that tick on it
    TestWorld world;
    LevelAnimator* animator = nullptr;
    int done = 0;

    Stages() {
        EventHub::Reset();
        EventHub::OnRoadAnimationDone.Add([this] { ++done; });
        animator = world.Make<LevelAnimator>("Stages");
    }
    ~Stages() { EventHub::Reset(); }

    /// A path parent with its tiles, shown or hidden.
    SceneObject* Path(const char* name, int tiles, bool shown = true) {
        auto* parent = world.CreateObject(name);
        for (int i = 0; i < tiles; ++i) {
            auto* tile = world.CreateObject("Road", parent);
            tile->GetTransform().SetPosition({float(i), 0, 0});
            auto* road = tile->AddComponent<RoadBehavior>();
            road->Construct(hub);
            world.CreateObject("Slab", tile)->AddComponent<Engine::MeshRenderer>()->GetMaterial(1);
            road->Init();
        }
        // Hidden only after the tiles are built and initialised, so Init runs under an active
        // parent in either case.
        parent->SetActive(shown);
        return parent;
    }
    // Despite its name it also describes a closing path, when open is false. No range is set,
    // which leaves the whole path to be acted on.
    static PathAnimParameters Opens(SceneObject* parent, bool open) {
        PathAnimParameters path;
        path.SetPathParent(parent);
        path.SetPathActive(open);
        return path;
    }
    // The tile is a child index counted from 0, unlike the range of a path, which counts from 1.
    static bool Active(SceneObject* parent, size_t tile) {
        return parent->Child(tile)->GetComponent<RoadBehavior>()->IsRoadActive();
    }
};

} // namespace

TEST(Stages, AClosedPathReportsAtOnceAndTheStageIsDoneWhenTheHiddenOneHasGrown) {
    Stages s;
    auto* closed = s.Path("Closed", 3);
    auto* hidden = s.Path("Hidden", 5, false);
    LevelAnimState stage;
    stage.Paths() = {Stages::Opens(closed, false), Stages::Opens(hidden, true)};
    s.animator->SetStages({stage});

    s.animator->NextAnimState();
    // Closing and showing the parent happen within the call; the hidden tiles start at scale zero
    // and grow from there, so the stage, which waits for both paths, is not done yet.
    EXPECT_FALSE(Stages::Active(closed, 0));
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_EQ(hidden->Child(4)->GetTransform().LocalScale(), glm::vec3(0));
    EXPECT_EQ(s.done, 0);
    // Five tiles take 5 x 0.2 = 1 second. The checks at 0.95 and 1.05 seconds lie on either side
    // of it, with room for rounding.
    s.world.Run(0.95f);
    EXPECT_EQ(s.done, 0);
    s.world.Run(0.1f); // five tiles at a fifth of a second each
    EXPECT_EQ(s.done, 1);
    EXPECT_EQ(hidden->Child(4)->GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_TRUE(Stages::Active(hidden, 4));
}

TEST(Stages, ARangeActsOnItsTilesOnlyAndAShownPathOpensAtOnce) {
    Stages s;
    auto* path = s.Path("Path", 6);
    // All tiles are switched off first, so one that is active afterwards was opened by the range.
    for (size_t i = 0; i < 6; ++i)
        path->Child(i)->GetComponent<RoadBehavior>()->DeactivateRoad();
    PathAnimParameters range = Stages::Opens(path, true);
    // Counted from 1 with both ends included: 3 to 5 are the children 2, 3 and 4.
    range.SetRange(3, 5);
    LevelAnimState stage;
    stage.Paths() = {range};
    s.animator->SetStages({stage});

    s.animator->NextAnimState();
    EXPECT_EQ(s.done, 1) << "raised inside the play";
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Stages::Active(path, i), i >= 2 && i <= 4) << i;
    // Running out of stages still raises the event, or the next wave could never be called.
    s.animator->NextAnimState(); // no stage left
    EXPECT_EQ(s.done, 2);
}

TEST(Stages, NodesFallIntoPlaceOneAfterAnother) {
    Stages s;
    auto* nodes = s.world.CreateObject("Nodes");
    // The height of -1 is where the nodes must come to rest after dropping from 20.
    for (float x : {0.0f, 2.0f})
        s.world.CreateObject("Node", nodes)->GetTransform().SetPosition({x, -1, 0});
    nodes->SetActive(false);
    LevelAnimState stage;
    // A shown path is done at once, so the nodes start to fall inside the call.
    stage.Paths() = {Stages::Opens(s.Path("Path", 1), true)};
    stage.Nodes().emplace_back().SetNodeParent(nodes);
    s.animator->SetStages({stage});

    s.animator->NextAnimState();
    EXPECT_TRUE(nodes->ActiveSelf());
    EXPECT_FLOAT_EQ(nodes->Child(1)->GetTransform().Position().y, 20);
    s.world.Run(0.4f);
    EXPECT_FLOAT_EQ(nodes->Child(0)->GetTransform().Position().y, -1);
    EXPECT_FLOAT_EQ(nodes->Child(1)->GetTransform().Position().y, 20) << "the second waits for the first";
    s.world.Run(0.2f);
    EXPECT_FLOAT_EQ(nodes->Child(1)->GetTransform().Position().y, -1);
}

TEST(Stages, ABrokenStageIsLoggedAndStillLetsTheNextWaveBeCalled) {
    Stages s;
    PathAnimParameters outside = Stages::Opens(s.Path("Path", 2), false);
    // The path has two tiles, so a range up to 4 runs past its end.
    outside.SetRange(2, 4);
    PathAnimParameters noParent;
    LevelAnimState broken, empty, noNodes;
    broken.Paths() = {outside};
    empty.Paths() = {noParent};
    // Its path is done at once; its node group, without nodes, fails after that.
    noNodes.Paths() = {Stages::Opens(s.Path("Open", 1), true)};
    noNodes.Nodes().emplace_back().SetNodeParent(s.world.CreateObject("No nodes"));
    s.animator->SetStages({broken, empty, noNodes});
    // Set just before the call that logs, once for the first stage and once for the last; the
    // stage without a parent logs no such error.
    Engine::Log::ExpectError("could not be played");
    s.animator->NextAnimState();
    EXPECT_EQ(s.done, 1);
    s.animator->NextAnimState();
    EXPECT_EQ(s.done, 2) << "a path without a parent is done at once";
    Engine::Log::ExpectError("could not be played");
    s.animator->NextAnimState();
    EXPECT_EQ(s.done, 3) << "done once, not again for the broken node group";
    // A stage that fails is still counted as played: the index has moved past all three.
    EXPECT_EQ(s.animator->NextStage(), 3);
}
