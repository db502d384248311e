// Towers on the field: their life on the update hub, tinting under a virus, target choice, totem boosts, bursts
// and their countdown, the FIRE_EYE talent and the turret's turn, on the game's own spam-control grades.
#include "TowerRig.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "infrastructure/data/UpgradableStat.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "towers/components/ColorChangeComponent.h"
#include "towers/components/DetectComponent.h"
#include "towers/components/ProjectileShooters.h"
#include "towers/projectiles/Projectile.h"
#include "towers/spam/SpamControlTower.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {

struct SpamRig : TowerRig {
    std::shared_ptr<SpamControlStaticData> record;
    explicit SpamRig(int grade = 0, ITalentService* talentService = nullptr) {
        // The replacement must be in place before Bind, which dereferences the pointer at that
        // moment; set later, it would not reach the towers. The service is not owned and has to
        // outlive the rig.
        if (talentService)
            talents = talentService;
        Bind();
        record = Record<SpamControlStaticData>("towers/SpamControl_" + std::to_string(grade));
        grade_ = grade;
    }
    // The template and the record are of the same grade. The record goes in by reference and the
    // rig keeps it alive as long as its towers.
    SpamControlTower* Build(std::vector<UpgradableStat> boosts = {}) {
        return Tower<SpamControlTower>("towers/SpamControl_" + std::to_string(grade_), *record, std::move(boosts));
    }
    int grade_ = 0;
};

size_t ProjectilesInFlight(Engine::World&) {
    return DataExtensions::GetObjectsInScene<BasicProjectile>().size();
}

// Differs from the plain enemy in this answer alone, so a different outcome can be put down to
// being a boss.
struct TestBoss : EnemyUnit {
    bool IsBoss() const override { return true; }
};

} // namespace

TEST(TowerEntity, TicksOnceWhileReadyAndStopsWhenSoldOrSwitchedOff) {
    SpamRig rig;
    SpamControlTower* tower = rig.Build();
    ASSERT_EQ(TowerCollector::AliveTowers().size(), 1u);
    EXPECT_TRUE(tower->Ticking());
    // Includes the tower's own tick, so the same number later means one subscription and one less
    // means none.
    const size_t handlers = rig.hub->UpdateEvent.Count();

    // A virus switches it off, tints it within the tint's time, and a reactivation (twice) restores it once.
    tower->ChangeActiveStateFromVirus(false);
    EXPECT_FALSE(tower->Ticking());
    EXPECT_FALSE(tower->Enabled());
    // Just longer than the tint takes. The red channel should then be 0x5A / 255, about 0.35, down
    // from the 1.0 it returns to afterwards.
    rig.world.Run(0.26f);
    auto* renderer = tower->Owner().GetComponentInChildren<Engine::MeshRenderer>();
    EXPECT_NEAR(renderer->Color().r, 0x5A / 255.0f, 0.01f);
    tower->ChangeActiveStateFromVirus(true);
    // The repeated call must not subscribe the tick a second time, or the tower would update twice
    // a frame and the count would exceed the first one.
    tower->ChangeActiveStateFromVirus(true);
    EXPECT_EQ(rig.hub->UpdateEvent.Count(), handlers);
    rig.world.Run(0.26f);
    EXPECT_NEAR(renderer->Color().r, 1.0f, 0.01f);

    // Sold: gone from the list and the hub, and a late reactivation does not bring its tick back.
    Engine::Ref<SpamControlTower> ref = tower;
    tower->OnTowerSell();
    // Being sold is final: without that rule a virus ending after the sale would put a dying tower
    // back on the hub.
    tower->ChangeActiveStateFromVirus(true);
    EXPECT_TRUE(TowerCollector::AliveTowers().empty());
    EXPECT_EQ(rig.hub->UpdateEvent.Count(), handlers - 1);
    // The sale takes the tower off the list and the hub at once, while the object itself is
    // destroyed by the next frame.
    rig.world.Frames(1);
    EXPECT_FALSE(ref);
}

