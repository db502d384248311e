// The level's field: the level file and its expansion, the registries, the road tiles' states and the field.
#include "game/ServiceDoubles.h"
#include "support/GameData.h"
#include "support/TestWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "infrastructure/installers/ProjectContextInstaller.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/progress/SaveLoadService.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "towers/TowerComponents.h"
#include "ui/level/LevelUiComponents.h"
#include "ui/windows/WindowComponents.h"
#include "units/UnitComponents.h"
#include "world/GameFieldVisual.h"
#include "world/Gates.h"
#include "world/TowerNode.h"
#include "world/WorldComponents.h"
#include "world/collectors/TowerCollector.h"
#include "world/collectors/TowerNodeCollector.h"
#include "world/collectors/UnitCollector.h"
#include "world/input/InputComponents.h"
#include "world/level/LevelBuilder.h"
#include "world/level/LevelField.h"
#include "world/level/LevelMap.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>
#include <string>

using namespace Quillmoor;
using Engine::SceneObject;

namespace {

// Units are only identities to the collector: a test unit is its scene object, named for its kind.
BasicUnit* AsUnit(SceneObject* object) {
    // The pointer still addresses a SceneObject, so it may be compared or cast back as KindsByName
    // does, but no BasicUnit member may be called through it.
    return reinterpret_cast<BasicUnit*>(object);
}
// Takes the place of the collector's kind lookup through UnitCollector::KindOf. It casts the
// identity back to its scene object and reads the kind from the name's prefix; a name with no
// known prefix fills only the object.
UnitCollector::UnitKinds KindsByName(BasicUnit* unit) {
    auto* object = reinterpret_cast<SceneObject*>(unit);
    UnitCollector::UnitKinds kinds;
    kinds.object = object;
    const std::string& name = object->Name();
    // A fake is an enemy as well: "Fake C" passes this check and the next one, so both pointers
    // are set, while "Enemy A" sets only the first.
    if (name.starts_with("Enemy") || name.starts_with("Fake"))
        kinds.enemy = reinterpret_cast<EnemyUnit*>(object);
    if (name.starts_with("Fake"))
        kinds.fake = reinterpret_cast<FakeUnit*>(object);
    if (name.starts_with("Defender"))
        kinds.defender = reinterpret_cast<DefenderUnit*>(object);
    return kinds;
}

// Keeps the static unit lists and the KindOf hook in place for one test. Declare it after the
// TestWorld, so that its Cleanup runs while the units' scene objects still exist.
struct Units {
    UnitCollector collector;
    Units(SceneObject* container) {
        // The reset comes first, because it would otherwise drop the subscriptions that Init makes
        // on the hub.
        EventHub::Reset();
        UnitCollector::KindOf = KindsByName;
        collector.Init(container);
    }
    ~Units() {
        collector.Cleanup();
        UnitCollector::KindOf = nullptr;
    }
    // Makes a unit the way the game announces one, through the spawn event. The position is set
    // before the event, so a listener already finds the unit where it will stand.
    SceneObject* Spawn(TestWorld& world, const char* name, glm::vec3 at = {}) {
        auto* object = world.CreateObject(name);
        object->GetTransform().SetPosition(at);
        EventHub::UnitSpawn(AsUnit(object));
        return object;
    }
};

// Counts how often a tile lets go of its firewall by itself, which lets a test tell one release
// from none or two.
struct Firewall : IRoadFirewall {
    int released = 0;
    void RoadSelfExit(RoadBehavior&) override { ++released; }
};

/// A tile as the level makes it, ticking on its own hub.
struct Tile {
    RoadBehavior* road;
    Engine::MeshRenderer* renderer;
    Engine::BoxCollider* collider;
};
// Builds the tile without calling Init, so a test may set things up first or leave Init out, as
// the collector tests do. The renderer sits on a child object, and the grey given to material 1 is
// the open colour the tile has to return to after it was closed.
Tile MakeTile(TestWorld& world, IUpdateBehaviourService& hub, glm::vec3 at = {}, SceneObject* parent = nullptr) {
    auto* object = world.CreateObject("Road", parent);
    object->GetTransform().SetPosition(at);
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    auto* road = object->AddComponent<RoadBehavior>();
    road->SetPathfinderCollider(collider);
    road->Construct(hub);
    auto* renderer = world.CreateObject("Slab", object)->AddComponent<Engine::MeshRenderer>();
    renderer->GetMaterial(1).color = {0.5f, 0.5f, 0.5f, 1};
    return {road, renderer, collider};
}

/// One frame of the game: the hub ticks the tiles, then the world runs its tweens.
void Frame(TestWorld& world, IUpdateBehaviourService& hub) {
    // The step comes before the hub's update, so a tween that a tile starts in its tick moves on
    // from the next call of Frame. Tests therefore allow some extra frames before they compare
    // colours.
    world.Step(TestWorld::Frame);
    hub.UpdateEvent();
}

// Compares all four channels at once, alpha included, by the distance between the colours, to
// leave room for rounding in the tweens.
bool Near(glm::vec4 a, glm::vec4 b) {
    return glm::length(a - b) < 1e-3f;
}

} // namespace

