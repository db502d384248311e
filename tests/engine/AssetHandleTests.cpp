#include "support/TestWorld.h"

#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
/// An asset made in memory; the loader counts how often it really loads.
struct Sample {
    std::string key;
};
int loads = 0;

struct AssetWorld : TestWorld {
    AssetWorld() {
        loads = 0;
        Assets::ReleaseAll();
        Assets::RegisterLoader<Sample>([](std::string_view key) {
            ++loads;
            if (key.starts_with("broken"))
                throw std::runtime_error(std::string(key) + " is broken");
            return std::make_shared<Sample>(Sample{std::string(key)});
        });
    }
    ~AssetWorld() { Assets::ReleaseAll(); }
};
} // namespace

TEST(AssetHandles, TheLastReleasedHandleDropsTheAssetFromTheCache) {
    AssetWorld world;
    auto first = Assets::LoadAsync<Sample>("units/spidey");
    auto second = Assets::LoadAsync<Sample>("units/spidey");
    EXPECT_FALSE(first.IsDone()); // the file is read next frame
    world.Frames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(loads, 1); // overlapping loads share one read
    AssetHandle<Sample> a = first.Result(), b = second.Result();
    first = {};
    second = {};
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(Assets::HandleCount<Sample>("units/spidey"), 2);

    auto cached = Assets::LoadAsync<Sample>("units/spidey");
    ASSERT_TRUE(cached.IsDone()); // a cached asset answers without waiting a frame
    AssetHandle<Sample> c = cached.Result();
    cached = {};
    EXPECT_EQ(c->key, "units/spidey");

    a.Release();
    a.Release(); // twice is harmless
    EXPECT_EQ(a.Get(), nullptr);
    {
        AssetHandle<Sample> copy = b;
    } // a copy shares b's claim
    EXPECT_EQ(Assets::HandleCount<Sample>("units/spidey"), 2);
    b.Release();
    EXPECT_TRUE(Assets::IsCached<Sample>("units/spidey"));
    std::shared_ptr<Sample> stillInUse = c.Shared();
    c = {}; // the last handle going away releases it too
    EXPECT_FALSE(Assets::IsCached<Sample>("units/spidey"));
    EXPECT_EQ(stillInUse->key, "units/spidey"); // what is in use stays valid

    auto again = Assets::LoadAsync<Sample>("units/spidey");
    world.Frames(1);
    EXPECT_EQ(loads, 2);
}

TEST(AssetHandles, ALevelGroupReleasesItsAssetsTogether) {
    AssetWorld world;
    AssetGroup run, level;
    run.Load<Sample>("windows/settings").Forget();
    level.Load<Sample>("windows/settings").Forget();
    level.Load<Sample>("units/troll").Forget();
    level.Load<Sample>("units/troll").Forget();
    world.Frames(1);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(level.Count(), 2u);
    EXPECT_EQ(Assets::HandleCount<Sample>("units/troll"), 1); // one claim per group and asset

    level.Release();
    EXPECT_FALSE(Assets::IsCached<Sample>("units/troll"));
    EXPECT_TRUE(Assets::IsCached<Sample>("windows/settings")); // the run still holds it

    // Released while a load is under way: the asset arrives for its caller and leaves the cache at once.
    auto late = level.Load<Sample>("units/piggy");
    level.Release();
    world.Frames(1);
    ASSERT_TRUE(late.IsCompletedSuccessfully());
    EXPECT_EQ(late.Result()->key, "units/piggy");
    EXPECT_FALSE(Assets::IsCached<Sample>("units/piggy"));
    EXPECT_EQ(level.Count(), 0u);

    // A plain load keeps its asset for the run, whatever handles come and go.
    Assets::Load<Sample>("config/root");
    level.Load<Sample>("config/root").Forget();
    level.Release();
    EXPECT_TRUE(Assets::IsCached<Sample>("config/root"));
}

TEST(AssetHandles, AFailedLoadEndsItsTaskAndIsTriedAfresh) {
    AssetWorld world;
    auto failed = Assets::LoadAsync<Sample>("broken/model");
    world.Frames(1);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_FALSE(Assets::IsCached<Sample>("broken/model"));
    auto retried = Assets::LoadAsync<Sample>("broken/model");
    world.Frames(1);
    EXPECT_TRUE(retried.IsFaulted());
    EXPECT_THROW(retried.Result(), std::runtime_error);
    EXPECT_EQ(loads, 2);
}
