// The landmine threshold tower: it lobs mines onto the road around it at a steady pace up to its maximum, a mine
// arms a second after the throw and goes off under the first enemy on the ground plane around it, the struck enemy
// takes the full hit and the others nearby the splash, and a virus, a sale and a blast in the middle of the check
// each leave the other mines as they should.
#include "TowerRig.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "infrastructure/data/UpgradableStat.h"
#include "towers/trashold/Landmine.h"
#include "towers/trashold/LandmineTrasholdTower.h"
#include "units/effects/StealthComponent.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/FakeUnit.h"
#include "world/road/RoadBehavior.h"
#include "world/road/RoadCollector.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

using namespace Quillmoor;

namespace {

struct LandmineRig : TowerRig {
    std::shared_ptr<LandmineTrasholdStaticData> record;
    std::vector<RoadBehavior*> tiles;

    LandmineRig() {
        Bind();
        record = Record<LandmineTrasholdStaticData>("towers/Trashold_4");
    }
    /// Road tiles at these points, known to the road collector.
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
    /// Four tiles well apart, each within the throw range of a tower at the origin.
    void SpreadRoads() { Roads({{2.2f, -1, 0}, {-2.2f, -1, 0}, {0, -1, 2.2f}, {0, -1, -2.2f}}); }
    LandmineTrasholdTower* Build(std::vector<UpgradableStat> boosts = {}) {
        return Tower<LandmineTrasholdTower>("towers/Trashold_4", *record, std::move(boosts));
    }
    /// An enemy set up as the unit factory does, so that it answers as damageable and can be stunned.
    EnemyUnit* Unit(glm::vec3 position, float health = 1000, int layer = EnemyLayer) {
        EnemyUnit* enemy = Enemy(position, health, layer);
        enemy->Owner().AddComponent<Engine::NavAgent>();
        enemy->Owner().AddComponent<StunComponent>();
        enemy->Init();
        return enemy;
    }
    /// Runs until the tower has this many mines, all landed and armed; false when that takes over 20 s.
    bool UntilArmed(LandmineThrowerComponent* thrower, size_t count) {
        for (int frame = 0; frame < 20 * 60; ++frame) {
            const auto mines = thrower->Landmines();
            if (mines.size() >= count &&
                std::all_of(mines.begin(), mines.end(), [](Landmine* m) { return m->MineReady(); }))
                return true;
            world.Frames(1);
        }
        return false;
    }
    static glm::vec3 Where(Landmine* mine) { return mine->GetTransform().Position(); }
};

/// Seconds until the tower holds one more mine than now.
float SecondsToNextMine(LandmineRig& rig, LandmineThrowerComponent* thrower, float limit = 10) {
    const size_t before = thrower->Landmines().size();
    float elapsed = 0;
    while (elapsed < limit && thrower->Landmines().size() == before) {
        rig.world.Frames(1);
        elapsed += TestWorld::Frame;
    }
    return elapsed;
}

} // namespace

TEST(TrasholdLandmine, TakesItsNumbersFromItsRecordAndBoostsOnlyTheDirectHit) {
    LandmineRig rig;
    LandmineTrasholdTower* tower = rig.Build({UpgradableStat(StatName::Damage, 4), UpgradableStat(StatName::Range, 2)});
    LandmineThrowerComponent* thrower = tower->Thrower();
    const float damage = rig.record->DamageAmount() + 4;
    EXPECT_FLOAT_EQ(thrower->AttackDetails().DamageAmount, damage);
    EXPECT_FLOAT_EQ(thrower->AoeAttackDetails().DamageAmount, damage * rig.record->AoeDamageRatio());
    EXPECT_FLOAT_EQ(thrower->AoeAttackDetails().CritChance, 0);
    EXPECT_FLOAT_EQ(thrower->LandmineThrowDelay(), 1 / rig.record->AttackSpeed());
    EXPECT_EQ(thrower->MaxLandmineAmount(), rig.record->MaxLandmineAmount());
    EXPECT_FLOAT_EQ(thrower->Range(), rig.record->Range()); // no range boost: the tower has no detector

    thrower->ChangeDamageBoost(0.5f, true); // a totem
    EXPECT_FLOAT_EQ(thrower->AttackDetails().DamageAmount, damage * 1.5f);
    EXPECT_FLOAT_EQ(thrower->AoeAttackDetails().DamageAmount, damage * rig.record->AoeDamageRatio());
}

