// Fires on the road: who stands close enough to burn, how often and how hard a fire ticks, the lava talent and
// the hottest grade's outright kills; and the firewall tower: its choice of tiles, its store of fires, the
// player's choice, the blinking, and what a sale, an upgrade, a closed road and a virus do to its fires.
#include "TowerRig.h"

#include "engine/assets/Assets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/factories/TowerFactory.h"
#include "towers/firewall/Firewall.h"
#include "towers/firewall/FirewallTower.h"
#include "towers/firewall/FirewallTowerComponents.h"
#include "towers/firewall/FirewallTowerParts.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/SpiderUnit.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

struct FireBoss : EnemyUnit {
    bool IsBoss() const override { return true; }
};

/// Answers one talent as bought, with the given record.
struct OneTalent : QuietTalents {
    OneTalent(TalentID id, std::shared_ptr<TalentStaticData> record) : id(id), record(std::move(record)) {}
    bool HasTalentRecord(TalentID asked, std::shared_ptr<TalentStaticData>& out) const override {
        if (asked != id)
            return false;
        out = record;
        return true;
    }
    TalentID id;
    std::shared_ptr<TalentStaticData> record;
};

struct FireRig : TowerRig {
    explicit FireRig(ITalentService* talentService = nullptr) {
        if (talentService)
            talents = talentService;
        Bind();
    }

    Firewall* Fire(const std::string& kind, float damage, float crit = 0, int abilityChance = 0,
                   glm::vec3 position = {0, -1, 0}) {
        auto* fire = Engine::Pool::Spawn<Firewall>(Engine::AssetKey<Engine::Template>("towers/" + kind),
                                                   Engine::Placement{nullptr, position, glm::quat(1, 0, 0, 0)});
        AttackDetails attack;
        attack.DamageAmount = damage;
        attack.CritChance = crit;
        fire->InitFirewall(1u << EnemyLayer, attack, *talents, abilityChance, DamageType::Fire, achievements);
        return fire;
    }
};

} // namespace

TEST(Firewall, TicksAQuarterOfTheTowersHitFourTimesASecondOnWhoeverStandsWithinReach) {
    FireRig rig;
    Firewall* fire = rig.Fire("Firewall", 8, 4);
    EXPECT_FLOAT_EQ(fire->TickAttack().DamageAmount, 2);
    EXPECT_FLOAT_EQ(fire->TickAttack().CritChance, 1);
    EXPECT_EQ(fire->TickAttack().DamageType, DamageType::Fire);

    // Crits aside, a tick takes 2. Height never matters; the edge itself is out of reach.
    Engine::Pool::Despawn(&fire->Owner());
    rig.Fire("Firewall", 8, 0);
    EnemyUnit* inside = rig.LiveEnemy({0.84f, 2.0f, 0});
    EnemyUnit* edge = rig.LiveEnemy({0, -0.5f, -0.85f});
    rig.world.Run(0.6f); // ticks at 0, 0.25 and 0.5
    EXPECT_FLOAT_EQ(TowerRig::Health(inside), 100 - 3 * 2);
    EXPECT_FLOAT_EQ(TowerRig::Health(edge), 100);

    // It walks out and the ticks stop; back in, the first tick comes at once.
    inside->GetTransform().SetPosition({3, -0.5f, 0});
    rig.world.Run(1.0f);
    EXPECT_FLOAT_EQ(TowerRig::Health(inside), 94);
    inside->GetTransform().SetPosition({0.2f, -0.5f, 0});
    rig.world.Run(0.1f);
    EXPECT_FLOAT_EQ(TowerRig::Health(inside), 92);
}