TEST(Detection, AimsAtTheClosestDetectableUnitAndLetsItGoAtTheEdge) {
    SpamRig rig;
    SpamControlTower* tower = rig.Build();
    DetectComponent* detector = tower->Detector();
    const float range = detector->DetectRange();
    // Two of the enemies stand at distance 1, so a shorter range would make the checks below
    // meaningless.
    ASSERT_GT(range, 1.0f);

    // Defenders are listed too; only the mask leaves them out. Of two enemies equally near the first listed wins.
    rig.Enemy({0, -1, 0.5f}, 100, DefenderLayer);
    // Listed before its twin at the same distance on the other side, which is what decides between
    // them. The defender at 0.5 is nearer than both but is on a layer outside the mask.
    EnemyUnit* first = rig.Enemy({1, -1, 0});
    rig.Enemy({-1, -1, 0});
    EnemyUnit* far = rig.Enemy({0, -1, range - 0.1f});
    rig.world.Frames(1);
    EXPECT_EQ(detector->CurrentUnitTarget(), first);

    // Walking out of range drops it; the next tick takes the nearest of the rest.
    first->Owner().GetTransform().SetPosition({range + 0.5f, -1, 0});
    rig.world.Frames(1);
    // Dropping a target and finding a new one take separate ticks, so for one frame the tower has
    // none.
    EXPECT_EQ(detector->CurrentUnitTarget(), nullptr);
    rig.world.Frames(1);
    // What remains is the twin at distance 1 and the far enemy near the edge; ruling out the far
    // one shows that the search goes by distance and not by list order alone.
    EXPECT_NE(detector->CurrentUnitTarget(), first);
    EXPECT_NE(detector->CurrentUnitTarget(), far);

    // A destroyed target reads as none.
    auto* current = detector->CurrentUnitTarget();
    rig.world.Destroy(&current->Owner());
    rig.world.Frames(1);
    // The old pointer is compared as an address and not followed, since its unit has been
    // destroyed.
    EXPECT_NE(detector->CurrentUnitTarget(), current);
}

TEST(Detection, TheGatesOnlyAskWhetherAnEnemyIsNear) {
    SpamRig rig;
    auto* gates = rig.world.Make<GatesDetectComponent>("Gates");
    // The mask has one bit per layer, so layer 10 is passed as 1 shifted left by 10.
    gates->Construct(1.5f, 1u << EnemyLayer);
    EXPECT_FALSE(gates->HasEnemiesInRange());
    rig.Enemy({0, 0, 2}, 100, DefenderLayer);
    EXPECT_FALSE(gates->HasEnemiesInRange());
    rig.Enemy({0, 0, 1.5f});
    EXPECT_TRUE(gates->HasEnemiesInRange()); // the border counts
}

TEST(Detection, TotemBoostsComeOffAsTheyWentOn) {
    SpamRig rig;
    SpamControlTower* tower = rig.Build();
    DetectComponent* detector = tower->Detector();
    BurstShootComponent* shooter = tower->Shooter();
    const float range = detector->DetectRange(), damage = shooter->AttackDetails().DamageAmount,
                speed = shooter->AttackSpeed(), crit = shooter->AttackDetails().CritChance;

    // Range, damage and attack speed are boosted by a share of their value. With a range of 3, a
    // boost of 0.2 gives 3.6, and GetRangeBoost returns the difference, 0.6, not the factor.
    detector->ChangeStatBoost(0.2f, true);
    shooter->ChangeDamageBoost(0.2f, true);
    shooter->ChangeStatBoost(0.2f, true);
    shooter->ChangeCritBoost(0.2f, true);
    EXPECT_FLOAT_EQ(detector->DetectRange(), range * 1.2f);
    EXPECT_FLOAT_EQ(detector->GetRangeBoost(), range * 0.2f);
    EXPECT_FLOAT_EQ(shooter->AttackDetails().CritChance, crit + 0.2f); // points, not a share
    // A boost is removed by passing the same amount with false; a different amount would leave a
    // remainder on the tower.
    detector->ChangeStatBoost(0.2f, false);
    shooter->ChangeDamageBoost(0.2f, false);
    shooter->ChangeStatBoost(0.2f, false);
    shooter->ChangeCritBoost(0.2f, false);
    EXPECT_FLOAT_EQ(detector->DetectRange(), range);
    EXPECT_FLOAT_EQ(shooter->AttackDetails().DamageAmount, damage);
    EXPECT_FLOAT_EQ(shooter->AttackSpeed(), speed);
    // Adding 0.2 and taking it away again can leave a rounding error, which is large relative to a
    // small chance, so this check uses an absolute tolerance.
    EXPECT_NEAR(shooter->AttackDetails().CritChance, crit, 1e-5f);
}

TEST(SpamControl, TakesItsStatsFromItsRecordAndTheBoughtIncrements) {
    // Stats without a bought increment keep the record's value, which the attack speed check below
    // covers.
    SpamRig rig;
    SpamControlTower* tower = rig.Build({UpgradableStat(StatName::Damage, 1.5f), UpgradableStat(StatName::Range, 0.25f),
                                         UpgradableStat(StatName::CritChance, 2)});
    EXPECT_FLOAT_EQ(tower->Shooter()->AttackDetails().DamageAmount, rig.record->DamageAmount() + 1.5f);
    EXPECT_FLOAT_EQ(tower->Shooter()->AttackDetails().CritChance, rig.record->CritChance() + 2);
    EXPECT_FLOAT_EQ(tower->Detector()->DetectRange(), rig.record->Range() + 0.25f);
    EXPECT_FLOAT_EQ(tower->Shooter()->AttackSpeed(), rig.record->AttackSpeed());
}