TEST(TrasholdLandmine, ItsFamilyTalentsRaiseTheHitTheSplashShareAndTheStun) {
    LandmineRig rig;
    rig.Roads({{2.2f, -1, 0}});
    auto talent = [](float value) {
        SingleValueTalentData data;
        data.TalentValue = value;
        return data;
    };
    const float damage = rig.record->DamageAmount(), ratio = rig.record->AoeDamageRatio();
    rig.record->ActivateTalent(TalentID::DOUBLE_FILTRATION, talent(0.2f));
    rig.record->ActivateTalent(TalentID::COLLECTIVE_RESPONSIBILITY, talent(0.15f));
    rig.record->ActivateTalent(TalentID::STUNNING_SUCCESS, talent(100)); // above any roll
    LandmineThrowerComponent* thrower = rig.Build()->Thrower();
    rig.record->CleanUp(); // the tower keeps what it was built with
    EXPECT_FLOAT_EQ(thrower->AttackDetails().DamageAmount, damage * 1.2f);
    EXPECT_FLOAT_EQ(thrower->AoeAttackDetails().DamageAmount, damage * 1.2f * (ratio + 0.15f));

    ASSERT_TRUE(rig.UntilArmed(thrower, 1));
    const glm::vec3 mine = LandmineRig::Where(thrower->Landmines()[0]);
    EnemyUnit* struck = rig.Unit(mine + glm::vec3(0, 0.325f, 0));
    EnemyUnit* near = rig.Unit(mine + glm::vec3(0, 0.325f, 1.0f));
    rig.world.Frames(1);
    EXPECT_FLOAT_EQ(TowerRig::Health(struck), 1000 - damage * 1.2f);
    EXPECT_FLOAT_EQ(struck->GetStunComponent()->StunRatio, 0);
    EXPECT_FLOAT_EQ(TowerRig::Health(near), 1000 - damage * 1.2f * (ratio + 0.15f));
    EXPECT_FLOAT_EQ(near->GetStunComponent()->StunRatio, 1); // the splash never stuns
}

TEST(TrasholdLandmine, ThrowsAtItsIntervalUntilItsMaximumAndAgainAfterABlast) {
    LandmineRig rig;
    rig.SpreadRoads();
    ASSERT_FLOAT_EQ(rig.record->AttackSpeed(), 0.5f); // a throw every 2 s: 1.3 s of waiting, 0.7 s of preparing
    LandmineThrowerComponent* thrower = rig.Build()->Thrower();
    const int most = thrower->MaxLandmineAmount();
    for (int i = 0; i < most; ++i)
        EXPECT_NEAR(SecondsToNextMine(rig, thrower), 2.0f, 2 * TestWorld::Frame) << "mine " << i;
    EXPECT_FALSE(thrower->Throwing());
    rig.world.Run(5);
    EXPECT_EQ(int(thrower->Landmines().size()), most);
    // Every landed mine lies within the throw range, on the road's surface.
    for (Landmine* mine : thrower->Landmines()) {
        EXPECT_LE(glm::distance(LandmineRig::Where(mine), glm::vec3(0, -1, 0)), thrower->Range());
        EXPECT_FLOAT_EQ(LandmineRig::Where(mine).y, LandmineThrowerComponent::Y_OFFSET);
    }

    // An enemy on a mine that has no other within reach of it.
    const auto mines = thrower->Landmines();
    auto alone = std::find_if(mines.begin(), mines.end(), [&](Landmine* mine) {
        return std::none_of(mines.begin(), mines.end(), [&](Landmine* other) {
            return other != mine &&
                   glm::distance(LandmineRig::Where(other), LandmineRig::Where(mine)) <= Landmine::MINE_DETECT_RANGE;
        });
    });
    ASSERT_NE(alone, mines.end());
    rig.Unit(LandmineRig::Where(*alone));
    rig.world.Frames(1);
    EXPECT_EQ(int(thrower->Landmines().size()), most - 1);
    EXPECT_NEAR(SecondsToNextMine(rig, thrower), 2.0f, 2 * TestWorld::Frame);
}

