// The donut shop: what it farms and when, its grade boost, the dopamine drop rate it raises while it stands,
// and a virus that stops its till.

#include "game/world/LevelFixture.h"

#include "support/GameData.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/inject/Container.h"
#include "engine/render/Model.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/services/UpdateBehaviour.h"
#include "towers/TowerComponents.h"
#include "towers/components/ColorChangeComponent.h"
#include "towers/donate/DonutTowerEntity.h"
#include "world/collectors/TowerCollector.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

// Keeps one entry for each reported payout, so a test can check both how often the shop paid and
// how much.
struct FarmAchievements : QuietAchievements {
    void ValidateFarmFrenzy(int farmAmount) override { farmed.push_back(farmAmount); }
    std::vector<int> farmed;
};

/// A donut record as a grade file would write it.
std::shared_ptr<DonutStaticData> DonutRecord(int amount, float speed, float dopamineRateIncrease) {
    auto record = std::make_shared<DonutStaticData>();
    Engine::LoadContext context("test", "");
    // Filled through the record reader by the keys of a data file, not by setting members, so the
    // reading of these fields is exercised too.
    Engine::ReadRecord(Engine::DescriptionOf<DonutStaticData>(), record.get(),
                       Engine::Json{{"_prefabReference", "towers/Donate_0"},
                                    {"_farmAmount", amount},
                                    {"_farmSpeed", speed},
                                    {"_dopamineRateIncrease", dopamineRateIncrease}},
                       context);
    return record;
}

/// A two-wave level whose waves each send one enemy that stays until the test removes it.
struct DonutLevel {
    LevelFlow level;
    Engine::Container container;
    QuietSound sound;
    FarmAchievements achievements;
    UpdateBehaviour* hub = nullptr;

    DonutLevel() {
        // The game data is chosen first, then record and component types are registered, and only
        // then is a template loaded, because reading one needs both.
        UseGameData();
        RegisterStaticDataRecords();
        RegisterTowerComponents();
        Engine::Template::Load("towers/DonutPayout");
        hub = level.world.Make<UpdateBehaviour>("Hub");
        // Called on a temporary, so what it sets up is shared state that outlives the object. The
        // destructor has to clean it up again.
        TowerCollector().Init();
        const std::string wave = R"({ "changePath": false, "groups": [{ "spawn": 1, "enemy": "Spidey", "amount": 1,
                                      "delay": 0 }] })";
        // Two waves, so that a test can end one battle and see the shop carry on in the next.
        level.Start(wave + "," + wave);
        level.sceneContext.SetObjectFromScene(*level.spawner);
        container.Bind<ISoundService>().FromInstance(sound);
        container.Bind<IAchievementsService>().FromInstance(achievements);
        container.Bind<IUpdateBehaviourService>().FromInstance(static_cast<IUpdateBehaviourService&>(*hub));
        container.Bind<ISceneContextService>().FromInstance(static_cast<ISceneContextService&>(level.sceneContext));
    }
    ~DonutLevel() {
        // The collector and the pool are shared by the whole process; without this the next test
        // would begin with objects from a world that is gone.
        TowerCollector().Cleanup();
        Engine::Pool::Clear();
    }

    // Takes a shop through its whole start-up: injection, Init, Construct with record and boosts,
    // then TowerReady. The record comes by reference, so the callers hold it in a local for as
    // long as the shop is used.
    DonutTowerEntity* Shop(PrefabStaticData& record, std::vector<UpgradableStat> boosts = {}) {
        auto original = Engine::Template::Load("towers/Donate_0");
        // The callback hands the container the new object's root, so its services are in place
        // before Init and Construct are called.
        Engine::SceneObject* object =
            original->Instantiate(level.world, Engine::Placement{nullptr, glm::vec3(0, -1, 0), {}},
                                  [this](Engine::SceneObject& root) { container.Inject(root); });
        auto* tower = object->GetComponent<DonutTowerEntity>();
        tower->Init();
        tower->Construct(record, std::move(boosts), sound, false);
        tower->TowerReady();
        return tower;
    }
};

/// The dopamine that a kill worth 100 rating drops at the current rate.
float DopamineOfAKill() {
    // Returns the difference, so dopamine from earlier calls does not matter. The call really adds
    // the points: it is a change to the shared stats and not a mere question.
    const float before = Stats::DopaminePoints();
    Stats::IncreaseDopamine(100);
    return Stats::DopaminePoints() - before;
}

} // namespace