TEST(SpamControl, FiresABurstPerBarrelThenCountsDownByItsAttackSpeed) {
    struct Row {
        // The burst length asked for and the number of shots that may come of it.
        int grade, recordBurst, shots;
        float countdown; // after a full burst at attack speed 1 and 0.25 s between shots
    };
    // Grades 0, 1 and 2 have one, two and three barrels, and the burst is held between 0 and that
    // number: 5 on grade 2 becomes 3, and -1 becomes 0. Both grade 2 rows expect the same
    // countdown, so it does not depend on the shots fired.
    for (Row row : {Row{0, 1, 1, 1.0f}, Row{1, 2, 2, 1.0f}, Row{2, 5, 3, 0.5f}, Row{2, -1, 0, 0.5f}}) {
        // Gives each row its own number in a failure message: grade 2 with a burst of 5 shows as
        // 25, and with -1 as 19.
        SCOPED_TRACE(row.grade * 10 + row.recordBurst);
        SpamRig rig(row.grade);
        SpamControlTower* tower = rig.Build();
        BurstShootComponent* shooter = tower->Shooter();
        // Replaces what Build took from the record with round values, so the expected times can be
        // worked out by hand.
        shooter->InitComponent(1, 0, DamageType::Physical, 1, 0.25f, row.recordBurst, rig.sound);
        EXPECT_EQ(shooter->BurstShotCount(), row.shots);
        int shots = 0;
        shooter->OnShot.Add([&shots](int) { ++shots; });
        rig.Enemy({0, -0.5f, 1.5f}, 1000);

        rig.world.Frames(2); // the countdown starts at 0 and runs below it on the first frame with a target
        // Three shots take 3 * 0.25 + 0.1 = 0.85 s. With no shots there is nothing to wait for.
        rig.world.Run(row.shots > 0 ? 0.25f * float(row.shots) + 0.1f : 0.0f); // its shots, then its last wait
        EXPECT_EQ(shots, row.shots);
        EXPECT_NEAR(shooter->FireCountdown(), row.countdown, 0.12f); // less the frames since it ended
    }
}

TEST(SpamControl, CountdownFreezesWithoutATargetAndABurstEndsWithItsTarget) {
    // Grade 2 fires three shots in a burst, so there is something left to cut short after the
    // first.
    SpamRig rig(2);
    SpamControlTower* tower = rig.Build();
    BurstShootComponent* shooter = tower->Shooter();
    int shots = 0;
    shooter->OnShot.Add([&shots](int) { ++shots; });
    EnemyUnit* enemy = rig.Enemy({0, -0.5f, 1.5f}, 1000);
    rig.world.Frames(2);
    EXPECT_EQ(shots, 1);
    // The target disappears between the first and second shot; the rest of the burst must not be
    // fired at nothing.
    rig.world.Destroy(&enemy->Owner());
    rig.world.Run(1.0f);
    EXPECT_EQ(shots, 1);
    // Read after a second without a target. A countdown that kept running would be lower after
    // another second, or below 0.
    const float frozen = shooter->FireCountdown();
    EXPECT_GT(frozen, 0);
    rig.world.Run(1.0f);
    EXPECT_FLOAT_EQ(shooter->FireCountdown(), frozen);
}

TEST(SpamControl, ProjectilesDealTheTowersDamageEvenAfterItIsSold) {
    SpamRig rig;
    SpamControlTower* tower = rig.Build();
    const float damage = tower->Shooter()->AttackDetails().DamageAmount;
    // Far enough away that the shot is still in the air after two frames, when the tower is sold.
    EnemyUnit* enemy = rig.Enemy({0, -0.5f, 2.4f}, 1000);
    rig.world.Frames(2);
    ASSERT_EQ(ProjectilesInFlight(rig.world), 1u);
    tower->OnTowerSell();
    rig.world.Run(0.5f);
    EXPECT_EQ(ProjectilesInFlight(rig.world), 0u);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000 - damage);
    // The damage reported to the achievements adds up over hits, so equality means one report,
    // made although the tower had already been sold.
    EXPECT_FLOAT_EQ(rig.achievements.deathRay, damage);
}

