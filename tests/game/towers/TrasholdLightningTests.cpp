// The threshold family's upper grades: each grade of the bin stands taller than the one below, the volley grade
// throws a bag from every chute and is rearmed by its own attack animation, and the lightning grade's bolt
// strikes the closest enemy in full and then jumps, at the splash share, to the closest enemy not yet struck
// within reach of that first hit. The family's talents reach every grade.
#include "TowerRig.h"

#include "engine/assets/Assets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UpgradableStat.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "towers/components/DetectComponent.h"
#include "towers/projectiles/Projectile.h"
#include "towers/trashold/LightningBolt.h"
#include "towers/trashold/LightningTrasholdTower.h"
#include "towers/trashold/TrasholdTower.h"
#include "units/effects/StunComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace Quillmoor;

namespace {

// Each test makes its own rig, so the world and the record start anew, and Bind runs before a
// record or a tower is asked for. Tests of the other grades keep their record in a local variable
// and leave the member empty.
struct FamilyRig : TowerRig {
    FamilyRig() { Bind(); }

    // Goes through LiveEnemy, not the plain Enemy, because the tests read the stun component of
    // these units after a hit.
    EnemyUnit* Walker(glm::vec3 position, float health = 1000) { return LiveEnemy(position, health); }

    // Stores the record before building from it, so a test can compare the tower with the same
    // numbers the tower was given. A second call would replace the record of the first.
    LightningTrasholdTower* Lightning(std::vector<UpgradableStat> boosts = {}) {
        record = Record<LightningTrasholdStaticData>("towers/Trashold_3");
        return Tower<LightningTrasholdTower>("towers/Trashold_3", *record, std::move(boosts));
    }

    // Null until Lightning() has run, so a test must build the tower before it reads the range or
    // the damage from here.
    std::shared_ptr<LightningTrasholdStaticData> record;
};

// Counts the bolts now in the scene. The tests take zero to mean that every bolt has ended its
// flight and gone back to the pool.
size_t FlyingBolts() {
    return DataExtensions::GetObjectsInScene<LightningBolt>().size();
}

} // namespace

TEST(TrasholdFamily, EachGradeStandsTallerWithinTheLooksBudgetAndIsPricedByTheRule) {
    FamilyRig rig;
    auto tower = rig.Record<TowerStaticData>("towers/Trashold");
    ASSERT_GE(tower->GradesStaticData().size(), 4u);
    // The costs are copied out before CleanUp, since comparing the record with itself afterwards
    // would prove nothing. Resetting the record must leave every price as it was.
    std::vector<std::pair<int, int>> authored;
    for (const auto& grade : tower->GradesStaticData())
        authored.emplace_back(grade.GradeCost(), grade.SellCost());
    tower->CleanUp();
    for (size_t i = 0; i < authored.size(); ++i) {
        EXPECT_EQ(tower->GradesStaticData()[i].GradeCost(), authored[i].first);
        EXPECT_EQ(tower->GradesStaticData()[i].SellCost(), authored[i].second);
    }

    // Starting from zero makes the first grade obey the rule too: it must top 0.3, and as each
    // grade adds more than 0.3 to the one before, the fourth must stand above 1.2.
    float lastHeight = 0;
    for (int grade = 0; grade < 4; ++grade) {
        SCOPED_TRACE(grade);
        const std::string name = std::to_string(grade);
        auto model = Engine::Assets::Load<Engine::Model>("models/towers/trashold_" + name + ".json");
        EXPECT_GE(model->TriangleCount(), 300u);
        EXPECT_LE(model->TriangleCount(), 1200u);
        const Engine::Bounds bounds = model->ModelBounds();
        EXPECT_GT(bounds.max.y, lastHeight + 0.3f);
        // Measures the farther side from the model's origin, not the width. A model from -0.5 to
        // 0.9 is 1.4 wide and still fails, because 0.9 is over 0.85.
        EXPECT_LE(std::max(std::fabs(bounds.min.x), std::fabs(bounds.max.x)), 0.85f);
        EXPECT_LE(std::max(std::fabs(bounds.min.z), std::fabs(bounds.max.z)), 0.85f);
        lastHeight = bounds.max.y;

        // The grade hands out its record as a base type, so the cast shows that it belongs to this
        // family. The assertion after it ends the test before a null record could be used.
        auto record =
            std::dynamic_pointer_cast<TrasholdStaticData>(tower->GradesStaticData()[size_t(grade)].PrefabStaticData());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GradeLevelsList().size(), 3u);
    }

    // Which thrower each grade carries, and from how many fire points.
    struct Row {
        int grade;
        bool volley;
        size_t firePoints;
    };
    // The last grade is left out of the rows because it carries a tower type of its own, looked
    // for after the loop.
    for (Row row : {Row{0, false, 1}, Row{1, false, 1}, Row{2, true, 3}}) {
        SCOPED_TRACE(row.grade);
        auto made = Engine::Template::Load("towers/Trashold_" + std::to_string(row.grade))->Instantiate(rig.world);
        auto* shooter = made->GetComponent<TrasholdShootComponentBase>();
        ASSERT_NE(shooter, nullptr);
        // All three grades answer to the shared base class, so the cast to the derived thrower is
        // what tells a volley grade from a single one.
        EXPECT_EQ(dynamic_cast<TrasholdShootComponent*>(shooter) != nullptr, row.volley);
        EXPECT_EQ(shooter->FirePointCount(), row.firePoints);
    }
    auto lightning = Engine::Template::Load("towers/Trashold_3")->Instantiate(rig.world);
    EXPECT_NE(lightning->GetComponent<LightningTrasholdTower>(), nullptr);
}

