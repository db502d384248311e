// The interface tweens: how each play style repeats and ends, what a kill does, callbacks, and every property.

#include "engine/UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "toolkit/ComponentStrategies.h"
#include "toolkit/PlayStyles.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/TweenUpdaterComponent.h"
#include "toolkit/ValueModifiers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace HobrenfelLab;
using Engine::Image;
using Engine::RectTransform;

namespace {

/// Seconds of frames until the tween reports completion, or -1 within the limit.
float SecondsToComplete(TestWorld& world, const TweenHandle& tween, float limit = 20) {
    // A tween that has already completed gives 0 here without a frame being run, so callers that
    // expect a result above 0 also check that the tween was still running when they asked. The
    // time is counted in whole frames and takes no notice of the time scale.
    float elapsed = 0;
    while (!tween->Completed() && elapsed < limit) {
        world.Frames(1);
        elapsed += TestWorld::Frame;
    }
    return tween->Completed() ? elapsed : -1;
}

// The alpha is set before any tween exists, because a tween takes its start value from what the
// target shows when the tween is made.
Image* MakeImage(UiScene& scene, float alpha) {
    auto* image = scene.Add<Image>(scene.Box("Image", {0, 0}, {100, 100}));
    image->SetAlpha(alpha);
    return image;
}

} // namespace

