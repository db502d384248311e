/*
 * Checks how assets are loaded, cached and let go, and how the container factory builds objects
 * from loaded templates. A counting loader for Sheet shows when a request really loads and when a
 * cache answers it. There are two layers: the static Engine::Assets cache, and the provider's own
 * lists of handles, kept apart for the whole run and for the current level. The bool passed to
 * Load picks the list: true for the run, false for the level. Tasks finish as the world runs
 * frames, so tests step the world before they read a result.
 */
#include "engine/assets/Assets.h"
#include "engine/inject/Container.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "infrastructure/assets/AssetProvider.h"
#include "infrastructure/factories/ContainerFactory.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

struct Sheet {
    std::string key;
};
struct Other {};
// Counts calls of the Sheet loader, failed ones included. It is a global because the loader lambda
// captures nothing, and ProviderWorld sets it back to zero for each test.
int loads = 0;

struct ProviderWorld : TestWorld {
    ProviderWorld() {
        loads = 0;
        // The asset cache is static, so entries left by an earlier test would answer the first
        // load and upset the counts.
        Engine::Assets::ReleaseAll();
        Engine::Assets::RegisterLoader<Sheet>([](std::string_view key) {
            // Counted before the throw, so that a retry of a broken key shows up as a second load.
            ++loads;
            if (key.starts_with("broken"))
                throw std::runtime_error(std::string(key) + " is broken");
            return std::make_shared<Sheet>(Sheet{std::string(key)});
        });
    }
    ~ProviderWorld() { Engine::Assets::ReleaseAll(); }
};

// Runs up to 10 frames until the task is done, then returns its result. A failed task throws here,
// so tests that expect a failure step the frames themselves.
template <class T>
T Finish(TestWorld& world, Engine::Task<T> task) {
    for (int i = 0; i < 10 && !task.IsDone(); ++i)
        world.Frames(1);
    EXPECT_TRUE(task.IsDone());
    return task.Result();
}

} // namespace

TEST(AssetProvider, AnswersAKeyFromItsCacheOnceLoaded) {
    ProviderWorld world;
    AssetProvider provider;
    auto first = Finish(world, provider.Load<Sheet>("sheets/troll", false));
    auto again = provider.Load<Sheet>("sheets/troll", false);
    ASSERT_TRUE(again.IsDone()); // no wait for a cached key
    EXPECT_EQ(again.Result(), first);
    EXPECT_EQ(loads, 1);
    // The key is cached as a Sheet, so asking for it as another type gives null and not a pointer
    // of the wrong type.
    EXPECT_EQ(Finish(world, provider.Load<Other>("sheets/troll", false)), nullptr); // another type: nothing

    // The same key for the run and for the level: two loads, two entries.
    Finish(world, provider.Load<Sheet>("sheets/troll", true));
    EXPECT_EQ(provider.HandleCount("sheets/troll"), 2u);
    EXPECT_TRUE(provider.IsCached("sheets/troll", true));

    // Ends the level's list alone. The run's handle keeps the sheet alive, so the load that
    // follows is done at once.
    provider.LevelContextAssetsCleanup();
    EXPECT_FALSE(provider.IsCached("sheets/troll", false));
    EXPECT_TRUE(provider.IsCached("sheets/troll", true)); // the run's stay
    EXPECT_TRUE(provider.Load<Sheet>("sheets/troll", true).IsDone());
}

TEST(AssetProvider, OverlappingLoadsAreBothListedAndOneIsCached) {
    ProviderWorld world;
    AssetProvider provider;
    // Both requests start before either has finished, so neither finds the key in the provider's
    // cache. Each one adds a handle, though the loader runs once.
    auto a = provider.Load<Sheet>("sheets/piggy", false);
    auto b = provider.Load<Sheet>("sheets/piggy", false);
    Finish(world, a);
    Finish(world, b);
    EXPECT_EQ(provider.HandleCount("sheets/piggy"), 2u);
    EXPECT_EQ(Engine::Assets::HandleCount<Sheet>("sheets/piggy"), 2);
    provider.LevelContextAssetsCleanup();
    EXPECT_EQ(provider.HandleCount("sheets/piggy"), 0u);
    EXPECT_FALSE(Engine::Assets::IsCached<Sheet>("sheets/piggy")); // nothing holds it any more

    Finish(world, provider.Load<Sheet>("sheets/piggy", false));
    // One load was shared by the overlapping requests, and one more was needed after the cleanup
    // had released the last handle.
    EXPECT_EQ(loads, 2); // loaded again after the level
    provider.Cleanup();
    EXPECT_FALSE(provider.IsCached("sheets/piggy", false));
}