// Counts in frames of a sixtieth of a second, because the point is the exact frame in which the
// money arrives.
TEST(DonutTower, FarmsItsAmountAtItsRateInBattleAndNothingBetweenWaves) {
    DonutLevel f;
    auto record = DonutRecord(10, 0.45f, 0); // a payout every 2.22 s: 133.3 frames
    f.Shop(*record);
    const int start = Stats::Money();

    // Longer than two payout intervals, so a countdown running outside battle would show.
    f.level.world.Run(5);
    EXPECT_EQ(Stats::Money(), start) << "no battle yet";

    f.level.CallWave();
    ASSERT_EQ(WaveSpawner::CurrentState(), WaveSpawner::WaveSpawnerState::Battle);
    f.level.world.Frames(133);
    EXPECT_EQ(Stats::Money(), start);
    f.level.world.Frames(1);
    EXPECT_EQ(Stats::Money(), start + 10) << "the frame that notices the end of the countdown pays";
    // What is left of that frame is not carried over: ten payouts take 134 frames each, not 133.3.
    f.level.world.Frames(1337 - 134);
    // After 1337 frames nine payouts have come, the ninth at 9 * 134 = 1206, and the tenth is due
    // at 1340. If the remainder were carried over, the tenth would have come at frame 1334 and the
    // sum would already be 100.
    EXPECT_EQ(Stats::Money(), start + 90);
    f.level.world.Frames(3);
    EXPECT_EQ(Stats::Money(), start + 100);
    // The vector holds ten entries of 10: each payout is reported by itself, not as a running
    // total.
    EXPECT_EQ(f.achievements.farmed, std::vector<int>(10, 10));

    f.level.world.Run(1); // 1.22 s to go
    // With its only enemy gone the wave is over, and two frames let the spawner return to
    // planning.
    f.level.enemies.RemoveAll();
    f.level.world.Frames(2);
    ASSERT_EQ(WaveSpawner::CurrentState(), WaveSpawner::WaveSpawnerState::Planning);
    // Read afresh, so money that came in before this point does not disturb the comparison.
    const int between = Stats::Money();
    f.level.world.Run(10);
    EXPECT_EQ(Stats::Money(), between) << "the countdown stands still between waves";
    f.level.CallWave();
    // One second of the 1.22 left is used up here. The next 0.25 s covers the remaining 0.22,
    // whereas a countdown begun anew would need the full 2.22.
    f.level.world.Run(1);
    EXPECT_EQ(Stats::Money(), between);
    f.level.world.Run(0.25f);
    EXPECT_EQ(Stats::Money(), between + 10) << "it goes on in the next battle where it stopped";
}

TEST(DonutTower, TheGradeBoostIsRoundedUpOntoTheAmount) {
    // The boost is added in units of money, not as a share: 10 + 2.2 is 12.2 and becomes 13, and
    // even 0.01 earns a whole extra unit. An exact 2.0 must stay 12.
    const struct {
        float boost;
        int amount;
    } cases[] = {{0, 10}, {2.0f, 12}, {2.2f, 13}, {0.01f, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boost);
        DonutLevel f;
        auto record = DonutRecord(10, 0.5f, 0);
        UpgradableStat boost;
        boost.Name = StatName::RatingFarm;
        boost.Value = c.boost; // as saved, not yet rounded
        DonutTowerEntity* tower = f.Shop(*record, {boost});
        ASSERT_NE(tower->Farm(), nullptr);
        EXPECT_EQ(tower->Farm()->FarmAmount(), c.amount);
        const int start = Stats::Money();
        f.level.CallWave();
        // At 0.5 a second a payout falls due every 2 s, so this covers exactly one. It shows that
        // the rounded amount is really paid, not only reported by FarmAmount.
        f.level.world.Run(2.05f);
        EXPECT_EQ(Stats::Money(), start + c.amount);
    }
}