TEST(TrasholdLandmine, AMineArmsOneSecondAfterItsThrowAndHitsTheEnemyOnIt) {
    LandmineRig rig;
    rig.Roads({{2.2f, -1, 0}});
    LandmineThrowerComponent* thrower = rig.Build({UpgradableStat(StatName::StunChance, 100)})->Thrower();
    const float damage = thrower->AttackDetails().DamageAmount;
    const float splash = thrower->AoeAttackDetails().DamageAmount;
    // Waiting on the only tile: every landing point lies within reach of it.
    EnemyUnit* struck = rig.Unit({2.2f, -0.5f, 0});
    EnemyUnit* near = rig.Unit({2.2f, -0.5f, 1.0f});                       // within the splash
    EnemyUnit* far = rig.Unit({2.2f, -0.5f, 2.5f});                        // out of both
    EnemyUnit* other = rig.Unit({2.2f, -0.5f, 0.1f}, 1000, DefenderLayer); // a layer the tower does not hit

    SecondsToNextMine(rig, thrower); // the throw
    rig.world.Run(0.9f);
    ASSERT_EQ(thrower->Landmines().size(), 1u);
    EXPECT_FLOAT_EQ(TowerRig::Health(struck), 1000);
    rig.world.Run(0.15f);
    EXPECT_TRUE(thrower->Landmines().empty());
    EXPECT_FLOAT_EQ(TowerRig::Health(struck), 1000 - damage);
    EXPECT_FLOAT_EQ(struck->GetStunComponent()->StunRatio, 0);
    EXPECT_FLOAT_EQ(TowerRig::Health(near), 1000 - splash);
    EXPECT_FLOAT_EQ(near->GetStunComponent()->StunRatio, 1);
    EXPECT_FLOAT_EQ(TowerRig::Health(far), 1000);
    EXPECT_FLOAT_EQ(TowerRig::Health(other), 1000);
}

TEST(TrasholdLandmine, OnlyTheGroundPlaneDistanceSetsAMineOff) {
    struct Row {
        glm::vec3 offset;
        bool explodes;
    };
    for (const Row& row : {Row{{0.7f, 3.0f, 0}, true}, Row{{0, -2.0f, 0.74f}, true}, Row{{0.6f, 0, 0.6f}, false},
                           Row{{0.8f, 0, 0}, false}}) {
        LandmineRig rig;
        rig.Roads({{2.2f, -1, 0}});
        LandmineThrowerComponent* thrower = rig.Build()->Thrower();
        ASSERT_TRUE(rig.UntilArmed(thrower, 1));
        Landmine* mine = thrower->Landmines()[0];
        EnemyUnit* enemy = rig.Unit(LandmineRig::Where(mine) + row.offset);
        rig.world.Frames(2);
        EXPECT_EQ(thrower->Landmines().empty(), row.explodes) << row.offset.x << "," << row.offset.y;
        EXPECT_EQ(TowerRig::Health(enemy) < 1000, row.explodes);
    }
}

TEST(TrasholdLandmine, AStealthedFakeSetsAMineOffAsWell) {
    LandmineRig rig;
    rig.Roads({{2.2f, -1, 0}});
    LandmineThrowerComponent* thrower = rig.Build()->Thrower();
    ASSERT_TRUE(rig.UntilArmed(thrower, 1));
    auto* fake = rig.Enemy<FakeUnit>(LandmineRig::Where(thrower->Landmines()[0]), 1000);
    fake->Owner().AddComponent<Engine::NavAgent>();
    fake->Owner().AddComponent<StunComponent>();
    auto* stealth = fake->Owner().AddComponent<StealthComponent>();
    fake->Init();
    ASSERT_TRUE(stealth->IsActive()); // hidden from every tower that looks for targets
    rig.world.Frames(1);
    EXPECT_TRUE(thrower->Landmines().empty());
    EXPECT_FLOAT_EQ(TowerRig::Health(fake), 1000 - thrower->AttackDetails().DamageAmount);
}

TEST(TrasholdLandmine, KeepsANewMineApartFromTheOthersWhenTheRoadAllows) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        LandmineRig rig;
        Engine::Random::Game().Seed(seed);
        rig.SpreadRoads();
        LandmineThrowerComponent* thrower = rig.Build()->Thrower();
        ASSERT_TRUE(rig.UntilArmed(thrower, 2));
        const auto mines = thrower->Landmines();
        EXPECT_GT(glm::distance(LandmineRig::Where(mines[0]), LandmineRig::Where(mines[1])), thrower->LandmineRadius())
            << "seed " << seed;
    }
}