TEST(Firewall, BothKindsOfFireFlickerOnTheirTile) {
    for (const char* kind : {"Firewall", "FirewallHeadshot"}) {
        SCOPED_TRACE(kind);
        FireRig rig;
        Firewall* fire = rig.Fire(kind, 8);
        const auto* renderer = fire->Owner().GetComponent<Engine::MeshRenderer>();
        ASSERT_TRUE(renderer);
        const size_t triangles = Engine::Assets::Load<Engine::Model>(renderer->ModelKey())->TriangleCount();
        EXPECT_GE(triangles, 300u);
        EXPECT_LE(triangles, 1200u);
        // Its tongues of flame stretch and shrink, out of step with each other.
        Engine::SceneObject* tongue = fire->Owner().Find("FlameA");
        Engine::SceneObject* other = fire->Owner().Find("FlameB");
        ASSERT_TRUE(tongue && other);
        std::vector<float> heights;
        for (int step = 0; step < 4; ++step) {
            rig.world.Run(0.15f);
            heights.push_back(tongue->GetTransform().LocalScale().y);
            EXPECT_NE(tongue->GetTransform().LocalScale().y, other->GetTransform().LocalScale().y);
        }
        EXPECT_GT(*std::max_element(heights.begin(), heights.end()) - *std::min_element(heights.begin(), heights.end()),
                  0.2f);
    }
}

TEST(Firewall, AFireBackInThePoolForgetsWhoItWasBurning) {
    FireRig rig;
    Firewall* fire = rig.Fire("Firewall", 8);
    EnemyUnit* enemy = rig.LiveEnemy({0, -0.5f, 0});
    rig.world.Run(0.1f);
    EXPECT_EQ(fire->EnemiesInFire(), 1u);
    Engine::Pool::Despawn(&fire->Owner());
    rig.world.Run(1.0f);
    EXPECT_EQ(fire->EnemiesInFire(), 0u);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 98);
}

TEST(Firewall, KillingASpideyCountsForArachnophobeButAHeadshotDoesNot) {
    for (bool headshot : {false, true}) {
        SCOPED_TRACE(headshot);
        FireRig rig;
        // 400 percent a second is certain on every tick.
        rig.Fire(headshot ? "FirewallHeadshot" : "Firewall", 8, 0, headshot ? 400 : 0);
        Engine::Ref<SpiderUnit> spidey = rig.LiveEnemy<SpiderUnit>({0, -0.5f, 0}, 1);
        rig.world.Run(0.1f);
        EXPECT_FALSE(spidey); // killed and gone
        EXPECT_EQ(rig.achievements.increased[AchievementID::ARACHNOPHOBE], headshot ? 0 : 1);
    }
}

TEST(Firewall, HeadshotsEndCommonEnemiesAndOnlyBurnBosses) {
    FireRig rig;
    rig.Fire("FirewallHeadshot", 8, 0, 400);
    Engine::Ref<EnemyUnit> common = rig.LiveEnemy({0, -0.5f, 0}, 1000);
    EnemyUnit* boss = rig.LiveEnemy<FireBoss>({0.3f, -0.5f, 0}, 1000);
    rig.world.Run(TestWorld::Frame);
    EXPECT_FALSE(common); // ended on the first tick
    rig.world.Run(0.6f);
    EXPECT_FALSE(boss->HasLeft());
    EXPECT_FLOAT_EQ(TowerRig::Health(boss), 1000 - 3 * 2);
}

TEST(Firewall, HeadshotChanceIsAQuarterOfTheRecordsOnEachTick) {
    FireRig rig;
    rig.Fire("FirewallHeadshot", 0, 0, 20);
    int ended = 0;
    constexpr int Trials = 400;
    for (int i = 0; i < Trials; ++i) {
        Engine::Ref<EnemyUnit> enemy = rig.LiveEnemy({0, -0.5f, 0}, 1000);
        rig.world.Run(TestWorld::Frame); // one tick each
        if (!enemy || enemy->HasLeft()) {
            ++ended;
            continue;
        }
        enemy->GetTransform().SetPosition({5, -0.5f, 0});
        rig.world.Run(TestWorld::Frame);
    }
    // 5 % of 400 is 20; the bounds are about four standard deviations.
    EXPECT_GT(ended, 3);
    EXPECT_LT(ended, 40);
}