// ---- the level file ----

TEST(LevelFile, TheTestLevelExpandsIntoTilesNodesPortalsAndTheGate) {
    UseGameData();
    TestWorld world;
    const LevelMap map = LevelMap::Load("Level_Test");
    auto* root = world.CreateObject("GameField");
    LevelBuilder::Build(map, *root);

    // The argument true takes in inactive objects. "Roads/Path b" starts hidden, and its tiles
    // have to be part of the count.
    auto tiles = root->GetComponentsInChildren<RoadBehavior>(true);
    EXPECT_EQ(tiles.size(), map.Roads().size());
    EXPECT_EQ(tiles.size(), 37u);
    for (auto* tile : tiles) {
        glm::vec3 p = tile->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.y, -1);
        // The remainder is 0 for a tile centre on a multiple of 1.5, such as 4.5, and 0.75 for one
        // that is half a cell off.
        EXPECT_NEAR(std::fmod(std::abs(p.x), 1.5f), 0, 1e-4f) << tile->DebugName();
        EXPECT_EQ(tile->PathfinderCollider()->Size(), glm::vec3(1, 2, 1));
    }

    auto nodes = root->GetComponentsInChildren<TowerNode>(true);
    // Only a lower bound, so nodes can be added to the test level freely, while the tile count
    // above is fixed and has to be changed together with the level file.
    ASSERT_GE(nodes.size(), 12u);
    for (auto* node : nodes) {
        bool beside = false;
        for (auto* tile : tiles) {
            // A neighbouring cell is 1.5 away on an axis and passes the limit of 1.6, while the
            // cell after it is 3 away and fails. Height is left out because the tiles lie at y =
            // -1.
            glm::vec3 d = tile->GetTransform().Position() - node->GetTransform().Position();
            beside |= std::abs(d.x) < 1.6f && std::abs(d.z) < 1.6f; // next cell, diagonals included
        }
        EXPECT_TRUE(beside) << node->DebugName();
    }
    // Node 0 stands beside the first spawn point's road.
    auto* node0 = root->Find("Nodes/Nodes Main/Node 0");
    ASSERT_NE(node0, nullptr);
    // Cells are written column first, then row. {3, 0} is therefore column 3 of the top row, and
    // the road cell {3, 1} is right below it, in the row of the first spawn point.
    EXPECT_EQ(node0->GetTransform().Position(), map.CellPosition({3, 0}));
    EXPECT_TRUE(map.IsRoad({3, 1}));
    EXPECT_EQ(map.SpawnPoints()[0].cell.row, 1);

    EXPECT_NE(root->Find("SpawnPointsParent/SpawnPoint 1"), nullptr);
    EXPECT_NE(root->Find("SpawnPointsParent/SpawnPoint 2"), nullptr);
    ASSERT_NE(root->Find("Gate"), nullptr);
    // The gate swings open and shuts with a sound of each.
    struct HeardSounds : QuietSound {
        // Keeps the clip names in the order they were played. A sound without a clip is noted as
        // an empty name, so it would still show up as an extra entry.
        std::vector<std::string> heard;
        void PlaySound(const SoundClip& clip) override { heard.push_back(clip.Clip ? clip.Clip->Name() : ""); }
    } sound;
    IUpdateBehaviourService hub;
    auto* gate = root->Find("Gate");
    // The gate is switched off while it gets its sounds, hub and detector, and is switched on
    // again only when all three are in place, since becoming active is what puts it on the hub.
    gate->SetActive(false);
    auto* gates = gate->GetComponent<Gates>();
    gates->Construct(sound, hub);
    bool enemyNear = true;
    gates->SetEnemyDetector([&] { return enemyNear; });
    gate->SetActive(true);
    // The enemy is near in the first frame only, because the loop's step clears the flag. The
    // remaining frames give the gate time to open fully and to shut again.
    for (int frame = 0; frame < 200; ++frame, enemyNear = false) {
        world.Step(TestWorld::Frame);
        hub.UpdateEvent();
    }
    // The whole list is compared, so a sound repeated in a later frame fails the test just as a
    // missing one does.
    EXPECT_EQ(sound.heard, (std::vector<std::string>{"sounds/gate_open.wav", "sounds/gate_close.wav"}));
    gate->SetActive(false); // off the update hub before the hub goes, which is before the world does
    EXPECT_FALSE(root->Find("Roads/Path b")->ActiveSelf()) << "a path revealed by a stage starts hidden";
    EXPECT_FALSE(root->Find("Nodes/Nodes B")->ActiveSelf());
    EXPECT_TRUE(root->Find("Roads/Path a")->ActiveSelf());
    EXPECT_GT(root->Find("Props")->ChildCount(), 4u);
    // The path change test further down relies on this number: its first change plays the only
    // stage, and its second finds none left.
    ASSERT_EQ(map.Stages().size(), 1u);
}