TEST(SpamControl, FireEyeSparesBossesAndCountsEveryOtherTrigger) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        // Declared before the rig so that it is destroyed after it: the rig's container refers to
        // this object.
        TowerRigFireEye talent;
        SpamRig rig(0, &talent);
        SpamControlTower* tower = rig.Build();
        EnemyUnit* enemy = boss ? rig.Enemy<TestBoss>({0, -0.5f, 1.0f}, 1000) : rig.Enemy({0, -0.5f, 1.0f}, 1000);
        rig.world.Run(0.5f);
        const float hit = tower->Shooter()->AttackDetails().DamageAmount;
        // Looking up a missing key inserts 0, so a boss that triggered nothing reads as 0 rather
        // than failing.
        EXPECT_EQ(rig.achievements.increased[AchievementID::PLAYING_FIRE], boss ? 0 : 1);
        // Boss or not, the enemy has lost one plain hit by now; the talent has not changed its
        // health within this half second.
        EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000 - hit);
    }
}

TEST(SpamControl, HeadTurnsToTheTargetWithoutRollAndSpinsWhenIdle) {
    SpamRig rig;
    SpamControlTower* tower = rig.Build();
    Engine::SceneObject* head = tower->Owner().Find("Body/Head");
    ASSERT_NE(head, nullptr);
    rig.world.Run(1.0f);
    const float idleYaw = head->GetTransform().EulerAngles().y;
    EXPECT_GT(idleYaw, 90.0f);         // half a turn a second
    // The huge health keeps the target alive under fire while the head turns towards it.
    rig.Enemy({2.2f, -0.5f, 0}, 1e6f); // to the right: yaw 90
    rig.world.Run(1.0f);
    const glm::vec3 euler = head->GetTransform().EulerAngles();
    EXPECT_NEAR(euler.y, 90, 3);
    EXPECT_NEAR(std::fmod(euler.z + 360, 360), 0, 0.5f);
}

TEST(SpamControl, EachGradeStandsTallerWithOneBarrelMoreInTheLooksBudget) {
    TowerRig rig;
    // The authored prices are the ones the game derives from grade 0.
    auto tower = rig.Record<TowerStaticData>("towers/SpamControl");
    // Copied out before CleanUp is called on the record, so the prices it holds afterwards can be
    // compared with the authored ones.
    std::vector<std::pair<int, int>> authored;
    for (const auto& grade : tower->GradesStaticData())
        authored.emplace_back(grade.GradeCost(), grade.SellCost());
    tower->CleanUp();
    for (size_t i = 0; i < authored.size(); ++i) {
        EXPECT_EQ(tower->GradesStaticData()[i].GradeCost(), authored[i].first);
        EXPECT_EQ(tower->GradesStaticData()[i].SellCost(), authored[i].second);
    }

    float lastHeight = 0;
    for (int grade = 0; grade < 3; ++grade) {
        SCOPED_TRACE(grade);
        auto model =
            Engine::Assets::Load<Engine::Model>("models/towers/spam_control_" + std::to_string(grade) + ".json");
        EXPECT_GE(model->TriangleCount(), 300u);
        EXPECT_LE(model->TriangleCount(), 1200u);
        const float height = model->ModelBounds().max.y;
        // Starting from 0, the first model must be taller than 0.3, and each later grade must top
        // the one before by more than 0.3.
        EXPECT_GT(height, lastHeight + 0.3f);
        lastHeight = height;

        auto record = rig.Record<SpamControlStaticData>("towers/SpamControl_" + std::to_string(grade));
        EXPECT_EQ(record->BurstShotCount(), grade + 1);
        EXPECT_EQ(record->GradeLevelsList().size(), 3u);
        // Instantiated bare, without injection or Init, because the barrels are counted from the
        // template alone.
        auto made = Engine::Template::Load(record->PrefabReference().Key())->Instantiate(rig.world);
        EXPECT_EQ(made->GetComponent<BurstShootComponent>()->FirePointCount(), size_t(grade + 1));
    }
}

TEST(SpamControl, AShotKicksTheGunBackAndFlashesItsMuzzleForAMoment) {
    SpamRig rig(0);
    SpamControlTower* tower = rig.Build();
    Engine::SceneObject* gun = tower->Owner().Find("Body/Head/Gun");
    Engine::SceneObject* flash = tower->Owner().Find("Body/Head/Gun/FirePoint 0/Flash");
    ASSERT_TRUE(gun && flash);
    rig.world.Frames(1);
    // The resting position is copied before an enemy exists, so no shot can have moved the gun
    // yet.
    const glm::vec3 rest = gun->GetTransform().LocalPosition();
    EXPECT_FALSE(flash->ActiveSelf());
    rig.Enemy({0, -0.5f, 2}, 1000);
    rig.world.Frames(4);
    EXPECT_TRUE(flash->ActiveSelf());
    // Measured in local space, so the head turning to its target does not count as recoil.
    EXPECT_LT(gun->GetTransform().LocalPosition().z, rest.z - 0.03f);
    // Long enough for both effects to finish: the flash is off again and the gun is back at rest.
    rig.world.Run(0.24f);
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_NEAR(gun->GetTransform().LocalPosition().z, rest.z, 1e-3f);
}