TEST(Firewall, FloorIsLavaSlowsCommonEnemiesOnEveryTick) {
    auto lava = std::make_shared<SingleValueTalentData>();
    lava->TalentValue = 0.5f;
    OneTalent talent(TalentID::FLOOR_IS_LAVA, lava);
    FireRig rig(&talent);
    rig.Fire("Firewall", 8);
    auto* stun = rig.LiveEnemy({0, -0.5f, 0})->GetStunComponent();
    ASSERT_TRUE(stun);
    rig.world.Run(0.05f);
    EXPECT_FLOAT_EQ(stun->SlowRatio, 0.5f);
    rig.world.Run(0.15f); // the 0.15 s slow has run out before the next tick
    EXPECT_FLOAT_EQ(stun->SlowRatio, 1);
    rig.world.Run(0.1f);
    EXPECT_FLOAT_EQ(stun->SlowRatio, 0.5f);
}

namespace {

/// Stands in for a firewall tower as the owner that a tile remembers.
struct OtherTower : IRoadFirewall {
    void RoadSelfExit(RoadBehavior&) override {}
};

struct TileRig : FireRig {
    std::vector<RoadBehavior*> tiles;
    Engine::SceneObject* tower = world.CreateObject("Tower");

    TileRig() { tower->GetTransform().SetPosition({0, -1, 0}); }

    void Roads(std::initializer_list<glm::vec3> points) {
        for (glm::vec3 at : points) {
            auto* tile = world.CreateObject("Road");
            tile->GetTransform().SetPosition(at);
            auto* road = tile->AddComponent<RoadBehavior>();
            road->Construct(*hub);
            world.CreateObject("Slab", tile)->AddComponent<Engine::MeshRenderer>()->GetMaterial(1);
            tiles.push_back(road);
        }
        RoadCollector collector;
    }
    std::vector<RoadBehavior*> Found(int required, std::vector<Engine::Ref<RoadBehavior>> current = {}) {
        FirewallRoadCollector collector(tower->GetTransform());
        collector.AddRoadsToIgnite(current, required);
        std::vector<RoadBehavior*> found;
        for (auto& road : current)
            found.push_back(road.Get());
        return found;
    }
};

} // namespace

TEST(FirewallTower, PicksTheNearestFreeTilesWithinReachBorderIncluded) {
    TileRig rig;
    rig.Roads({{0, -1, 2.0f}, {2.3f, -1, 0}, {1.0f, -1, 0}, {0, -1, -2.35f}, {2.5f, -1, 0}});
    auto& t = rig.tiles;
    EXPECT_EQ(rig.Found(2), (std::vector{t[2], t[0]}));
    EXPECT_EQ(rig.Found(9), (std::vector{t[2], t[0], t[1], t[3]})); // the one at 2.5 is out of reach
    // A tile held already is kept and not taken twice; one burning for another tower is never picked.
    OtherTower other;
    t[0]->IgniteRoad(&other);
    EXPECT_EQ(rig.Found(2, {t[2]}), (std::vector{t[2], t[1], t[3]}));
    // Lit up for a choice, that tile shows its highlight instead of its fire, and is still not free.
    t[0]->HighlightRoad(true);
    rig.world.Frames(2);
    ASSERT_TRUE(t[0]->StateMachine()->InState<Road::HighlightedRoadState>());
    EXPECT_EQ(rig.Found(2, {t[2]}), (std::vector{t[2], t[1], t[3]}));
    t[0]->HighlightRoad(false);
    FirewallRoadCollector collector(rig.tower->GetTransform());
    EXPECT_TRUE(collector.HasActiveRoadsNearby());
    for (RoadBehavior* tile : t)
        tile->DeactivateRoad();
    EXPECT_FALSE(collector.HasActiveRoadsNearby());
    EXPECT_TRUE(rig.Found(2).empty());
}