// Each field is a row or column of three cells, the spawn point, one road tile and the gate, so
// the gate has exactly one road neighbour and the side to face is never ambiguous.
TEST(LevelFile, ThePhoneStandsPastTheRoadsEndWhicheverSideTheRoadComesFrom) {
    // The road reaches the gate from the left, the right, the far and the near side of the board.
    const char* fields[] = {R"(["1#@"])", R"(["@#1"])", R"(["1", "#", "@"])", R"(["@", "#", "1"])"};
    UseGameData();
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        TestWorld world;
        // The doubled braces are fmt's way to write a single one, so the first field becomes {
        // "map": ["1#@"] }.
        const LevelMap map = LevelMap::Parse(fmt::format(R"({{ "map": {} }})", field), "levels/Gate.json");
        auto* root = world.CreateObject("GameField");
        LevelBuilder::Build(map, *root);
        const Engine::Transform& phone = root->Find("Gate")->GetTransform();
        EXPECT_FALSE(std::isnan(phone.LocalEulerAngles().y)) << "the phone has a way to face";
        // One cell past the gate's tile, away from the road.
        const glm::vec3 past = phone.Position() - map.CellPosition(map.Gate());
        // Becomes the offset from the gate to its one road neighbour. For "1#@" it points one
        // column to the left.
        glm::vec3 road{0};
        for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (map.IsRoad({map.Gate().column + dc, map.Gate().row + dr}))
                road = map.CellPosition({map.Gate().column + dc, map.Gate().row + dr}) - map.CellPosition(map.Gate());
        // The length is taken in three dimensions, so the phone has to stand at the height of the
        // cell position as well as 0.9 of a cell away from it.
        EXPECT_NEAR(glm::length(past), LevelMap::CellSize * 0.9f, 1e-4f);
        // The dot product is negative only when the two offsets point to opposite sides. For "1#@"
        // the road lies to the left, so the phone has to stand to the right.
        EXPECT_LT(glm::dot(past, road), 0) << "the phone stands on the road's side";
    }
}