TEST(TrasholdFamily, TheVolleyGradeThrowsABagFromEveryChuteAndItsAttackAnimationRearmsIt) {
    FamilyRig rig;
    auto record = rig.Record<BasicTrasholdStaticData>("towers/Trashold_2");
    auto* tower = rig.Tower<TrasholdTowerEntity>("towers/Trashold_2", *record);
    auto* shooter = tower->Shooter();
    auto thrown = [] { return DataExtensions::GetObjectsInScene<HeavyProjectile>().size(); };
    // With a million health the target outlives six seconds of volleys, so the tower never runs
    // out of something to throw at.
    rig.Walker({0, -0.5f, 1.5f}, 1e6f);

    // The lid opens and rearms the tower; the first volley leaves, one bag after another.
    size_t most = 0;
    bool rearmedAfterVolley = false;
    bool sawVolley = false;
    for (int frame = 0; frame < int(6.0f / TestWorld::Frame); ++frame) {
        rig.world.Frames(1);
        // Keeps the highest number of bags seen in one frame. Exactly three means that a whole
        // volley was in the air together and that no second volley overlapped it.
        most = std::max(most, thrown());
        // An infinite countdown means the tower waits to be rearmed. The check on thrown bags
        // keeps a wait before the first throw from counting as a volley.
        if (std::isinf(shooter->FireCountdown()) && most > 0)
            sawVolley = true;
        // A finite countdown after that wait is the rearm. The two conditions exclude each other,
        // so they cannot both hold in one frame and the order of events is kept.
        if (sawVolley && !std::isinf(shooter->FireCountdown()))
            rearmedAfterVolley = true;
    }
    EXPECT_EQ(most, 3u);
    EXPECT_TRUE(sawVolley);
    EXPECT_TRUE(rearmedAfterVolley); // without the animation's rearm it would never throw again
    EXPECT_FLOAT_EQ(shooter->TimeBtwShots(), record->TimeBtwShots());
}