TEST(FirewallTower, ItsStorePutsOutTheOldestFireBeyondItsCapacity) {
    TileRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1}, {-1, -1, 0}});
    OtherTower owner;
    FirewallStorage storage(2);
    EXPECT_EQ(storage.RequiredRoadsAmount(), 2);
    std::vector<Firewall*> fires;
    for (RoadBehavior* tile : rig.tiles) {
        tile->IgniteRoad(&owner);
        fires.push_back(rig.Fire("Firewall", 8));
        storage.AddNewFirewallPair(*tile, fires.back());
    }
    ASSERT_EQ(storage.AttachedFirewalls().size(), 2u);
    EXPECT_TRUE(storage.AllRoadsIgnited());
    EXPECT_EQ(storage.AttachedFirewalls()[0].Road.Get(), rig.tiles[1]);
    EXPECT_FALSE(fires[0]->Owner().ActiveInHierarchy()); // back in the pool
    EXPECT_EQ(rig.tiles[0]->CurrentFirewallTower(), nullptr);
    EXPECT_TRUE(rig.tiles[0]->StateMachine()->InState<Road::IdleRoadState>());

    // A stage that closes a tile takes its fire and leaves the tile to itself.
    rig.tiles[1]->DeactivateRoad();
    storage.RoadSelfExit(*rig.tiles[1]);
    EXPECT_FALSE(fires[1]->Owner().ActiveInHierarchy());
    EXPECT_EQ(storage.RequiredRoadsAmount(), 1);

    storage.CleanUp();
    EXPECT_TRUE(storage.AttachedFirewalls().empty());
    EXPECT_FALSE(fires[2]->Owner().ActiveInHierarchy());
    EXPECT_TRUE(rig.tiles[2]->StateMachine()->InState<Road::IdleRoadState>());
}

TEST(Firewall, BreatheFireRollsAQuarterOfItsChanceOnEachTickAndSparesBosses) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        auto breath = std::make_shared<DurationChanceTalentData>();
        breath->TriggerChance = 4; // a quarter of it is still above any roll
        OneTalent talent(TalentID::BREATHE_FIRE, breath);
        FireRig rig(&talent);
        rig.Fire("Firewall", 8);
        boss ? static_cast<EnemyUnit*>(rig.LiveEnemy<FireBoss>({0, -0.5f, 0}, 1000))
             : rig.LiveEnemy({0, -0.5f, 0}, 1000);
        rig.world.Run(0.6f);
        EXPECT_EQ(rig.achievements.increased[AchievementID::PLAYING_FIRE], boss ? 0 : 3);
    }
}

namespace {

/// Firewall towers of the game's grades over a few road tiles.
struct BurnRig : TileRig {
    std::vector<std::shared_ptr<FirewallStaticData>> records;

    FirewallTower* Build(int grade, glm::vec3 position = {0, -1, 0}) {
        records.push_back(Record<FirewallStaticData>("towers/Firewall_" + std::to_string(grade)));
        return Tower<FirewallTower>("towers/Firewall_" + std::to_string(grade), *records.back(), {}, position);
    }
    /// The tower as the factory makes the next grade over an old one.
    FirewallTower* Upgrade(FirewallTower& old, int grade) {
        records.push_back(Record<FirewallStaticData>("towers/Firewall_" + std::to_string(grade)));
        auto original = Engine::Template::Load("towers/Firewall_" + std::to_string(grade));
        Engine::SceneObject* object =
            original->Instantiate(world, Engine::Placement{nullptr, old.GetTransform().Position(), {}},
                                  [this](Engine::SceneObject& root) { container.Inject(root); });
        auto* tower = object->GetComponent<FirewallTower>();
        tower->Init();
        tower->Construct(*records.back(), {}, sound, false);
        TowerFactory::HandOver(old, *tower);
        tower->TowerReady();
        return tower;
    }
    static std::vector<RoadBehavior*> Burning(const FirewallTower& tower) {
        std::vector<RoadBehavior*> roads;
        for (const AttachedFirewall& pair : tower.Storage()->AttachedFirewalls())
            roads.push_back(pair.Road.Get());
        return roads;
    }
    static bool Idle(const RoadBehavior* tile) {
        return !tile->CurrentFirewallTower() && tile->StateMachine()->InState<Road::IdleRoadState>();
    }
};

} // namespace