TEST(UiTween, EachPlayStyleEndsAfterItsCyclesAndShowsEachCycleEnd) {
    struct Case {
        TweenerPlayStyle style;
        int loops;      // 0: the default
        float seconds;  // until it completes; -1 never
        float endAlpha; // what it shows when it ends (or after 10 s)
    };
    const Case cases[] = {
        {TweenerPlayStyle::Once, 0, 1.0f, 1},     {TweenerPlayStyle::Loop, 0, 0.5f, 1},
        {TweenerPlayStyle::PingPong, 0, 1.0f, 0}, {TweenerPlayStyle::Loop, 3, 1.5f, 1},
        {TweenerPlayStyle::PingPong, 2, 2.0f, 0}, {TweenerPlayStyle::Once, -1, 1.0f, 1},
        {TweenerPlayStyle::Loop, -1, -1, -1},     {TweenerPlayStyle::PingPong, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << int(c.style) << ", loops " << c.loops);
        UiScene scene;
        Image* image = MakeImage(scene, 0);
        auto tween = TweenHandlerStaticFactory::TweenAlpha(image, 1, 1.0f, c.style);
        // Rows with 0 leave the count untouched, so that they show the default: one cycle for a
        // Loop, and one trip out and back for a PingPong.
        if (c.loops != 0)
            tween->SetLoops(c.loops);
        int completions = 0;
        tween->OnComplete([&] { ++completions; });
        // The last frame shows exactly the end of the last cycle: 1 on the way out, 0 on the way back.
        float lastAlpha = 0;
        // This is a second completion callback on the same tween. It must be added to the first
        // and not replace it, since both results are checked below.
        tween->OnComplete([&] { lastAlpha = image->Alpha(); });
        // An endless tween is watched for 10 s only. Running out of that limit is the pass here,
        // reported as -1.
        const float seconds = SecondsToComplete(scene.world, tween, c.seconds < 0 ? 10 : 20);
        if (c.seconds < 0) {
            EXPECT_EQ(seconds, -1);
            EXPECT_EQ(completions, 0);
            continue;
        }
        // Adding up frame times in floats can make the end fall one frame early or late. The extra
        // hundredth of a frame absorbs the rounding in that sum.
        EXPECT_NEAR(seconds, c.seconds, TestWorld::Frame * 1.01f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(lastAlpha, c.endAlpha);
        scene.world.Run(1);
        EXPECT_EQ(completions, 1) << "a completed tween runs no more";
        EXPECT_EQ(image->Alpha(), c.endAlpha);
    }
}

// Alpha is recorded after each frame, so index n holds what is shown after n + 1 frames. The end
// value has to appear on a frame of its own before the next cycle moves away from it, which would
// fail if time past the end were carried straight into the next cycle.
TEST(UiTween, LoopsStartAgainAndPingPongsTurnBackAtExactlyTheirEnds) {
    for (auto style : {TweenerPlayStyle::Loop, TweenerPlayStyle::PingPong}) {
        SCOPED_TRACE(int(style));
        UiScene scene;
        Image* image = MakeImage(scene, 0.2f);
        auto tween = TweenHandlerStaticFactory::TweenAlpha(image, 0.8f, 1.0f, style);
        tween->SetLoops(2);
        std::vector<float> seen;
        // The cap of 200 frames lies above the longest expected run of 120, so a tween that never
        // completes fails the checks below instead of hanging.
        while (!tween->Completed() && seen.size() < 200) {
            scene.Frame();
            seen.push_back(image->Alpha());
        }
        // 30 frames make half a second: the end of the first cycle.
        ASSERT_GE(seen.size(), 60u);
        // One cycle covers 0.6 in 30 frames, or 0.02 a frame. After 0.8 at index 29, the next
        // frame therefore shows 0.22 for a loop and 0.78 for a ping-pong.
        EXPECT_FLOAT_EQ(seen[29], 0.8f);
        if (style == TweenerPlayStyle::Loop)
            EXPECT_NEAR(seen[30], 0.2f + 0.6f / 30, 1e-4f) << "a loop begins again at its start";
        else
            EXPECT_NEAR(seen[30], 0.8f - 0.6f / 30, 1e-4f) << "a ping-pong turns back";
        EXPECT_FLOAT_EQ(seen.back(), style == TweenerPlayStyle::Loop ? 0.8f : 0.2f);
        // Two loops are 2 × 30 frames. Two ping-pongs are four legs of 30, which end back at the
        // start value.
        EXPECT_EQ(seen.size(), style == TweenerPlayStyle::Loop ? 60u : 120u);
    }
}

// A kill is not a completion: it runs the kill callbacks, leaves Completed() false and never runs
// the completion callbacks. The flag only decides whether the target keeps its present value or
// gets back the one it had when the tween was made.
TEST(UiTween, KillStopsItWithOrWithoutPuttingTheTargetBack) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        UiScene scene;
        RectTransform* rect = scene.Box("Box", {10, 20}, {50, 50});
        auto tween = TweenHandlerStaticFactory::TweenMoveAnchored2D(rect, {110, 20}, 1.0f, TweenerPlayStyle::Once);
        int kills = 0, completions = 0;
        tween->OnKill([&] { ++kills; }).OnComplete([&] { ++completions; });
        scene.world.Run(0.5f);
        const glm::vec2 midway = rect->AnchoredPosition();
        // Halfway from 10 to 110 is 60. One frame moves the box about 1.7, so a tolerance of 1
        // accepts rounding but not a frame too many.
        EXPECT_NEAR(midway.x, 60, 1);
        tween->Kill(reset);
        tween->Kill(reset); // a second kill does nothing
        EXPECT_EQ(kills, 1);
        // The comparison is exact in both cases: without a reset the kill may not write at all,
        // and with one it writes the stored start rather than a value worked out backwards.
        EXPECT_EQ(rect->AnchoredPosition(), reset ? glm::vec2(10, 20) : midway);
        scene.world.Run(1);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(tween->Completed());
        EXPECT_EQ(rect->AnchoredPosition(), reset ? glm::vec2(10, 20) : midway) << "a killed tween writes no more";
        // It is not enough that the writes stop; the updater must also have dropped the tween from
        // its running list.
        EXPECT_EQ(TweenUpdaterComponent::Instance().RunningCount(), 0u);
    }
}