TEST(TrasholdLightning, TakesItsStatsFromItsRecordAndFixesTheJumpDamageAtConstruction) {
    FamilyRig rig;
    auto* tower = rig.Lightning({UpgradableStat(StatName::Damage, 3), UpgradableStat(StatName::CritChance, 4),
                                 UpgradableStat(StatName::Range, 1)});
    auto* shooter = tower->Shooter();
    // The grade boost is a flat addition made before the splash share is taken. With a record
    // damage of 20 and a ratio of 0.4, the first hit is 23 and a jump 9.2.
    const float damage = rig.record->DamageAmount() + 3;
    EXPECT_FLOAT_EQ(shooter->AttackDetails().DamageAmount, damage);
    EXPECT_FLOAT_EQ(shooter->AttackDetails().CritChance, rig.record->CritChance() + 4);
    EXPECT_EQ(shooter->AttackDetails().DamageType, DamageType::Lightning);
    EXPECT_FLOAT_EQ(shooter->AoeAttackDetails().DamageAmount, damage * rig.record->AoeDamageRatio());
    // The crit boost of 4 reaches the first hit alone; a jump has no crit chance at all.
    EXPECT_FLOAT_EQ(shooter->AoeAttackDetails().CritChance, 0);
    EXPECT_EQ(shooter->AoeAttackDetails().DamageType, DamageType::Lightning);
    EXPECT_EQ(shooter->JumpAmount(), rig.record->JumpAmount());
    EXPECT_FLOAT_EQ(tower->Detector()->DetectRange(), rig.record->Range()); // no grade boost on the range

    // The boost is a share added to one, so 0.5 gives 1.5 times the damage. In the example above
    // the first hit goes from 23 to 34.5 while the jump stays at 9.2.
    shooter->ChangeDamageBoost(0.5f, true); // a totem raises the first hit only
    EXPECT_FLOAT_EQ(shooter->AttackDetails().DamageAmount, damage * 1.5f);
    EXPECT_FLOAT_EQ(shooter->AoeAttackDetails().DamageAmount, damage * rig.record->AoeDamageRatio());
}

TEST(TrasholdLightning, TheChainJumpsToTheClosestEnemyNotYetStruckWithinReachOfTheFirstHit) {
    // First hit at A. From A the closest is E, then B, then C; D stands a step from C but beyond the reach of
    // A, and the only others near C are already struck, so the chain ends there whatever jumps it has left.
    struct Row {
        int jumps;
        int struck; // how many of E, B, C the chain reaches
    };
    // The last row has more jumps than targets: three are used, and the other two must neither
    // strike D nor come back to a struck enemy.
    for (Row row : {Row{0, 0}, Row{1, 1}, Row{2, 2}, Row{5, 3}}) {
        SCOPED_TRACE(row.jumps);
        FamilyRig rig;
        auto* tower = rig.Lightning();
        auto* shooter = tower->Shooter();
        // From A the distances are 1.2 to E, 1.5 to B, 2.5 to C and 3.5 to D. A reach of 2.6 just
        // takes in C and leaves D out, although D is only 1.0 from C.
        constexpr float Reach = 2.6f, Ratio = 0.4f, Damage = 30;
        // A slow tower, so that one shot's chain is all there is to see; a stun that always takes.
        shooter->InitComponent(Damage, 0, DamageType::Lightning, 0.1f, row.jumps, Reach, Ratio, 10, 100,
                               Engine::LayerMask(1) << EnemyLayer, rig.sound);
        // Must follow InitComponent, which sets the base damage. The first hit becomes 45 and
        // leaves A at 955, while a jump stays at 30 * 0.4 = 12 and leaves its target at 988.
        shooter->ChangeDamageBoost(0.5f, true);
        EnemyUnit* a = rig.Walker({0, -0.5f, 2.0f});
        EnemyUnit* e = rig.Walker({1.2f, -0.5f, 2.0f});
        EnemyUnit* b = rig.Walker({0, -0.5f, 3.5f});
        EnemyUnit* c = rig.Walker({0, -0.5f, 4.5f});
        EnemyUnit* d = rig.Walker({0, -0.5f, 5.5f});
        rig.world.Run(3.0f);

        EXPECT_FLOAT_EQ(TowerRig::Health(a), 1000 - Damage * 1.5f);
        // A stun ratio of 0 is a stunned unit and 1 an untouched one. The stun chance of 100 makes
        // the first hit certain to stun, so the jumps' failure to do so is no matter of luck.
        EXPECT_EQ(a->GetStunComponent()->StunRatio, 0);
        EnemyUnit* order[] = {e, b, c};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The index follows the order of the chain, so two jumps must leave E and B at 988 and
            // C at 1000. A jump in the wrong order fails here even if the number of struck enemies
            // is right.
            EXPECT_FLOAT_EQ(TowerRig::Health(order[i]), i < row.struck ? 1000 - Damage * Ratio : 1000);
            EXPECT_EQ(order[i]->GetStunComponent()->StunRatio, 1); // jumps never stun
        }
        EXPECT_FLOAT_EQ(TowerRig::Health(d), 1000);
        EXPECT_EQ(FlyingBolts(), 0u);
    }
}