TEST(FirewallTower, EveryGradeLightsAsManyTilesAsItsRecordAllowsWithItsKindOfFire) {
    float lastHeight = 0;
    for (int grade = 0; grade < 5; ++grade) {
        SCOPED_TRACE(grade);
        BurnRig rig;
        // Each grade stands taller than the one below, with one part more.
        auto model = Engine::Assets::Load<Engine::Model>("models/towers/firewall_" + std::to_string(grade) + ".json");
        EXPECT_GE(model->TriangleCount(), 300u);
        EXPECT_LE(model->TriangleCount(), 1200u);
        EXPECT_EQ(model->parts.size(), size_t(grade + 3));
        const Engine::Bounds bounds = model->ModelBounds();
        EXPECT_GT(bounds.max.y, lastHeight + 0.1f);
        EXPECT_LE(std::max({-bounds.min.x, bounds.max.x, -bounds.min.z, bounds.max.z}), 0.8f);
        lastHeight = bounds.max.y;

        rig.Roads({{1, -1, 0}, {0, -1, 1}, {-1, -1, 0}, {0, -1, -1}});
        FirewallTower* tower = rig.Build(grade);
        rig.world.Run(1.5f);
        const int capacity = rig.records.back()->NumberOfRoadsCanBurn();
        ASSERT_EQ(int(tower->Storage()->AttachedFirewalls().size()), capacity);
        for (const AttachedFirewall& pair : tower->Storage()->AttachedFirewalls()) {
            EXPECT_EQ(pair.Road->CurrentFirewallTower(), tower);
            Firewall* fire = pair.Fire.Get();
            ASSERT_TRUE(fire);
            EXPECT_EQ(dynamic_cast<FirewallHeadshot*>(fire) != nullptr, grade == 4);
            // Landed on its tile, with a quarter of the grade's damage a tick.
            const glm::vec3 offset = fire->GetTransform().Position() - pair.Road->GetTransform().Position();
            EXPECT_LT(glm::length(offset), 1e-3f);
            EXPECT_FLOAT_EQ(fire->TickAttack().DamageAmount, rig.records.back()->DamageAmount() / 4);
        }
        EXPECT_FALSE(tower->IsOpen());
        EXPECT_EQ(tower->SpawnComponent()->ThrowsInFlight(), 0u);
    }
}

TEST(FirewallTower, ANewTowerBurnsTheNearestFreeTilesAndBurnsWhoeverWalksOverThem) {
    BurnRig rig;
    rig.Roads({{0, -1, 2.3f}, {2.0f, -1, 0}, {1.0f, -1, 0}});
    FirewallTower* tower = rig.Build(2); // two places
    rig.world.Run(1.5f);
    EXPECT_EQ(BurnRig::Burning(*tower), (std::vector{rig.tiles[2], rig.tiles[1]}));
    EXPECT_TRUE(BurnRig::Idle(rig.tiles[0]));
    EnemyUnit* walker = rig.LiveEnemy({1.0f, -0.6f, 0.2f}, 100);
    rig.world.Run(0.6f);
    // Three ticks of a quarter each; a crit only adds.
    EXPECT_LE(TowerRig::Health(walker), 100 - 3 * rig.records.back()->DamageAmount() / 4 + 1e-3f);
}

TEST(FirewallTower, ThePlayersTilesPutOutTheOldestFiresAndTakenOrUnlitTilesAreRefused) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1.5f}, {-2, -1, 0}, {0, -1, -2}, {-1.5f, -1, 1.5f}});
    auto& t = rig.tiles;
    FirewallTower* tower = rig.Build(2);
    rig.world.Run(1.5f);
    ASSERT_EQ(BurnRig::Burning(*tower), (std::vector{t[0], t[1]}));
    OtherTower other;
    t[4]->IgniteRoad(&other);

    for (RoadBehavior* tile : t)
        tile->HighlightRoad(true);
    rig.world.Frames(2);
    EXPECT_EQ(tower->TowerAction(nullptr, {}), 0);
    EXPECT_EQ(tower->TowerAction(t[4], {}), 0); // another tower's
    EXPECT_EQ(tower->TowerAction(t[0], {}), 0); // its own
    t[3]->HighlightRoad(false);
    rig.world.Frames(2);
    EXPECT_EQ(tower->TowerAction(t[3], {}), 0); // not lit for the choice
    t[3]->HighlightRoad(true);
    rig.world.Frames(2);
    EXPECT_EQ(tower->TowerAction(t[2], {}), 1);
    EXPECT_EQ(tower->TowerAction(t[3], {}), 2); // the second of two completes the choice
    tower->StopAction();
    for (RoadBehavior* tile : t)
        tile->HighlightRoad(false);
    rig.world.Run(1.5f);
    EXPECT_EQ(BurnRig::Burning(*tower), (std::vector{t[2], t[3]}));
    EXPECT_TRUE(BurnRig::Idle(t[0]));
    EXPECT_TRUE(BurnRig::Idle(t[1]));
    EXPECT_EQ(t[4]->CurrentFirewallTower(), &other);
}