TEST(AssetProvider, AFailedLoadFaultsItsTaskAndIsNotCached) {
    ProviderWorld world;
    AssetProvider provider;
    auto failed = provider.Load<Sheet>("broken/sheet", true);
    world.Frames(2);
    ASSERT_TRUE(failed.IsDone());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_FALSE(provider.IsCached("broken/sheet", true));
    // A failed load must leave no handle behind, or the key would count as held with nothing in
    // it.
    EXPECT_EQ(provider.HandleCount("broken/sheet"), 0u);
    auto retry = provider.Load<Sheet>("broken/sheet", true);
    world.Frames(2);
    EXPECT_THROW(retry.Result(), std::runtime_error);
    EXPECT_EQ(loads, 2); // tried again, not answered from a cache
}

namespace {

struct Gauge {
    Gauge() {}
};

// Describe ties the template's "_tilt" to the field and names Construct as the method to inject.
// Awake then notes whether the gauge had already arrived, which fixes the order: injection first,
// Awake second.
struct GaugeNeedle : Engine::Component {
    static void Describe(Engine::Fields<GaugeNeedle>& fields) {
        fields("_tilt", &GaugeNeedle::_tilt);
        fields.Inject(&GaugeNeedle::Construct);
    }
    void Construct(Gauge& gauge) { _gauge = &gauge; }
    float _tilt = 0;
    Gauge* _gauge = nullptr;
    bool servedBeforeAwake = false;

protected:
    void Awake() override { servedBeforeAwake = _gauge != nullptr; }
};

} // namespace

TEST(ContainerFactory, MakesInjectedCopiesOfLoadedTemplates) {
    // The template refers to the component by name, so the name has to be registered before the
    // template is instantiated.
    Engine::ComponentRegistry::Instance().Register<GaugeNeedle>("GaugeNeedle");
    ProviderWorld world;
    Engine::Container project;
    project.Bind<Gauge>().ToSelf();
    AssetProvider provider;
    ContainerFactory factory(provider, project);
    // Puts the parsed template straight into the asset cache, so the factory finds it under its
    // key.
    Engine::Assets::Put<Engine::Template>(
        "templates/test/needle.json",
        Engine::Template::Parse(R"({"components": {"GaugeNeedle": {"_tilt": 12}}})", "templates/test/needle.json"));

    auto* parent = world.CreateObject("Dial");
    auto made = Finish(world, factory.Instantiate(AssetReference{"templates/test/needle.json"}, parent));
    ASSERT_TRUE(made);
    auto* needle = made->GetComponent<GaugeNeedle>();
    EXPECT_TRUE(needle->servedBeforeAwake);
    EXPECT_EQ(needle->_tilt, 12);
    EXPECT_EQ(made->Parent(), parent);
    // Loading through an AssetReference caches under the key with "guid:" in front, so a lookup of
    // the bare path would miss it.
    EXPECT_TRUE(provider.IsCached("guid:templates/test/needle.json", false)); // into the level's cache

    auto loose = Finish(world, factory.Instantiate(std::string("templates/test/needle.json")));
    EXPECT_TRUE(loose->Persistent()); // no parent: kept across scene changes
    EXPECT_NE(loose.Get(), made.Get());

    // This overload copies an existing component's object and returns the component on the copy.
    // The gauge must again be the one the project container resolves.
    auto* copy = factory.Instantiate(*needle, glm::vec3(1, 2, 3), parent);
    EXPECT_EQ(copy->_gauge, &project.Resolve<Gauge>());
    EXPECT_EQ(copy->Owner().Parent(), parent);

    auto missing = factory.Instantiate(AssetReference{"templates/test/none.json"});
    // Finish would throw on the failed task, so the frames are run by hand and the error is read
    // below.
    world.Frames(2);
    ASSERT_TRUE(missing.IsDone());
    EXPECT_ANY_THROW(missing.Result());
}
