/*
 * Checks the small helpers the game shares: distances, disposal, tasks, dice rolls, player-name
 * variables, the red dot's pulse and refunds. The tests feed them values on either side of a
 * limit, and make a TestWorld where objects or passing frames are involved. Some helpers keep
 * static state, such as the log listener and the player's progress, so a test that sets it also
 * resets it before its locals go.
 */
#include "support/TestWorld.h"

#include "engine/core/Log.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/CompositeDisposable.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/helpers/LocalizationHelper.h"
#include "infrastructure/helpers/NotificationTween.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/helpers/Utils.h"
#include "infrastructure/progress/PlayerProgress.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillmoor;

namespace {
// An empty component of the tests' own, so that a search by type finds just the objects made here.
struct Marker : Engine::Component {};

// CheckCritChance accepts this local type, so it relies on the member names and not on one class
// of the game.
struct Attack {
    static constexpr float CRIT_DAMAGE_RATIO = 2;
    float DamageAmount = 10;
    float CritChance = 0;
};
} // namespace

TEST(Utils, DistancesAndRanges) {
    glm::vec3 origin(0, 0, 0);
    EXPECT_FLOAT_EQ(Utils::DistanceToTarget(origin, {3, 4, 12}), 13);
    // The height of 40 is ignored: 3 and 4 alone give 5.
    EXPECT_FLOAT_EQ(Utils::HorizontalDistanceToTarget(origin, {3, 40, 4}), 5);
    struct Row {
        glm::vec3 target;
        float range;
        bool horizontal, inside;
    };
    // The limit itself is inside: 3 and 4 give exactly 5, while 4.01 gives about 5.01 and is out.
    // A target 9 straight above is at horizontal distance 0, inside even a range of 0, but out of
    // a range of 5 in full distance.
    for (auto row : {Row{{3, 0, 4}, 5, false, true}, Row{{3, 0, 4.01f}, 5, false, false}, Row{{0, 9, 0}, 0, true, true},
                     Row{{0, 9, 0}, 5, false, false}})
        EXPECT_EQ(Utils::IsTargetInRange(origin, row.target, row.range, row.horizontal), row.inside);
    EXPECT_TRUE(Utils::IsLayerMaskHasLayer(1u << 3, 3));
    EXPECT_TRUE(Utils::IsLayerMaskHasLayer(1u << 3, 35)) << "modulo 32";
    EXPECT_FALSE(Utils::IsLayerMaskHasLayer(0xFFFFFFFFu, 31));
}

TEST(Utils, ClosestObjectKeepsTheFirstOfEquals) {
    TestWorld world;
    auto* from = world.Make<Marker>("From");
    auto* a = world.Make<Marker>("A");
    auto* b = world.Make<Marker>("B");
    auto* c = world.Make<Marker>("C");
    // A and B are both 2 away, so the order in the list decides between them; C is 5 away.
    a->GetTransform().SetPosition({2, 0, 0});
    b->GetTransform().SetPosition({0, 0, -2});
    c->GetTransform().SetPosition({5, 0, 0});
    // The null at the front must be skipped.
    std::vector<Marker*> list{nullptr, a, b, c};
    EXPECT_EQ(Utils::FindClosestObject<Marker>(list, from->GetTransform()), a);
    std::vector<Marker*> exclude{a};
    EXPECT_EQ(Utils::FindClosestObject<Marker>(list, from->GetTransform(), &exclude), b);
    exclude = {a, b, c};
    EXPECT_EQ(Utils::FindClosestObject<Marker>(list, from->GetTransform(), &exclude), nullptr);
}

TEST(CompositeDisposable, RunsInOrderOnceAndRenewsItsToken) {
    CompositeDisposable d;
    std::string ran;
    for (char name : {'A', 'B', 'C'})
        d.AddDisposable([&ran, name] { ran += name; });
    d.Dispose();
    // Runs nothing again, or the text would be "ABCABC".
    d.Dispose();
    EXPECT_EQ(ran, "ABC");

    auto first = d.CancellationToken();
    // Cancels the token handed out before it; the one asked for afterwards is new and not
    // cancelled.
    d.Dispose();
    auto second = d.CancellationToken();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());

    struct Resource {
        int* disposed;
        void Dispose() { ++*disposed; }
    };
    int disposed = 0;
    CompositeDisposable owner;
    auto resource = owner.AddDisposable(std::make_shared<Resource>(Resource{&disposed}));
    // A later callback, so the resource's own is not simply the last in the list when it is
    // removed.
    owner.AddDisposable([] {});
    // Disposes the resource now, empties the caller's pointer and takes its callback out, so the
    // owner's Dispose below leaves the count at 1.
    owner.DisposeReference(resource);
    EXPECT_EQ(resource, nullptr);
    EXPECT_EQ(disposed, 1);
    owner.Dispose();
    EXPECT_EQ(disposed, 1) << "its callback was removed";
}

