#include "engine/scene/SceneObject.h"
#include "infrastructure/scene/SceneContextService.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {
// Stand-ins named like the level's key objects: the registry finds components by their type names.
struct ShopProbe : Engine::Component {};
struct SpawnProbe : Engine::Component {};
struct MapProbe : Engine::Component {};
} // namespace

TEST(SceneContextService, FindsTheFirstKeyObjectOfEachTypeAndTheShownSpawnPointsInOrder) {
    // Named only, not registered, so that the real types can take these names in data.
    Engine::World::NameType(typeid(ShopProbe), "Shop");
    Engine::World::NameType(typeid(SpawnProbe), "EnemySpawnPoint");
    Engine::World::NameType(typeid(MapProbe), "MapProbe");
    TestWorld world;
    SceneContextService context;

    EXPECT_THROW(context.InitializeSceneContext(), std::runtime_error); // a level without SpawnPointsParent

    auto* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    auto* firstShop = world.Make<ShopProbe>("Shop", hidden); // inactive objects count
    world.Make<ShopProbe>("SecondShop");
    auto* points = world.CreateObject("SpawnPointsParent");
    auto* north = world.Make<SpawnProbe>("North", points);
    world.Make<SpawnProbe>("Closed", points)->Owner().SetActive(false);
    auto* south = world.Make<SpawnProbe>("South", points);

    context.InitializeSceneContext();
    EXPECT_EQ(context.GetObjectFromScene<ShopProbe>(), firstShop);
    EXPECT_EQ(context.GetObjectFromScene<MapProbe>(), nullptr);
    ASSERT_EQ(context.GetSceneSpawnPoints().size(), 2u);
    EXPECT_EQ(context.GetSceneSpawnPoints()[0].Get(), north);
    EXPECT_EQ(context.GetSceneSpawnPoints()[1].Get(), south);

    // The map empties the list and registers its root.
    auto* map = world.Make<MapProbe>("Map");
    context.InitMapContext();
    context.SetObjectFromScene(*map);
    EXPECT_EQ(context.GetObjectFromScene<MapProbe>(), map);
    EXPECT_EQ(context.GetObjectFromScene<ShopProbe>(), nullptr);
}