// The kill has to be marked before the callbacks run, or the two tweens would kill each other
// without end. Here first's callback counts 1, its kill of itself does nothing, its kill of second
// counts 2, and second's kill of first does nothing, which leaves exactly 2.
TEST(UiTween, AKillCallbackThatKillsAgainEndsAtOnce) {
    UiScene scene;
    RectTransform* a = scene.Box("A", {0, 0}, {50, 50});
    RectTransform* b = scene.Box("B", {0, 0}, {50, 50});
    auto first = TweenHandlerStaticFactory::TweenMoveAnchored2D(a, {100, 0}, 1.0f, TweenerPlayStyle::Once);
    auto second = TweenHandlerStaticFactory::TweenMoveAnchored2D(b, {100, 0}, 1.0f, TweenerPlayStyle::Once);
    int kills = 0;
    // The handles are captured by reference, so both locals must outlive the last kill.
    first->OnKill([&] {
        ++kills;
        first->Kill(false);
        second->Kill(false);
    });
    second->OnKill([&] {
        ++kills;
        first->Kill(false);
    });
    // A quarter of a second leaves both tweens in mid-run, so neither kill meets a completed
    // tween.
    scene.world.Run(0.25f);
    first->Kill(false);
    EXPECT_EQ(kills, 2);
    scene.world.Run(0.25f);
    EXPECT_EQ(TweenUpdaterComponent::Instance().RunningCount(), 0u);
}

// Vectors and rotations go through value code of their own, so the cycle rules already checked on
// a single float are repeated for them.
TEST(UiTween, PositionsAndRotationsLoopAndTurnBackLikeAnyValue) {
    for (auto style : {TweenerPlayStyle::Loop, TweenerPlayStyle::PingPong}) {
        SCOPED_TRACE(int(style));
        UiScene scene;
        RectTransform* rect = scene.Box("Box", {10, 0}, {50, 50});
        rect->GetTransform().SetLocalEulerAngles({0, 0, 20});
        auto move = TweenHandlerStaticFactory::TweenMoveAnchored2D(rect, {70, 30}, 1.0f, style);
        auto turn = TweenHandlerStaticFactory::TweenRotate2D(&rect->Owner(), {0, 0, 80}, 1.0f, style);
        move->SetLoops(2);
        turn->SetLoops(2);
        std::vector<glm::vec2> positions;
        std::vector<float> angles;
        // Only the move ends this loop. The turn was made in the same frame with the same duration
        // and loops, so it must have completed by the same frame, which is checked afterwards.
        while (!move->Completed() && positions.size() < 200) {
            scene.Frame();
            positions.push_back(rect->AnchoredPosition());
            angles.push_back(rect->GetTransform().LocalEulerAngles().z);
        }
        ASSERT_EQ(positions.size(), style == TweenerPlayStyle::Loop ? 60u : 120u);
        EXPECT_TRUE(turn->Completed());
        // Half a second is one cycle: its last frame is the destination, and the next starts over or turns back.
        EXPECT_NEAR(positions[29].x, 70, 1e-3f);
        EXPECT_NEAR(angles[29], 80, 1e-2f);
        const bool loop = style == TweenerPlayStyle::Loop;
        // Both values cover 60 in 30 frames, 2 a frame. The first frame of the second cycle shows
        // x at 12 or 68, and the angle at 22 or 82 - 4 = 78.
        EXPECT_NEAR(positions[30].x, loop ? 10 + 60.0f / 30 : 70 - 60.0f / 30, 1e-3f);
        EXPECT_NEAR(angles[30], loop ? 20 + 60.0f / 30 : 80 - 60.0f / 30, 1e-2f);
        EXPECT_NEAR(positions.back().x, loop ? 70 : 10, 1e-3f);
        EXPECT_NEAR(positions.back().y, loop ? 30 : 0, 1e-3f);
        EXPECT_NEAR(angles.back(), loop ? 80 : 20, 1e-2f);
    }
}

// Completion does not use up the right to kill. The later kill still runs its callback and
// restores the start value, while Completed() stays true, so that flag alone does not tell whether
// the target shows its end value.
TEST(UiTween, ACompletedTweenCanStillBeKilledAndPutBack) {
    UiScene scene;
    Image* image = MakeImage(scene, 0.25f);
    auto tween = TweenHandlerStaticFactory::TweenAlpha(image, 1, 0.2f, TweenerPlayStyle::Once);
    int kills = 0;
    tween->OnKill([&] { ++kills; });
    ASSERT_GT(SecondsToComplete(scene.world, tween), 0);
    tween->Kill(true);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(tween->Completed());
    EXPECT_EQ(image->Alpha(), 0.25f);
}