TEST(FirewallTower, TilesChosenWhileTheTowerStillOpensAreThrownAtToo) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1.5f}, {-2, -1, 0}, {0, -1, -2}});
    auto& t = rig.tiles;
    FirewallTower* tower = rig.Build(2); // its own two tiles are alight and wait for the hatch
    ASSERT_EQ(tower->WaitingThrows(), 2u);
    t[2]->HighlightRoad(true);
    t[3]->HighlightRoad(true);
    rig.world.Frames(2);
    EXPECT_EQ(tower->TowerAction(t[2], {}), 1);
    EXPECT_EQ(tower->TowerAction(t[3], {}), 2);
    tower->StopAction();
    t[2]->HighlightRoad(false);
    t[3]->HighlightRoad(false);
    rig.world.Run(2.0f);
    // Four throws in one opening: the player's two fires push out the first two, and no tile is left alight
    // without a fire on it.
    EXPECT_EQ(tower->WaitingThrows(), 0u);
    EXPECT_EQ(BurnRig::Burning(*tower), (std::vector{t[2], t[3]}));
    EXPECT_TRUE(BurnRig::Idle(t[0]));
    EXPECT_TRUE(BurnRig::Idle(t[1]));
}

TEST(FirewallTower, AClosedTileLosesItsFireAtOnceAndTheNextRoadAnimationLightsTheNearestFreeOne) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 2}, {-1.5f, -1, 0}});
    FirewallTower* tower = rig.Build(0); // one place
    rig.world.Run(1.5f);
    ASSERT_EQ(BurnRig::Burning(*tower), (std::vector{rig.tiles[0]}));
    Firewall* fire = tower->Storage()->AttachedFirewalls()[0].Fire.Get();
    rig.tiles[0]->DeactivateRoad();
    EXPECT_FALSE(fire->Owner().ActiveInHierarchy());
    EXPECT_TRUE(BurnRig::Burning(*tower).empty());
    EventHub::RoadAnimationDone();
    rig.world.Run(1.5f);
    EXPECT_EQ(BurnRig::Burning(*tower), (std::vector{rig.tiles[2]}));
}

TEST(FirewallTower, BlinksWhileAPlaceIsFreeAndARoadIsNearAndShowsItsColoursWhenAllBurn) {
    {
        BurnRig rig;
        rig.Roads({{1, -1, 0}});
        FirewallTower* tower = rig.Build(2); // two places, one tile
        auto* renderer = tower->Owner().GetComponentInChildren<Engine::MeshRenderer>();
        const glm::vec4 own = renderer->Color();
        rig.world.Run(1.5f);
        BlinkColorChangeComponent* tint = tower->ColorChange();
        ASSERT_TRUE(tint);
        EXPECT_TRUE(tint->IsBlinking());
        EXPECT_FLOAT_EQ(tint->BlinkingDuration(), 0.7f);
        // Back to its own colour once every 0.7 s, and dark in between.
        std::vector<int> lightFrom;
        bool light = true, dark = false;
        for (int frame = 0; frame < 150; ++frame) {
            rig.world.Frames(1);
            const bool nowLight = glm::length(renderer->Color() - own) < 1e-3f;
            dark = dark || !nowLight;
            if (nowLight && !light)
                lightFrom.push_back(frame);
            light = nowLight;
        }
        EXPECT_TRUE(dark);
        ASSERT_GE(lightFrom.size(), 2u);
        for (size_t i = 1; i < lightFrom.size(); ++i)
            EXPECT_NEAR((lightFrom[i] - lightFrom[i - 1]) * TestWorld::Frame, 0.7f, 0.05f);

        // A second tile in reach fills the free place at the next pass: the pulse stops.
        rig.Roads({{-1, -1, 0}});
        EventHub::RoadAnimationDone();
        rig.world.Run(1.5f);
        EXPECT_EQ(tower->Storage()->AttachedFirewalls().size(), 2u);
        EXPECT_FALSE(tint->IsBlinking());
    }
    // With nothing in reach a free place does not blink either.
    BurnRig lonely;
    FirewallTower* alone = lonely.Build(0);
    lonely.world.Run(1.5f);
    EXPECT_FALSE(alone->ColorChange()->IsBlinking());
}