TEST(TrasholdLightning, ShootsEveryOneOverItsAttackSpeedLessATenthAndTheBoltLeavesATenthAfterTheFlash) {
    FamilyRig rig;
    auto* tower = rig.Lightning();
    auto* shooter = tower->Shooter();
    // An attack speed of 2 gives 1 / 2 - 0.1 = 0.4 s between shots. With zero jumps, no chain can
    // add to the bolts counted below.
    shooter->InitComponent(1, 0, DamageType::Lightning, 2, 0, 2.6f, 0.4f, 1, 0, Engine::LayerMask(1) << EnemyLayer,
                           rig.sound);
    Engine::SceneObject* flash = tower->Owner().Find("Body/FirePoint/Flash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->ActiveSelf());
    rig.Walker({0, -0.5f, 1.2f}, 1e6f);

    std::vector<int> shots, launches;
    float lastCountdown = shooter->FireCountdown();
    size_t lastBolts = 0;
    for (int frame = 0; frame < 150; ++frame) {
        rig.world.Frames(1);
        // The countdown otherwise runs down, so a rise from one frame to the next marks the frame
        // of a shot. The flash must already be lit in that same frame.
        if (shooter->FireCountdown() > lastCountdown) {
            shots.push_back(frame);
            EXPECT_TRUE(flash->ActiveSelf());
        }
        // Compared with the frame before, so a bolt that stays in flight for several frames is
        // noted as one launch.
        if (FlyingBolts() > lastBolts)
            launches.push_back(frame);
        lastCountdown = shooter->FireCountdown();
        lastBolts = FlyingBolts();
    }
    ASSERT_GE(shots.size(), 4u);
    ASSERT_GE(launches.size(), 4u);
    EXPECT_GE(shots[0], 2); // the tower first turns to attack, then runs its countdown out
    for (size_t i = 1; i < shots.size(); ++i) {
        const float gap = float(shots[i] - shots[i - 1]) * TestWorld::Frame;
        // The lower bound allows only rounding error, since a shot may not come early. The upper
        // one gives two frames, because a countdown can end only on a whole frame.
        EXPECT_GE(gap, 0.4f - 1e-4f);
        EXPECT_LE(gap, 0.4f + 2 * TestWorld::Frame);
    }
    // Pairs each shot with the launch of the same index. Only the first four are compared, as a
    // shot near the end of the run may not have sent its bolt yet.
    for (size_t i = 0; i < 4; ++i) {
        const float lead = float(launches[i] - shots[i]) * TestWorld::Frame;
        EXPECT_NEAR(lead, LightningShootComponent::FlashLead, 1.5f * TestWorld::Frame);
    }
}

TEST(TrasholdLightning, ABoltWhoseTargetIsGoneGoesBackToThePoolAndStrikesNobody) {
    FamilyRig rig;
    auto* tower = rig.Lightning();
    auto* shooter = tower->Shooter();
    shooter->InitComponent(30, 0, DamageType::Lightning, 0.1f, 3, 2.6f, 0.4f, 1, 0, Engine::LayerMask(1) << EnemyLayer,
                           rig.sound);
    EnemyUnit* target = rig.Walker({0, -0.5f, 2.0f});
    // Stands 0.8 from the target, well within the reach of 2.6, and three jumps are allowed, so a
    // hit on the target would have hurt this one too.
    EnemyUnit* other = rig.Walker({0.8f, -0.5f, 2.0f});
    // Wait for the bolt to leave, then take its target away mid-flight.
    for (int frame = 0; frame < 120 && FlyingBolts() == 0; ++frame)
        rig.world.Frames(1);
    ASSERT_EQ(FlyingBolts(), 1u);
    rig.world.Destroy(&target->Owner());
    rig.world.Run(1.0f);
    EXPECT_EQ(FlyingBolts(), 0u);
    EXPECT_FLOAT_EQ(TowerRig::Health(other), 1000); // no hit, so no jump either
}

TEST(TrasholdLightning, AimsAtTheClosestEnemyAndFallsIdleWhenNoneIsInRange) {
    FamilyRig rig;
    auto* tower = rig.Lightning();
    EXPECT_EQ(tower->CurrentState(), LightningTrasholdTower::State::Idle);
    // The farther enemy is made first, so a detector that simply took the first one it knew would
    // fail the check on the target.
    EnemyUnit* far = rig.Walker({0, -0.5f, rig.record->Range() - 0.3f});
    EnemyUnit* near = rig.Walker({0, -0.5f, 1.0f});
    rig.world.Frames(3);
    EXPECT_EQ(tower->CurrentState(), LightningTrasholdTower::State::Attack);
    EXPECT_EQ(tower->Detector()->CurrentUnitTarget(), near);
    // Both are moved out of range, not just the target, since the other would otherwise be picked
    // next and keep the tower attacking.
    near->Owner().GetTransform().SetPosition({0, -0.5f, rig.record->Range() + 1});
    far->Owner().GetTransform().SetPosition({0, -0.5f, rig.record->Range() + 1});
    rig.world.Frames(3);
    EXPECT_EQ(tower->CurrentState(), LightningTrasholdTower::State::Idle);
    EXPECT_EQ(tower->Detector()->CurrentUnitTarget(), nullptr);
}

TEST(TrasholdLightning, ABoltThatStartsBesideAWalkingUnitStillCatchesIt) {
    // A jump between two units that stand almost on top of each other starts the bolt a hair from its target.
    FamilyRig rig;
    // Made with the plain Enemy, because the test itself moves the unit every frame.
    EnemyUnit* enemy = rig.Enemy({0, -0.5f, 2.0f}, 1000);
    auto original = Engine::Template::Load("towers/TrasholdBolt");
    Engine::SceneObject* made =
        Engine::Pool::Spawn(*original, Engine::Placement{nullptr, glm::vec3(0, -0.5f, 1.98f), glm::quat(1, 0, 0, 0)});
    auto* bolt = made->GetComponent<LightningBolt>();
    int hits = 0;
    // Called by hand with empty details, so no tower takes part and the callback does nothing but
    // count the hits.
    bolt->SeekTarget(
        &enemy->Owner(), [&hits](std::shared_ptr<BoltHitDetails>) { ++hits; }, std::make_shared<BoltHitDetails>());
    for (int frame = 0; frame < int(1.0f / TestWorld::Frame) && hits == 0; ++frame) {
        Engine::Transform& at = enemy->Owner().GetTransform();
        // The unit is moved before the frame runs, so the gap of 0.02 has already grown when the
        // bolt first steps. The bolt has to chase its target and cannot count on starting within
        // touch of it.
        at.SetPosition(at.Position() + glm::vec3(0, 0, 1.5f * TestWorld::Frame)); // a brisk walk away
        rig.world.Frames(1);
    }
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(FlyingBolts(), 0u);
}

TEST(TrasholdFamily, ItsTalentsRaiseTheDamageTheSplashShareAndTheStunOfEveryGrade) {
    FamilyRig rig;
    auto talent = [](float value) {
        SingleValueTalentData data;
        data.TalentValue = value;
        return data;
    };
    // These two grades have different record classes and different shooters, so both ways of
    // building and hitting below are run.
    for (const char* grade : {"towers/Trashold_0", "towers/Trashold_3"}) {
        SCOPED_TRACE(grade);
        auto record = rig.Record<TrasholdStaticData>(grade);
        // Read before the talents are switched on, as these are the plain numbers that everything
        // below is measured against.
        const float damage = record->DamageAmount(), ratio = record->AoeDamageRatio();
        // The talents must be active before the tower is built from the record. With a damage of
        // 20 and a ratio of 0.4, the hit becomes 24 and the splash 24 * 0.55 = 13.2, as the share
        // is added to the ratio and not multiplied.
        record->ActivateTalent(TalentID::DOUBLE_FILTRATION, talent(0.2f));
        record->ActivateTalent(TalentID::COLLECTIVE_RESPONSIBILITY, talent(0.15f));
        record->ActivateTalent(TalentID::STUNNING_SUCCESS, talent(100)); // above any roll

        // Each grade's own shooter, built from the boosted record as the factory builds it.
        const Quillmoor::AttackDetails* direct = nullptr;
        // Both pointers refer to details held by the shooter, so they may be used only while the
        // tower of this round exists.
        const Quillmoor::AttackDetails* splash = nullptr;
        // Hides the difference between the two hit calls, so one loop can check the stun for
        // either shooter.
        std::function<void(EnemyUnit*)> hit;
        if (auto basic = std::dynamic_pointer_cast<BasicTrasholdStaticData>(record)) {
            auto* shooter = rig.Tower<TrasholdTowerEntity>(grade, *basic)->Shooter();
            direct = &shooter->AttackDetails();
            splash = &shooter->AoeAttackDetails();
            hit = [shooter](EnemyUnit* enemy) {
                shooter->OnTargetHit(ProjectileHitDetails{enemy->Damageable(), enemy->GetTransform().Position()});
            };
        } else {
            auto lightning = std::dynamic_pointer_cast<LightningTrasholdStaticData>(record);
            auto* shooter = rig.Tower<LightningTrasholdTower>(grade, *lightning)->Shooter();
            direct = &shooter->AttackDetails();
            splash = &shooter->AoeAttackDetails();
            hit = [shooter](EnemyUnit* enemy) {
                // New details for each hit, so nothing recorded during one chain carries over to
                // the next enemy.
                auto details = std::make_shared<BoltHitDetails>();
                details->JumpAmount = shooter->JumpAmount();
                details->Target = enemy;
                shooter->OnTargetHit(details);
            };
        }
        EXPECT_FLOAT_EQ(direct->DamageAmount, damage * 1.2f);
        EXPECT_FLOAT_EQ(splash->DamageAmount, damage * 1.2f * (ratio + 0.15f));
        for (int i = 0; i < 10; ++i) {
            // Each enemy stands 3 further along than the last, from x = 8 to x = 35, and is new,
            // so a stun found on it is not left over from an earlier round of the loop.
            EnemyUnit* enemy = rig.Walker({8.0f + 3 * float(i), -0.5f, 8.0f});
            hit(enemy);
            EXPECT_EQ(enemy->GetStunComponent()->StunRatio, 0);
        }
        // Takes the talents off the record again, and the damage must return to exactly the value
        // read at the start.
        record->CleanUp();
        EXPECT_FLOAT_EQ(record->DamageAmount(), damage);
    }
}