TEST(TasksExtensions, WaitsForConditionsAndLogsLostFailures) {
    TestWorld world;
    EXPECT_TRUE(TasksExtensions::WaitUntil([] { return true; }).IsDone()) << "no frame when it already holds";
    int frames = 0;
    // The condition counts its own calls and holds at the third: one frame is too few, three in
    // all are enough.
    auto waiting = TasksExtensions::WaitUntil([&] { return ++frames == 3; });
    world.Frames(1);
    EXPECT_FALSE(waiting.IsDone());
    world.Frames(2);
    EXPECT_TRUE(waiting.IsDone());

    Engine::Log::ExpectError("A task failed: boom");
    int errors = 0;
    Engine::Log::SetListener([&](Engine::LogLevel level, std::string_view text) {
        errors += level == Engine::LogLevel::Error && text.find("boom") != std::string_view::npos;
    });
    TasksExtensions::HandleExceptions(
        Engine::Task<int>::FromError(std::make_exception_ptr(std::runtime_error("boom"))));
    TasksExtensions::HandleExceptions(Engine::Task<>::FromError(std::make_exception_ptr(Engine::OperationCanceled())));
    // The listener refers to the local errors, so it is removed before that goes out of scope.
    Engine::Log::SetListener({});
    Engine::Log::ClearExpected();
    EXPECT_EQ(errors, 1) << "a cancelled task is not a failure";
}

TEST(DataExtensions, RollsAndStars) {
    TestWorld world;
    Attack attack;
    // A chance of 0 leaves the damage at 10; a chance of 100 makes it 10 * 2 = 20 and runs the
    // callback on each of the 50 rolls.
    for (auto [chance, damage] : {std::pair{0.0f, 10.0f}, {100.0f, 20.0f}}) {
        attack.CritChance = chance;
        int crits = 0;
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(DataExtensions::CheckCritChance(attack, [&] { ++crits; }), damage);
        EXPECT_EQ(crits, damage > 10 ? 50 : 0);
    }
    EXPECT_EQ(attack.DamageAmount, 10) << "the caller's record is unchanged";
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(DataExtensions::CheckRandomHit(0));
    // The values stand on both sides of each step: 18 gives three stars and 17 two, 11 still two
    // and 10 one. Even 0 gives one.
    for (auto [hp, stars] : {std::pair{18, 3}, {17, 2}, {11, 2}, {10, 1}, {0, 1}})
        EXPECT_EQ(DataExtensions::CalculateStarsOnLevel(hp), stars) << hp;

    auto* parent = world.Make<Marker>("Parent");
    auto* hidden = world.Make<Marker>("Hidden", &parent->Owner());
    hidden->Owner().SetActive(false);
    // The first search includes inactive objects, the second leaves them out. The comparison also
    // fixes the order, with the child ahead of its parent.
    EXPECT_EQ(DataExtensions::GetAllObjectsOnlyInScene<Marker>(), (std::vector<Marker*>{hidden, parent}));
    EXPECT_EQ(DataExtensions::GetObjectsInScene<Marker>(), std::vector<Marker*>{parent});
}

TEST(LocalizationHelper, FillsThePlayerNameOnlyWhenAsked) {
    PlayerNarrativeProgress narrative;
    LocalizationHelper::SetPlayerProgress(&narrative);
    const std::string asks[] = {"X", "playerName"}, other[] = {"X"};
    // A new record answers "Player", and the unknown name X adds nothing. An empty name, further
    // down, yields no variable at all.
    EXPECT_EQ(LocalizationHelper::GetKeyValuePairByKey(asks), (Engine::TextVariables{{"playerName", "Player"}}));
    EXPECT_TRUE(LocalizationHelper::GetKeyValuePairByKey(other).empty());
    narrative.SetPlayerName("");
    EXPECT_TRUE(LocalizationHelper::GetKeyValuePairByKey(asks).empty());
    // The helper would otherwise keep a pointer to the local record after the test ends.
    LocalizationHelper::SetPlayerProgress(nullptr);
}

TEST(NotificationTween, RedDotPulsesUntilKilled) {
    TestWorld world;
    auto* dot = world.CreateObject("Dot");
    // Starts inactive, so the animation has to switch the dot on itself.
    dot->SetActive(false);
    auto pulse = NotificationTween::StartRedDotAnimation(*dot);
    EXPECT_TRUE(dot->ActiveSelf());
    // One pulse lasts 0.8 seconds: up to 1.25 in the first half and back to 1 in the second.
    world.Run(0.4f);
    EXPECT_NEAR(dot->GetTransform().LocalScale().x, 1.25f, 0.02f);
    world.Run(0.4f);
    EXPECT_NEAR(dot->GetTransform().LocalScale().x, 1.0f, 0.02f);
    world.Run(0.4f);
    EXPECT_NEAR(dot->GetTransform().LocalScale().x, 1.25f, 0.02f) << "again from the start";
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

TEST(Utils, RefundIsThePricePaidUntilTheFirstWave) {
    std::vector<GradeStaticData> grades(5);
    for (int i = 0; i < 5; ++i) {
        // With powers of ten, each digit of a refund shows whether that grade was counted. Index 3
        // gives 1 + 10 + 100 + 1000 = 1111, but index 4 gives 10111: the grade at index 3 is not
        // part of its price.
        grades[size_t(i)].SetGradeCost(int(std::pow(10, i))); // 1, 10, 100, 1000, 10000
        grades[size_t(i)].SetSellCost(7 * (i + 1));
    }
    for (auto [index, paid] : {std::pair{0, 1.0f}, {2, 111.0f}, {3, 1111.0f}, {4, 10111.0f}})
        EXPECT_EQ(Utils::GetSellCost(grades, index, false), paid) << index;
    // Once the flag is true the grade's own sell cost counts: 7 * 5 = 35.
    EXPECT_EQ(Utils::GetSellCost(grades, 4, true), 35);
    EXPECT_EQ(Utils::GetSellCost({}, 2, false), 0);
}