TEST(FirewallTower, SellingPutsOutEveryTileAlsoThoseNotYetThrownAt) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1.5f}, {-2, -1, 0}});
    FirewallTower* tower = rig.Build(0);
    rig.world.Run(1.5f);
    Firewall* fire = tower->Storage()->AttachedFirewalls()[0].Fire.Get();
    // A chosen tile is alight at once; its throw waits for the tower to open.
    rig.tiles[2]->HighlightRoad(true);
    rig.world.Frames(2);
    EXPECT_EQ(tower->TowerAction(rig.tiles[2], {}), 2);
    EXPECT_EQ(rig.tiles[2]->CurrentFirewallTower(), tower);
    EXPECT_EQ(tower->WaitingThrows(), 1u);
    rig.tiles[2]->HighlightRoad(false);
    tower->OnTowerSell();
    rig.world.Frames(2);
    for (RoadBehavior* tile : rig.tiles)
        EXPECT_TRUE(BurnRig::Idle(tile));
    EXPECT_FALSE(fire->Owner().ActiveInHierarchy());
}

TEST(FirewallTower, AnUpgradeKeepsItsTilesBurningAndALargerGradeAddsTheNearestFreeOnes) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1.5f}, {-2, -1, 0}});
    FirewallTower* tower = rig.Build(1);
    rig.world.Run(1.5f);
    // The player has moved the fire to the far tile.
    rig.tiles[2]->HighlightRoad(true);
    rig.world.Frames(2);
    ASSERT_EQ(tower->TowerAction(rig.tiles[2], {}), 2);
    tower->StopAction();
    rig.tiles[2]->HighlightRoad(false);
    rig.world.Run(1.5f);
    ASSERT_EQ(BurnRig::Burning(*tower), (std::vector{rig.tiles[2]}));

    FirewallTower* next = rig.Upgrade(*tower, 2);
    rig.world.Run(1.5f);
    EXPECT_EQ(BurnRig::Burning(*next), (std::vector{rig.tiles[2], rig.tiles[0]}));
    for (const AttachedFirewall& pair : next->Storage()->AttachedFirewalls())
        EXPECT_EQ(pair.Road->CurrentFirewallTower(), next);
    EXPECT_TRUE(BurnRig::Idle(rig.tiles[1]));
}

TEST(FirewallTower, AGradeWithFewerPlacesKeepsTheOldestOfTheTilesHandedToIt) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1.5f}, {-2, -1, 0}});
    FirewallTower* tower = rig.Build(2);
    rig.world.Run(1.5f);
    ASSERT_EQ(BurnRig::Burning(*tower), (std::vector{rig.tiles[0], rig.tiles[1]}));

    FirewallTower* lower = rig.Upgrade(*tower, 1); // knocked down a grade
    rig.world.Run(1.5f);
    EXPECT_EQ(BurnRig::Burning(*lower), (std::vector{rig.tiles[0]}));
    EXPECT_EQ(lower->WaitingThrows(), 0u);
    EXPECT_TRUE(BurnRig::Idle(rig.tiles[1]));
    EXPECT_TRUE(BurnRig::Idle(rig.tiles[2]));
}