// Each listed tween counts once, by whichever comes first, its completion or its kill. After 1.2 s
// two of the three have completed, and killing the endless one supplies the third.
TEST(UiTween, WhenAllCallsBackOnceWhenEveryTweenCompletedOrWasKilled) {
    UiScene scene;
    Image* a = MakeImage(scene, 0);
    Image* b = MakeImage(scene, 0);
    auto shortOne = TweenHandlerStaticFactory::TweenAlpha(a, 1, 0.2f, TweenerPlayStyle::Once);
    auto longOne = TweenHandlerStaticFactory::TweenAlpha(b, 1, 1.0f, TweenerPlayStyle::Once);
    // This shares its target with longOne. That is harmless to the test, which counts calls and
    // never reads the alpha.
    auto endless = TweenHandlerStaticFactory::TweenAlpha(b, 1, 1.0f, TweenerPlayStyle::Loop);
    endless->SetLoops(-1);
    int calls = 0;
    TweenHelper::WhenAll({shortOne, longOne, endless}, [&] { ++calls; });
    scene.world.Run(1.2f);
    EXPECT_EQ(calls, 0) << "the endless one still runs";
    endless->Kill(false);
    EXPECT_EQ(calls, 1);
    longOne->Kill(false); // ended already: no second call
    EXPECT_EQ(calls, 1);

    int emptyCalls = 0;
    // With nothing listed there is no tween to report an end, so the callback never runs. A caller
    // with a list that may be empty has to handle that case itself.
    TweenHelper::WhenAll({}, [&] { ++emptyCalls; });
    // A tween that finished before it was listed counts only when it is killed later.
    int lateCalls = 0;
    // The completion callbacks of shortOne have run already and do not run again for one added
    // now, which leaves its kill callback as the only signal still to come.
    TweenHelper::WhenAll({shortOne}, [&] { ++lateCalls; });
    scene.world.Run(0.5f);
    EXPECT_EQ(lateCalls, 0);
    shortOne->Kill(false);
    EXPECT_EQ(lateCalls, 1);
    EXPECT_EQ(emptyCalls, 0);
}

// Reading NextId() does not use up a number: the first tween made afterwards gets that very id.
// Tweens of different properties draw from the same sequence.
TEST(UiTween, HandlesAreNumberedInTheOrderTheyAreMade) {
    UiScene scene;
    Image* image = MakeImage(scene, 0);
    const uint32_t next = TweenRemoteControl::NextId();
    auto first = TweenHandlerStaticFactory::TweenAlpha(image, 1, 1, TweenerPlayStyle::Once);
    auto second = TweenHandlerStaticFactory::TweenScale2D(image->Rect(), {2, 2}, 1, TweenerPlayStyle::Once);
    EXPECT_EQ(first->Id(), next);
    EXPECT_EQ(second->Id(), next + 1);
}