TEST(TrasholdLandmine, ATileTooSmallToKeepMinesApartStillTakesEveryMine) {
    // Every point of the one tile lies within reach of the others: after six rejected tries the last one is used.
    LandmineRig rig;
    rig.Roads({{2.2f, -1, 0}});
    LandmineThrowerComponent* thrower = rig.Build()->Thrower();
    ASSERT_TRUE(rig.UntilArmed(thrower, size_t(thrower->MaxLandmineAmount())));
    for (Landmine* mine : thrower->Landmines())
        EXPECT_LE(glm::distance(LandmineRig::Where(mine), glm::vec3(2.2f, LandmineThrowerComponent::Y_OFFSET, 0)),
                  thrower->LandmineRadius() / 2);
}

TEST(TrasholdLandmine, MinesGoingOffInOneCheckNeitherSkipNorRepeatTheOthers) {
    LandmineRig rig;
    rig.SpreadRoads();
    LandmineThrowerComponent* thrower = rig.Build()->Thrower();
    ASSERT_TRUE(rig.UntilArmed(thrower, 3));
    const auto mines = thrower->Landmines();
    const float damage = thrower->AttackDetails().DamageAmount;
    // Enemies on the first two mines, well out of each other's splash: one check sets both off, once each.
    EnemyUnit* first = rig.Unit(LandmineRig::Where(mines[0]));
    EnemyUnit* second = rig.Unit(LandmineRig::Where(mines[1]));
    rig.world.Frames(1);
    ASSERT_EQ(thrower->Landmines().size(), mines.size() - 2);
    EXPECT_EQ(thrower->Landmines()[0], mines[2]);
    EXPECT_FLOAT_EQ(TowerRig::Health(first), 1000 - damage);
    EXPECT_FLOAT_EQ(TowerRig::Health(second), 1000 - damage);
}

TEST(TrasholdLandmine, ASwitchedOffTowerNeitherThrowsNorLetsItsMinesGoOff) {
    LandmineRig rig;
    rig.SpreadRoads();
    LandmineTrasholdTower* tower = rig.Build();
    LandmineThrowerComponent* thrower = tower->Thrower();
    ASSERT_TRUE(rig.UntilArmed(thrower, 1));
    tower->ChangeActiveStateFromVirus(false);
    EnemyUnit* enemy = rig.Unit(LandmineRig::Where(thrower->Landmines()[0]));
    rig.world.Run(6);
    EXPECT_EQ(thrower->Landmines().size(), 1u);
    EXPECT_FALSE(thrower->Throwing());
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000);

    tower->ChangeActiveStateFromVirus(true);
    rig.world.Frames(2);
    EXPECT_TRUE(thrower->Landmines().empty());
    EXPECT_LT(TowerRig::Health(enemy), 1000);
    EXPECT_TRUE(thrower->Throwing());
}

TEST(TrasholdLandmine, SellingReturnsEveryMineToThePool) {
    LandmineRig rig;
    rig.SpreadRoads();
    LandmineTrasholdTower* tower = rig.Build();
    LandmineThrowerComponent* thrower = tower->Thrower();
    ASSERT_TRUE(rig.UntilArmed(thrower, 2));
    std::vector<Engine::Ref<Engine::SceneObject>> mines;
    for (Landmine* mine : thrower->Landmines())
        mines.emplace_back(&mine->Owner());
    tower->OnTowerSell();
    EXPECT_TRUE(thrower->Landmines().empty());
    rig.world.Frames(2);
    for (auto& mine : mines) {
        ASSERT_TRUE(mine);
        EXPECT_FALSE(mine->ActiveSelf());
        EXPECT_TRUE(mine->GetComponent<Engine::PooledObject>()->InPool());
    }
}

TEST(TrasholdLandmine, ThrowsNothingWithoutARoadWithinReach) {
    // No tile at all; and a tile close enough to be found whose every point lies beyond the throw range.
    for (bool farTile : {false, true}) {
        LandmineRig rig;
        if (farTile)
            rig.Roads({{3.9f, -1, 0}});
        LandmineThrowerComponent* thrower = rig.Build()->Thrower();
        rig.world.Run(7);
        EXPECT_TRUE(thrower->Landmines().empty());
        EXPECT_TRUE(thrower->Throwing()); // it tries again at the next interval
    }
}