TEST(FirewallTower, AVirusPutsItsFiresOutAndTheyBurnAgainWhenItLetsGo) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1.5f}, {-2, -1, 0}});
    FirewallTower* tower = rig.Build(2);
    rig.world.Run(1.5f);
    const std::vector<RoadBehavior*> before = BurnRig::Burning(*tower);
    ASSERT_EQ(before.size(), 2u);
    tower->ChangeActiveStateFromVirus(false);
    rig.world.Frames(2);
    EXPECT_TRUE(tower->Storage()->AttachedFirewalls().empty());
    for (RoadBehavior* tile : rig.tiles)
        EXPECT_TRUE(BurnRig::Idle(tile));
    tower->ChangeActiveStateFromVirus(true);
    rig.world.Run(1.5f);
    EXPECT_EQ(BurnRig::Burning(*tower), before);

    // A tile closed while the virus held the tower is not lit again: the nearest free one is.
    tower->ChangeActiveStateFromVirus(false);
    rig.world.Frames(2);
    before[0]->DeactivateRoad();
    tower->ChangeActiveStateFromVirus(true);
    rig.world.Run(1.5f);
    EXPECT_EQ(BurnRig::Burning(*tower), (std::vector{before[1], rig.tiles[2]}));
    EXPECT_FALSE(before[0]->IsRoadActive());
}

TEST(FirewallTower, AVirusThatStrikesWhileTheTowerOpensLetsItsThrowsLandBeforeTheFiresGoOut) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1.5f}, {-2, -1, 0}});
    FirewallTower* tower = rig.Build(2);
    rig.world.Frames(3); // the tiles are alight, the hatch is still opening
    ASSERT_EQ(tower->WaitingThrows(), 2u);
    tower->ChangeActiveStateFromVirus(false);
    rig.world.Run(1.0f);
    EXPECT_EQ(tower->WaitingThrows(), 0u);
    EXPECT_TRUE(tower->Storage()->AttachedFirewalls().empty());
    for (RoadBehavior* tile : rig.tiles)
        EXPECT_TRUE(BurnRig::Idle(tile));

    // Held by the virus, it lights nothing when the roads change; let go, it burns its tiles again.
    EventHub::RoadAnimationDone();
    rig.world.Run(1.0f);
    for (RoadBehavior* tile : rig.tiles)
        EXPECT_TRUE(BurnRig::Idle(tile));
    tower->ChangeActiveStateFromVirus(true);
    rig.world.Run(1.5f);
    EXPECT_EQ(BurnRig::Burning(*tower), (std::vector{rig.tiles[0], rig.tiles[1]}));
}

TEST(FirewallTower, StaysGreyWhileAVirusHoldsItAlsoWhenARunOfThrowsEndsMeanwhile) {
    BurnRig rig;
    rig.Roads({{1, -1, 0}, {0, -1, 1.5f}, {-2, -1, 0}});
    FirewallTower* tower = rig.Build(2);
    auto* renderer = tower->Owner().GetComponentInChildren<Engine::MeshRenderer>();
    const glm::vec4 own = renderer->Color();
    rig.world.Frames(3); // the throws are still to come
    ASSERT_EQ(tower->WaitingThrows(), 2u);
    tower->ChangeActiveStateFromVirus(false);
    rig.world.Run(0.3f); // one tint change
    const glm::vec4 grey = renderer->Color();
    ASSERT_GT(glm::length(grey - own), 0.1f);
    for (int frame = 0; frame < 120; ++frame) {
        rig.world.Frames(1);
        ASSERT_LT(glm::length(renderer->Color() - grey), 1e-3f) << "frame " << frame;
    }
    EXPECT_FALSE(tower->IsOpen());
    EXPECT_FALSE(tower->ColorChange()->IsBlinking());

    tower->ChangeActiveStateFromVirus(true);
    rig.world.Run(1.5f);
    EXPECT_EQ(tower->Storage()->AttachedFirewalls().size(), 2u);
    EXPECT_LT(glm::length(renderer->Color() - own), 1e-3f);
}
