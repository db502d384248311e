#include "engine/scene/Pool.h"
#include "support/TestWorld.h"

#include "SampleComponents.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Pool, ReusesDespawnedCopiesAndResetsThemInOnEnable) {
    UseSampleData();
    TestWorld world;
    auto spark = Template::Load("samples/spark");
    SceneObject* holder = world.CreateObject("Holder");

    SceneObject* first = Pool::Spawn(*spark, {holder, glm::vec3(1, 2, 3), std::nullopt});
    auto* effect = first->GetComponent<SampleSpark>();
    EXPECT_EQ(effect->positionAtEnable, glm::vec3(1, 2, 3)); // placed before it was switched on
    EXPECT_EQ(first->Parent(), holder);
    world.Frames(1);
    effect->lifeLeft = 0;

    Pool::Despawn(first);
    Pool::Despawn(first); // twice is harmless
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(effect->disables, 1);
    EXPECT_EQ(Pool::Available(*spark), 1u);

    SceneObject* second = Pool::Spawn(*spark, {nullptr, glm::vec3(4, 0, 0), std::nullopt});
    EXPECT_EQ(second, first);
    EXPECT_EQ(Pool::Available(*spark), 0u);
    EXPECT_EQ(second->Parent(), nullptr);
    EXPECT_EQ(effect->positionAtEnable, glm::vec3(4, 0, 0));
    EXPECT_EQ(effect->lifeLeft, 0.5f); // OnEnable reset it
    world.Frames(1);
    EXPECT_EQ(effect->awakes, 1);
    EXPECT_EQ(effect->starts, 1);
    EXPECT_EQ(effect->enables, 2);

    SceneObject* other = Pool::Spawn(*spark);
    EXPECT_NE(other, first); // the kept copy is in use: a new one is made
}

TEST(Pool, TimedDespawnCountsGameTimeAndAnEarlierReturnCancelsIt) {
    UseSampleData();
    TestWorld world;
    auto spark = Template::Load("samples/spark");
    world.SetTimeScale(2);
    SceneObject* effect = Pool::Spawn(*spark);
    Pool::Despawn(effect, 1.0f);
    world.Run(0.45f);
    EXPECT_TRUE(effect->ActiveSelf());
    world.Run(0.1f);
    EXPECT_FALSE(effect->ActiveSelf()); // one second of game time is half a second at double speed

    // Returned early and spawned again: the old schedule must not take the new flight away.
    SceneObject* again = Pool::Spawn(*spark);
    ASSERT_EQ(again, effect);
    Pool::Despawn(again, 0.5f);
    Pool::Despawn(again);
    again = Pool::Spawn(*spark);
    world.Run(1.0f);
    EXPECT_TRUE(again->ActiveSelf());

    // An object that is not from the pool is simply destroyed.
    Ref<SceneObject> stray = world.CreateObject("Stray");
    Pool::Despawn(stray.Get());
    world.Frames(1);
    EXPECT_FALSE(stray);
}