// Pairs broken texts with the part of the message that tells a level's author where to look. The
// message must hold both the file name given to Parse and that part, but may say more around them.
TEST(LevelFile, BadFilesNameTheFileAndWhereTheFaultIs) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Map lines and columns count from 1: in "..%." the bad cell is the third character of the
    // second row. Indices in a key path count from 0, as in stages[0].open[0]. For text that is
    // not JSON, the place is the one in the text itself: the brace in the sixth case is the 15th
    // character of its second line.
    const Case cases[] = {
        {R"({ "map": ["1##@", "..%."] })", "map line 2, column 3: unknown cell '%'"},
        {R"({ "map": ["1###"] })", "no gate"},
        {R"({ "map": ["1#@#@"] })", "map line 1, column 5: a second gate"},
        {R"({ "map": ["2##@"] })", "spawn point 2 without spawn point 1"},
        {R"({ "map": ["1##@", "....", "..o."] })", "map line 3, column 3: a tower node with no road beside it"},
        {"{ \"map\": [\"1##@\"],\n  \"stages\": [ } ", "line 2, column 15: the text is not JSON"},
        {R"({ "map": ["1##@"], "stages": [ { "open": ["c"] } ] })", "stages[0].open[0]: 'c' is on no cell"},
        {R"({ "map": ["1##@"], "tiles": [] })", "tiles: unknown key"},
        {R"({ "map": ["1##@"], "daytime": "noonish" })", "daytime: expected morning, noon, dusk or night"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)LevelMap::Parse(c.text, "levels/Broken.json");
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried. An exception of another type is not caught here and ends the test.
            ADD_FAILURE() << "read without an error";
        } catch (const Engine::DataError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("levels/Broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

// ---- registries ----

TEST(Registries, UnitListsKeepSpawnOrderAndFakesAreInThreeLists) {
    TestWorld world;
    auto* container = world.CreateObject("Enemies");
    Units units(container);
    auto* first = units.Spawn(world, "Enemy A");
    auto* middle = units.Spawn(world, "Enemy B");
    auto* fake = units.Spawn(world, "Fake C");
    auto* defender = units.Spawn(world, "Defender D");
    auto* last = units.Spawn(world, "Enemy E");

    // Of the five units, A, B, C and E count as enemies, C alone as a fake and D alone as a
    // defender. C is thus listed three times, once in each list it belongs to.
    EXPECT_EQ(UnitCollector::AliveUnits().size(), 5u);
    EXPECT_EQ(UnitCollector::AliveEnemies().size(), 4u);
    EXPECT_EQ(UnitCollector::AliveFakeUnits().size(), 1u);
    EXPECT_EQ(UnitCollector::AliveDefenders().size(), 1u);
    // The fake is moved under the container because it is an enemy too; the defender stays at the
    // root.
    EXPECT_EQ(fake->Parent(), container);
    EXPECT_EQ(defender->Parent(), nullptr);

    // Both units are taken from the middle of the list, so a removal that filled the gap with the
    // last entry would show up as a changed order.
    EventHub::UnitDespawn(AsUnit(middle));
    EventHub::UnitDespawn(AsUnit(fake));
    ASSERT_EQ(UnitCollector::AliveEnemies().size(), 2u);
    EXPECT_EQ(UnitCollector::AliveEnemies()[0], reinterpret_cast<EnemyUnit*>(first));
    EXPECT_EQ(UnitCollector::AliveEnemies()[1], reinterpret_cast<EnemyUnit*>(last));
    EXPECT_EQ(*UnitCollector::EnemyPosition(1), last->GetTransform().Position());
    EXPECT_TRUE(UnitCollector::AliveFakeUnits().empty());
    EXPECT_EQ(UnitCollector::AliveUnits().size(), 3u);
}

TEST(Registries, LeavingTheGameLoopDestroysUnitsASecondLaterAndStopsListening) {
    TestWorld world;
    Units units(nullptr);
    // The Ref turns empty once the object is destroyed, which a plain pointer could not show.
    Engine::Ref<SceneObject> enemy = units.Spawn(world, "Enemy A");
    // The destructor of Units calls Cleanup once more at the end of the test, so a second call has
    // to be harmless.
    units.collector.Cleanup();
    EXPECT_TRUE(UnitCollector::AliveUnits().empty());
    EventHub::UnitSpawn(AsUnit(world.CreateObject("Enemy late")));
    EXPECT_TRUE(UnitCollector::AliveUnits().empty()) << "no longer subscribed";
    // The two runs lie on either side of the one second delay: the unit still exists after 0.9
    // seconds and is gone after 1.1.
    world.Run(0.9f);
    EXPECT_TRUE(enemy.Get());
    world.Run(0.2f);
    EXPECT_FALSE(enemy.Get());
}

TEST(Registries, TowersAreListedBeforeTheirNewsAndNodesIncludeHiddenOnes) {
    TestWorld world;
    TowerCollector towers;
    towers.Init();
    auto* tower = reinterpret_cast<TowerEntity*>(world.CreateObject("Tower"));
    int raised = 0;
    // The handler looks at the list while the event is being raised, which is what proves that the
    // tower is added first.
    auto id = TowerCollector::OnTowerAdded.Add([&](TowerEntity* t) {
        ++raised;
        EXPECT_EQ(TowerCollector::AliveTowers().back(), t);
    });
    TowerCollector::AddTower(tower);
    // The event is static and the handler refers to a local counter, so it has to be removed
    // before the test returns.
    TowerCollector::OnTowerAdded.Remove(id);
    EXPECT_EQ(raised, 1);
    TowerCollector::RemoveTower(tower);
    EXPECT_TRUE(TowerCollector::AliveTowers().empty());
    towers.Cleanup();

    auto* hidden = world.CreateObject("Hidden");
    // The parent is hidden before the second node is made, so that node is never active in the
    // scene and must still be found.
    hidden->SetActive(false);
    world.Make<TowerNode>("Node 0");
    world.Make<TowerNode>("Node 1", hidden);
    TowerNodeCollector nodes;
    nodes.Init();
    EXPECT_EQ(TowerNodeCollector::TowerNodes().size(), 2u);
    // The node list is static. Emptying it here keeps pointers into this test's world from
    // reaching the next one.
    nodes.CleanUp();
    EXPECT_TRUE(TowerNodeCollector::TowerNodes().empty());
}

// ---- road tiles ----

TEST(RoadStates, EnemiesLightATileUntilASecondAfterTheLastOneLeft) {
    IUpdateBehaviourService hub; // outlives the tiles, as the game's does
    TestWorld world;
    Units units(nullptr);
    Tile tile = MakeTile(world, hub);
    tile.road->Init();
    const RoadVisualData data;
    auto* a = units.Spawn(world, "Enemy A", {1.15f, 0, 0}); // exactly at the range: near
    units.Spawn(world, "Enemy B", {0, 0, 0.5f});
    Frame(world, hub);
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::EnemyStepRoadState>());
    // Gives the glow time to reach its full colour; the state itself was entered in the first
    // frame.
    for (int i = 0; i < 36; ++i)
        Frame(world, hub);
    EXPECT_TRUE(Near(tile.renderer->GetMaterial(0).color, data.StepColor()));

    EventHub::UnitDespawn(AsUnit(a));
    // The loop goes over a copy, because each despawn removes a unit from the very list that
    // AliveUnits refers to.
    for (const auto& u : std::vector<BasicUnit*>(UnitCollector::AliveUnits()))
        EventHub::UnitDespawn(u);
    // Paused: the glow stays however long the pause.
    world.SetTimeScale(0);
    // No time passes for the tile at a time scale of 0, so the count towards going dark has to
    // stand still, although the hub keeps ticking.
    for (int i = 0; i < 120; ++i)
        Frame(world, hub);
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::EnemyStepRoadState>());
    world.SetTimeScale(1);
    // These 50 frames fall just short of the second, and the 15 after them go past it, so the
    // switch to idle has to come in between.
    for (int i = 0; i < 50; ++i)
        Frame(world, hub);
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::EnemyStepRoadState>()) << "lit for a second after leaving";
    for (int i = 0; i < 15; ++i)
        Frame(world, hub);
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::IdleRoadState>());
    // The fade back to white is a tween of the world, so it finishes here without further ticks of
    // the hub.
    world.Run(0.6f);
    EXPECT_TRUE(Near(tile.renderer->GetMaterial(0).color, glm::vec4(1)));
}

TEST(RoadStates, AHighlightedBurningTileShowsTheHighlightThenBurnsAgain) {
    IUpdateBehaviourService hub; // outlives the tiles, as the game's does
    TestWorld world;
    Units units(nullptr);
    Tile tile = MakeTile(world, hub);
    tile.road->Init();
    Firewall firewall;
    tile.road->ExtinguishRoad(); // no firewall yet: stays idle
    tile.road->IgniteRoad(&firewall);
    tile.road->ActivateRoad(); // idle again, firewall kept
    // The firewall and the highlight are now both set on an idle tile. A tick makes at most one
    // change of state, and idle looks at the fire first, so the tile goes from idle to burning to
    // highlighted. Without the highlight it passes through idle again before it burns.
    tile.road->HighlightRoad(true);
    Frame(world, hub);
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::BurningRoadState>());
    Frame(world, hub);
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::HighlightedRoadState>());
    tile.road->HighlightRoad(false);
    Frame(world, hub);
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::IdleRoadState>());
    Frame(world, hub);
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::BurningRoadState>());
}

TEST(RoadStates, AClosedTileDropsItsFirewallAndItsSurfaceUntilOpened) {
    IUpdateBehaviourService hub; // outlives the tiles, as the game's does
    TestWorld world;
    Units units(nullptr);
    Tile tile = MakeTile(world, hub);
    tile.road->Init();
    const RoadVisualData data;
    Firewall firewall;
    tile.road->IgniteRoad(&firewall);
    tile.road->DeactivateRoad();
    // Closing tells the firewall once that the tile has left it and also clears the tile's own
    // pointer, so neither side keeps hold of the other.
    EXPECT_EQ(firewall.released, 1);
    EXPECT_EQ(tile.road->CurrentFirewallTower(), nullptr);
    EXPECT_FALSE(tile.road->IsRoadActive());
    EXPECT_FALSE(static_cast<Engine::Component*>(tile.collider)->Enabled());
    tile.road->HighlightRoad(true);
    EXPECT_FALSE(tile.road->RoadHighlighted()) << "a closed tile ignores highlights";
    world.Run(0.6f);
    // Material 1 carries the surface colour and material 0 the glow. Both fade to their closed
    // colours, which is why the world runs for a while first.
    EXPECT_TRUE(Near(tile.renderer->GetMaterial(1).color, data.RoadBaseInactiveColor()));
    EXPECT_TRUE(Near(tile.renderer->GetMaterial(0).color, data.RoadEmissionInactiveColor()));

    tile.road->ActivateRoad();
    // The frames tick the state machine as well as the fade, so a firewall or highlight left over
    // from before would have lit the tile by now.
    for (int i = 0; i < 40; ++i)
        Frame(world, hub);
    EXPECT_TRUE(tile.road->IsRoadActive());
    EXPECT_TRUE(static_cast<Engine::Component*>(tile.collider)->Enabled());
    EXPECT_TRUE(tile.road->StateMachine()->InState<Road::IdleRoadState>()) << "opening does not burn";
    EXPECT_TRUE(Near(tile.renderer->GetMaterial(1).color, {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(tile.renderer->GetMaterial(0).color, glm::vec4(1)));
}

TEST(RoadStates, ATileWithoutTwoMaterialsIsABrokenLevel) {
    TestWorld world;
    // The object has no renderer at all, so Init cannot find the two materials it needs and has to
    // throw instead of leaving a tile that cannot be coloured.
    auto* road = world.Make<RoadBehavior>("Road");
    EXPECT_THROW(road->Init(), std::runtime_error);
}

TEST(RoadCollector, RangeQueriesSkipClosedAndHiddenTilesAndHighlightsFollowTheRules) {
    IUpdateBehaviourService hub; // outlives the tiles, as the game's does
    TestWorld world;
    Units units(nullptr);
    auto* hidden = world.CreateObject("Path b");
    // All three tiles are exactly 1.5 from the origin, the same as the range asked for below, so
    // the limit itself has to count as inside.
    Tile open = MakeTile(world, hub, {1.5f, 0, 0});
    Tile closed = MakeTile(world, hub, {0, 0, 1.5f});
    Tile unseen = MakeTile(world, hub, {0, 0, -1.5f}, hidden);
    hidden->SetActive(false);
    RoadCollector collector;
    closed.road->DeactivateRoad();

    EXPECT_EQ(RoadCollector::GetActiveRoadsInRange({}, 1.5f), std::vector<RoadBehavior*>{open.road});
    // This query leaves out only the hidden tile. The closed one is still part of the result,
    // unlike in the query for active roads.
    auto all = RoadCollector::GetRoadsInRange({}, 1.5f);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_TRUE(std::find(all.begin(), all.end(), unseen.road) == all.end());

    collector.HighlightRoads(true, {}, 2);
    EXPECT_TRUE(open.road->RoadHighlighted());
    EXPECT_FALSE(unseen.road->RoadHighlighted()) << "a hidden path is out of reach by position";
    // Without a position, the call reaches each tile whether or not its path is shown, but a
    // closed tile still refuses the highlight.
    collector.HighlightRoads(true);
    EXPECT_TRUE(unseen.road->RoadHighlighted()) << "but its tiles are enabled components";
    EXPECT_FALSE(closed.road->RoadHighlighted());
    collector.ClearUp();
}

TEST(RoadCollector, TowerMeshesFaceTheNearestTileAboutTheVerticalAxisOnly) {
    IUpdateBehaviourService hub;
    TestWorld world;
    Units units(nullptr);
    // Seen from the mesh at height 1, this tile is about 2.24 away and the north one about 1.56.
    // Both are within the range of 3 and neither is within 1, which the last checks use.
    Tile east = MakeTile(world, hub, {2, 0, 0});
    Tile north = MakeTile(world, hub, {0, 0, 1.2f}); // nearer, lower than the mesh, and closed
    RoadCollector collector;
    north.road->DeactivateRoad();
    auto* mesh = world.CreateObject("Mesh");
    mesh->GetTransform().SetPosition({0, 1, 0});

    RoadCollector::RotateMeshToClosestRoad(mesh->GetTransform(), 3);
    glm::vec3 forward = mesh->GetTransform().Forward();
    // The north tile lies straight along z, so the mesh has to look along z, with the drop in
    // height taken out of the direction.
    EXPECT_NEAR(forward.x, 0, 1e-5f);
    EXPECT_NEAR(forward.y, 0, 1e-5f) << "the mesh keeps level";
    EXPECT_NEAR(forward.z, 1, 1e-5f) << "closed tiles count for facing";

    EXPECT_EQ(RoadCollector::FindClosestRoadTransform(mesh->GetTransform(), 3), &east.road->GetTransform())
        << "only open tiles are found";
    EXPECT_EQ(RoadCollector::FindClosestRoadTransform(mesh->GetTransform(), 1), nullptr);

    // The rotation is compared exactly, because with no tile in range it must not be written at
    // all.
    glm::quat before = mesh->GetTransform().Rotation();
    RoadCollector::RotateMeshToClosestRoad(mesh->GetTransform(), 1);
    EXPECT_EQ(mesh->GetTransform().Rotation(), before) << "no tile in range keeps the rotation";
    collector.ClearUp();
}

// ---- the field ----

bool MainCameraPostProcessing(); // FieldCamera.cpp

namespace {
// Loads the whole test level as the game's scene. The progress service is declared before the
// world, so it is destroyed after the field that was constructed with it. The hub is reset at both
// ends, so no handler passes from one test to another.
struct LoadedLevel {
    PersistentProgressService progress;
    TestWorld world;
    GameFieldVisual* field = nullptr;
    SceneObject* fog = nullptr;
    explicit LoadedLevel(bool effects) {
        UseGameData();
        // The level scene holds the whole level: its interface, input, towers and units too.
        RegisterFlowComponents();
        // The component types have to be registered before the template is instantiated, since the
        // scene file refers to them by name.
        RegisterWindowComponents();
        RegisterLevelUiComponents();
        RegisterWorldComponents();
        RegisterInputComponents();
        RegisterUnitComponents();
        RegisterTowerComponents();
        EventHub::Reset();
        progress.Progress().PlayerSettings.effects = effects;
        Engine::Template::Load("scenes/Level_Test.json")->InstantiateScene(world);
        world.Frames(1);
        // The fog is looked up before Init, which may switch it off when the effects are off.
        fog = world.FindWithTag("Fog");
        field = world.Find("Level/GameField")->GetComponent<GameFieldVisual>();
        // Init applies the effects setting, so the progress service has to be handed over first.
        field->Construct(progress);
        field->Init();
    }
    ~LoadedLevel() { EventHub::Reset(); }
    RoadBehavior* Tile(const char* path) { return world.Find(path)->GetComponent<RoadBehavior>(); }
};
} // namespace

TEST(GameField, FollowsTheEffectsSettingAndBreathesOnlyOnShownTiles) {
    LoadedLevel level(false);
    EXPECT_FALSE(level.fog->ActiveSelf());
    EXPECT_FALSE(MainCameraPostProcessing());
    // Changing the value alone has no effect on the field; the event that follows makes it read
    // the setting again.
    level.progress.Progress().PlayerSettings.effects = true;
    EventHub::EffectsSettingChanged();
    EXPECT_TRUE(level.fog->ActiveSelf());
    EXPECT_TRUE(MainCameraPostProcessing());

    level.world.Run(0.6f);
    EXPECT_TRUE(level.Tile("Level/GameField/Roads/Path Main/Road 2,1")->GetRoadVisual()->Breathing());
    EXPECT_FALSE(level.Tile("Level/GameField/Roads/Path b/Road 9,5")->GetRoadVisual()->Breathing());
    level.field->BattleStateEmission();
    EXPECT_FALSE(level.Tile("Level/GameField/Roads/Path Main/Road 2,1")->GetRoadVisual()->Breathing());
}

TEST(GameField, APathChangePlaysTheNextStageAndSaysWhenItIsDone) {
    LoadedLevel level(true);
    std::string news;
    EventHub::OnRoadAnimationStarted.Add([&] { news += "started "; });
    EventHub::OnRoadAnimationDone.Add([&] { news += "done "; });

    // The old path closes and the new one is shown within this call, but the end is announced only
    // after the new tiles have grown.
    level.field->ChangePathState();
    EXPECT_EQ(news, "started ") << "the hidden path still grows";
    EXPECT_FALSE(level.Tile("Level/GameField/Roads/Path a/Road 8,7")->IsRoadActive());
    EXPECT_TRUE(level.world.Find("Level/GameField/Roads/Path b")->ActiveSelf());
    EXPECT_TRUE(level.world.Find("Level/GameField/Nodes/Nodes B")->ActiveSelf());
    // Seven tiles at 0.2 seconds take 1.4 seconds, so 1.5 is just enough for the last one.
    level.world.Run(1.5f); // seven tiles at a fifth of a second each
    EXPECT_EQ(news, "started done ");
    EXPECT_EQ(level.world.Find("Level/GameField/Roads/Path b/Road 9,5")->GetTransform().LocalScale(), glm::vec3(1));
    level.world.Run(0.6f);
    EXPECT_TRUE(level.Tile("Level/GameField/Roads/Path b/Road 9,5")->GetRoadVisual()->Breathing())
        << "the planning glow comes back when the stage is done";

    news.clear();
    level.field->ChangePathState(); // no stage left
    // With nothing to grow, the end is announced inside the call and arrives before the start.
    // Code that listens to both must not count on their order.
    EXPECT_EQ(news, "done started ");
}

TEST(GameField, ALevelWithoutFogIsBroken) {
    TestWorld world;
    auto* field = world.Make<GameFieldVisual>("GameField");
    EXPECT_THROW(field->Init(), std::runtime_error);
}

TEST(GameField, TheLevelsTilesTickOnTheUpdateHubAndLightUnderAnEnemy) {
    UseGameData();
    IUpdateBehaviourService hub;
    TestWorld world;
    Units units(nullptr);
    auto* root = world.CreateObject("GameField");
    root->AddComponent<GameFieldVisual>();
    auto* level = root->AddComponent<LevelField>();
    // The hub has to be set before Build, which passes it on to the tiles it makes.
    level->Construct(hub);
    level->SetLevel("Level_Test");
    level->Build();
    // Init throws when no object has this tag, so the fog has to exist before the next line.
    world.CreateObject("Fog")->SetTag("Fog");
    root->GetComponent<GameFieldVisual>()->Init();

    auto* tile = root->Find("Roads/Path Main/Road 4,1")->GetComponent<RoadBehavior>();
    // The enemy stands half a unit above the tile's centre, well within reach of it. The other
    // tile checked is four columns and eight rows away and has to stay idle.
    units.Spawn(world, "Enemy", tile->GetTransform().Position() + glm::vec3(0, 0.5f, 0));
    Frame(world, hub);
    EXPECT_TRUE(tile->StateMachine()->InState<Road::EnemyStepRoadState>());
    auto* far = root->Find("Roads/Path Main/Road 8,9")->GetComponent<RoadBehavior>();
    EXPECT_TRUE(far->StateMachine()->InState<Road::IdleRoadState>());
}