TEST(DonutTower, EachShopRaisesTheDropRateWhileItStandsAndGivesItBackOnce) {
    DonutLevel f;
    auto record = DonutRecord(10, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(DopamineOfAKill(), 5) << "the level's rate of 0.05";
    DonutTowerEntity* first = f.Shop(*record);
    DonutTowerEntity* second = f.Shop(*record);
    // The shops add up: 0.05 + 0.1 + 0.1 is a rate of 0.25, so 100 rating drops 25.
    EXPECT_FLOAT_EQ(DopamineOfAKill(), 25);
    first->OnTowerSell();
    EXPECT_FLOAT_EQ(DopamineOfAKill(), 15);
    second->OnTowerSell();
    second->OnTowerSell(); // a second sale takes nothing more
    // Had the second sale counted twice, the shop's 0.1 would have been taken from the rate once
    // too often.
    EXPECT_FLOAT_EQ(DopamineOfAKill(), 5);

    // Past the top of the range the rate stays at 1, and selling falls back to the bottom, never below.
    auto big = DonutRecord(10, 0.5f, 0.6f);
    DonutTowerEntity* a = f.Shop(*big);
    DonutTowerEntity* b = f.Shop(*big);
    // 0.05 + 0.6 + 0.6 would be 1.25, which is held at 1.
    EXPECT_FLOAT_EQ(DopamineOfAKill(), 100);
    a->OnTowerSell();
    b->OnTowerSell();
    // Taking 0.6 twice from the held 1 would lead to -0.2; the level's own 0.05 is the floor.
    EXPECT_FLOAT_EQ(DopamineOfAKill(), 5);
}

TEST(DonutTower, ASwitchedOffShopEarnsNothingAndGoesOnWhereItStopped) {
    DonutLevel f;
    auto record = DonutRecord(10, 0.5f, 0);
    DonutTowerEntity* tower = f.Shop(*record);
    const int start = Stats::Money();
    f.level.CallWave();
    // Uses up 1.5 s of the 2 s countdown, so 0.5 s is left when the shop is switched off.
    f.level.world.Run(1.5f);
    tower->ChangeActiveStateFromVirus(false);
    // Enough time for two payouts if the countdown ran on.
    f.level.world.Run(5);
    EXPECT_EQ(Stats::Money(), start);
    tower->ChangeActiveStateFromVirus(true);
    // Brings the counted time to 1.95 s, just short of the payout; the 0.1 s after it crosses the
    // 2 s mark. A countdown restarted by the switch would pay much later.
    f.level.world.Run(0.45f);
    EXPECT_EQ(Stats::Money(), start);
    f.level.world.Run(0.1f);
    EXPECT_EQ(Stats::Money(), start + 10);
}

// Builds the tower without Shop, so that the exception is expected from Construct alone and not
// from a step before it.
TEST(DonutTower, NeedsADonutRecord) {
    DonutLevel f;
    auto other = std::make_shared<TotemStaticData>();
    auto original = Engine::Template::Load("towers/Donate_0");
    Engine::SceneObject* object = original->Instantiate(f.level.world, Engine::Placement{},
                                                        [&f](Engine::SceneObject& root) { f.container.Inject(root); });
    auto* tower = object->GetComponent<DonutTowerEntity>();
    tower->Init();
    EXPECT_THROW(tower->Construct(*other, {}, f.sound, false), std::logic_error);
}

TEST(DonutAndFortuneLooks, EachGradeStandsTallerWithOneMorePartInTheLooksBudgetAtTheDerivedPrices) {
    DonutLevel f;
    for (const std::string family : {"Donate", "Fortuna"}) {
        SCOPED_TRACE(family);
        auto tower = std::dynamic_pointer_cast<TowerStaticData>(StaticRecords::Load("towers/" + family));
        ASSERT_NE(tower, nullptr);
        ASSERT_EQ(tower->GradesStaticData().size(), 4u) << "four grades, no alternative";
        // The prices are noted before CleanUp and compared after it, so the figures in the data
        // must be the ones that CleanUp leaves behind.
        std::vector<std::pair<int, int>> authored;
        for (const auto& grade : tower->GradesStaticData())
            authored.emplace_back(grade.GradeCost(), grade.SellCost());
        tower->CleanUp();
        float lastHeight = 0;
        size_t lastParts = 0;
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const auto& grade = tower->GradesStaticData()[i];
            EXPECT_EQ(std::make_pair(grade.GradeCost(), grade.SellCost()), authored[i]);
            ASSERT_NE(grade.PrefabStaticData(), nullptr);
            EXPECT_EQ(grade.PrefabStaticData()->GradeLevelsList().size(), 3u);
            auto lower = family == "Donate" ? std::string("donate_") : std::string("fortuna_");
            auto model = Engine::Assets::Load<Engine::Model>("models/towers/" + lower + std::to_string(i) + ".json");
            EXPECT_GE(model->TriangleCount(), 300u);
            EXPECT_LE(model->TriangleCount(), 1200u);
            EXPECT_GT(model->ModelBounds().max.y, lastHeight + 0.15f);
            // The first grade has no predecessor and is compared with itself, which always passes.
            // Each later one must have exactly one part more than the grade before.
            EXPECT_EQ(model->parts.size(), lastParts ? lastParts + 1 : model->parts.size());
            lastHeight = model->ModelBounds().max.y;
            lastParts = model->parts.size();
            // Loaded through the grade's own reference, not a name put together here, so a grade
            // that points at a missing template is noticed.
            auto made =
                Engine::Template::Load(grade.PrefabStaticData()->PrefabReference().Key())->Instantiate(f.level.world);
            // Asked for by the base type, so the same check serves both families.
            EXPECT_NE(made->GetComponent<TowerEntity>(), nullptr);
            EXPECT_NE(made->GetComponent<ColorChangeComponent>(), nullptr);
        }
    }
}