// Each case goes through the same steps: unchanged before the first frame, halfway after half a
// second, exactly at the end on completion, and back at the start after a kill with reset.
TEST(UiTween, EveryPropertyRunsFromWhatTheTargetHasToItsEndAndIsPutBackByAKill) {
    struct Case {
        const char* name;
        // Makes the target and its tween to the end value; returns the tween.
        std::function<TweenHandle(UiScene&, RectTransform*)> start;
        std::function<glm::vec4(RectTransform*)> read;
        // Every property is widened to four components, so that one distance check serves numbers,
        // 2D and 3D values alike.
        glm::vec4 begin, middle, end;
    };
    auto vec = [](glm::vec3 v) { return glm::vec4(v, 0); };
    const Case cases[] = {
        {"alpha",
         [](UiScene& s, RectTransform* r) {
             auto* image = s.Add<Image>(r);
             image->SetAlpha(0.2f);
             return TweenHandlerStaticFactory::TweenAlpha(image, 0.8f, 1, TweenerPlayStyle::Once);
         },
         [](RectTransform* r) { return glm::vec4(r->Owner().GetComponent<Image>()->Alpha()); }, glm::vec4(0.2f),
         glm::vec4(0.5f), glm::vec4(0.8f)},
        {"anchored position",
         [](UiScene&, RectTransform* r) {
             r->SetAnchoredPosition({10, 20});
             return TweenHandlerStaticFactory::TweenMoveAnchored2D(r, {110, -20}, 1, TweenerPlayStyle::Once);
         },
         [](RectTransform* r) { return glm::vec4(r->AnchoredPosition(), 0, 0); },
         {10, 20, 0, 0},
         {60, 0, 0, 0},
         {110, -20, 0, 0}},
        {"local position, flat",
         [](UiScene&, RectTransform* r) {
             // The z of 5 is still there before the first frame, but the flat move writes z as 0
             // from its first frame on, so the middle and the end expect 0.
             r->GetTransform().SetLocalPosition({10, 20, 5});
             return TweenHandlerStaticFactory::TweenMove2D(r, {30, 60}, 1, TweenerPlayStyle::Once);
         },
         [vec](RectTransform* r) { return vec(r->GetTransform().LocalPosition()); },
         {10, 20, 5, 0},
         {20, 40, 0, 0},
         {30, 60, 0, 0}},
        {"scale keeping z",
         [](UiScene&, RectTransform* r) {
             // The z of 3 differs from the usual 1, so a tween that wrote a fixed z instead of
             // keeping the target's would show up.
             r->GetTransform().SetLocalScale({1, 1, 3});
             return TweenHandlerStaticFactory::TweenScale2D(r, {2, 0.5f}, 1, TweenerPlayStyle::Once);
         },
         [vec](RectTransform* r) { return vec(r->GetTransform().LocalScale()); },
         {1, 1, 3, 0},
         {1.5f, 0.75f, 3, 0},
         {2, 0.5f, 3, 0}},
        {"size",
         [](UiScene&, RectTransform* r) {
             r->SetSizeDelta({100, 50});
             return TweenHandlerStaticFactory::TweenSizeDelta2D(r, {300, 80}, 1, TweenerPlayStyle::Once);
         },
         [](RectTransform* r) { return glm::vec4(r->SizeDelta(), 0, 0); },
         {100, 50, 0, 0},
         {200, 65, 0, 0},
         {300, 80, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene;
        RectTransform* rect = scene.Box("Target", {0, 0}, {100, 100});
        auto tween = c.start(scene, rect);
        // This allows for one frame of movement, because the half-second run may stop a frame off
        // the middle. For the anchored position the path is about 107.7 long, which gives about
        // 1.8.
        const float tolerance = 1e-3f + glm::length(c.end - c.begin) * TestWorld::Frame;
        EXPECT_LE(glm::length(c.read(rect) - c.begin), 1e-4f) << "nothing moves before the first frame";
        scene.world.Run(0.5f);
        EXPECT_LE(glm::length(c.read(rect) - c.middle), tolerance);
        ASSERT_GT(SecondsToComplete(scene.world, tween), 0);
        EXPECT_LE(glm::length(c.read(rect) - c.end), 1e-4f);
        tween->Kill(true);
        glm::vec4 back = c.begin;
        if (std::string(c.name) == "local position, flat")
            back.z = 0; // the default is put back flat too
        EXPECT_LE(glm::length(c.read(rect) - back), 1e-4f);
    }
}

TEST(UiTween, RotationsTurnAboutTheScreenAxisFromAndToZero) {
    struct Case {
        float from, to;
    };
    // The cases cover a start at zero, an end at zero, neither, and no turn at all.
    for (Case c : {Case{0, 90}, Case{90, 0}, Case{30, 120}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        UiScene scene;
        RectTransform* rect = scene.Box("Dial", {0, 0}, {100, 100});
        rect->GetTransform().SetLocalEulerAngles({0, 0, c.from});
        auto tween = TweenHandlerStaticFactory::TweenRotate2D(&rect->Owner(), {0, 0, c.to}, 1, TweenerPlayStyle::Once);
        scene.world.Run(0.5f);
        const glm::quat mid = rect->GetTransform().LocalRotation();
        // A turn from 0 to 0 has no axis of its own, and normalising a zero vector would spread
        // NaN into the rotation. This stops the case before the angles are read from it.
        ASSERT_FALSE(std::isnan(mid.w) || std::isnan(mid.x) || std::isnan(mid.y) || std::isnan(mid.z));
        const glm::vec3 euler = rect->GetTransform().LocalEulerAngles();
        EXPECT_NEAR(euler.x, 0, 1e-3f);
        EXPECT_NEAR(euler.y, 0, 1e-3f);
        // Adding 360 before the remainder brings a negative reading into range, so -285 counts as
        // 75. The 2 degrees leave room for one frame, which turns 1.5 at most.
        EXPECT_NEAR(std::fmod(euler.z + 360, 360), (c.from + c.to) / 2, 2);
        ASSERT_GT(SecondsToComplete(scene.world, tween), 0);
        const glm::quat end = rect->GetTransform().LocalRotation();
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is what must be 1.
        EXPECT_NEAR(std::abs(glm::dot(end, Engine::Transform::FromEuler({0, 0, c.to}))), 1, 1e-5f);
        tween->Kill(true);
        EXPECT_NEAR(
            std::abs(glm::dot(rect->GetTransform().LocalRotation(), Engine::Transform::FromEuler({0, 0, c.from}))), 1,
            1e-5f);
    }
    // The axis between two directions, zero ones included, is a unit vector.
    for (auto [a, b] : {std::pair{glm::vec3(0), glm::vec3(0)},
                        {glm::vec3(0), glm::vec3(1, 0, 0)},
                        {glm::vec3(0, 0, 1), glm::vec3(0, 0, 1)},
                        {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)}}) {
        // The first three pairs have a zero cross product, so an axis taken from it alone could
        // not be normalised. Only the last pair gives one directly.
        const glm::vec3 axis = QuaternionValueModifier::Axis(a, b, 0.5f);
        EXPECT_NEAR(glm::length(axis), 1, 1e-5f);
    }
}

// With None the tween still runs its full time and completes, but neither axis moves.
TEST(UiTween, ScrollTweensMoveTheirOwnAxisOnly) {
    for (auto orientation : {ScrollOrientation::Vertical, ScrollOrientation::Horizontal, ScrollOrientation::None}) {
        SCOPED_TRACE(int(orientation));
        UiScene scene;
        RectTransform* view = scene.Box("View", {0, 0}, {400, 400});
        auto* scroll = scene.Add<Engine::ScrollRect>(view);
        // The content is 800 larger than the view on both axes. Without that room there would be
        // nothing to scroll, and a normalized position would mean little.
        RectTransform* content =
            scene.Rect("Content", &view->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 1200});
        scroll->SetContent(content);
        scroll->SetMovementType(Engine::ScrollMovement::Clamped);
        scroll->SetNormalizedPosition({0.25f, 0.25f});
        scene.Frame();
        auto tween = TweenHandlerStaticFactory::TweenScroll(scroll, orientation, 1, 1, TweenerPlayStyle::Once);
        ASSERT_GT(SecondsToComplete(scene.world, tween), 0);
        // One more frame lets the scroll view update after the tween's last write, so the position
        // has to hold and not just be set.
        scene.Frame();
        const glm::vec2 at = scroll->NormalizedPosition();
        EXPECT_NEAR(at.y, orientation == ScrollOrientation::Vertical ? 1 : 0.25f, 1e-3f);
        EXPECT_NEAR(at.x, orientation == ScrollOrientation::Horizontal ? 1 : 0.25f, 1e-3f);
        tween->Kill(true);
        EXPECT_NEAR(glm::length(scroll->NormalizedPosition() - glm::vec2(0.25f)), 0, 1e-3f);
    }
}

// The factory itself writes the end value and completes the tween, for a Loop as well, and nothing
// is handed to the updater. Code that passes a duration of 0 must look at Completed(), since a
// completion callback can only be attached once it is too late.
TEST(UiTween, AZeroDurationTweenEndsBeforeItsMakerReturns) {
    for (auto style : {TweenerPlayStyle::Once, TweenerPlayStyle::Loop}) {
        UiScene scene;
        Image* image = MakeImage(scene, 0);
        const size_t running = TweenUpdaterComponent::Instance().RunningCount();
        auto tween = TweenHandlerStaticFactory::TweenAlpha(image, 0.7f, 0, style);
        EXPECT_TRUE(tween->Completed());
        EXPECT_EQ(image->Alpha(), 0.7f);
        EXPECT_EQ(TweenUpdaterComponent::Instance().RunningCount(), running);
        int late = 0;
        tween->OnComplete([&] { ++late; });
        scene.world.Run(0.5f);
        EXPECT_EQ(late, 0) << "a callback added afterwards never runs";
    }
}

TEST(UiTween, ATweenWhoseTargetIsGoneRunsOnAndWritesNothing) {
    UiScene scene;
    Image* image = MakeImage(scene, 0);
    auto tween = TweenHandlerStaticFactory::TweenAlpha(image, 1, 0.5f, TweenerPlayStyle::Once);
    scene.world.Run(0.2f);
    // From here on the image pointer must not be used. The tween keeps its clock going and
    // completes on time, so whoever waits for it is not left hanging.
    scene.world.Destroy(&image->Owner());
    // After 0.2 s of a 0.5 s tween 0.3 s remain. Both runs are counted in whole frames and each
    // may be one off, hence two frames of tolerance.
    EXPECT_NEAR(SecondsToComplete(scene.world, tween), 0.3f, 2 * TestWorld::Frame);
    tween->Kill(true); // nothing to put back
}

TEST(UiTween, TweensStandStillWhileTheGameIsPaused) {
    UiScene scene;
    Image* image = MakeImage(scene, 0);
    auto tween = TweenHandlerStaticFactory::TweenAlpha(image, 1, 1, TweenerPlayStyle::Once);
    scene.world.Run(0.25f);
    const float before = image->Alpha();
    scene.world.SetTimeScale(0);
    // Frames keep running at a time scale of 0, so this shows that tweens follow game time and not
    // the number of frames.
    scene.world.Run(1);
    EXPECT_EQ(image->Alpha(), before);
    scene.world.SetTimeScale(1);
    // The paused second does not count: 1 - 0.25 leaves 0.75 s.
    EXPECT_NEAR(SecondsToComplete(scene.world, tween), 0.75f, 2 * TestWorld::Frame);
}

TEST(UiTween, TheTickerOutlivesASceneChange) {
    UiScene scene;
    auto* object = scene.world.CreateObject("Held");
    // The target must survive the unloading too. A tween without its target would also complete,
    // so only the final scale proves that this one was still written to.
    object->SetPersistent(true);
    auto tween = TweenHandlerStaticFactory::TweenScale2D(object, {3, 3}, 0.5f, TweenerPlayStyle::Once);
    scene.world.UnloadScene();
    scene.Frame();
    // Were the updater lost with the scene, the tween would never advance and this would be -1.
    EXPECT_GT(SecondsToComplete(scene.world, tween), 0);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(3, 3, 1));
}

TEST(UiTween, AStyleWithoutAPlayStyleIsRefused) {
    // CreatePlayStyle() takes the shared state directly, so no scene or target is needed to reach
    // its check of the style.
    auto state = std::make_shared<TweenSharedState<float>>(0.0f, 1.0f, 1.0f);
    try {
        (void)CreatePlayStyle(state, TweenerPlayStyle(7));
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        // The message carries the style's number, as a value outside the enumerators has no name
        // to print.
        EXPECT_STREQ(e.what(), "Tween play-style \"7\" is not implemented!");
    }
}
