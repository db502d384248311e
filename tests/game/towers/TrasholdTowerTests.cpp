// The threshold tower: its lid opens for enemies a little beyond its range, it throws only once its animation
// has rearmed it, it keeps a randomly chosen target, and each hit stuns, splashes and spares the hit unit.
#include "TowerRig.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "infrastructure/data/UpgradableStat.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "towers/projectiles/Projectile.h"
#include "towers/trashold/TrasholdTower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace Quillmoor;

namespace {

struct TrasholdRig : TowerRig {
    std::shared_ptr<BasicTrasholdStaticData> record;
    TrasholdRig() {
        Bind();
        record = Record<BasicTrasholdStaticData>("towers/Trashold_0");
    }
    TrasholdTowerEntity* Build(std::vector<UpgradableStat> boosts = {}) {
        return Tower<TrasholdTowerEntity>("towers/Trashold_0", *record, std::move(boosts));
    }
    /// An enemy set up as the unit factory does, so that it answers as damageable.
    EnemyUnit* Unit(glm::vec3 position, float health = 1000, int layer = EnemyLayer) {
        EnemyUnit* enemy = Enemy(position, health, layer);
        enemy->Owner().AddComponent<Engine::NavAgent>();
        enemy->Init();
        return enemy;
    }
    /// A point on the ground this far from the tower.
    static glm::vec3 At(float distance) { return {0, -1, distance}; }
};

bool LidUp(TrasholdTowerEntity* tower) {
    auto* animator = tower->Owner().GetComponent<Engine::Animator>();
    return !animator->GetBool("Idle");
}

} // namespace

TEST(Trashold, TakesItsStatsFromItsRecordAndFixesTheSplashAtConstruction) {
    TrasholdRig rig;
    TrasholdTowerEntity* tower =
        rig.Build({UpgradableStat(StatName::Damage, 2), UpgradableStat(StatName::StunChance, 5),
                   UpgradableStat(StatName::Range, 1)});
    auto* shooter = tower->Shooter();
    const float damage = rig.record->DamageAmount() + 2;
    EXPECT_FLOAT_EQ(shooter->AttackDetails().DamageAmount, damage);
    EXPECT_FLOAT_EQ(shooter->AoeAttackDetails().DamageAmount, damage * rig.record->AoeDamageRatio());
    EXPECT_FLOAT_EQ(shooter->AoeAttackDetails().CritChance, 0);
    // The range has no grade boost.
    EXPECT_FLOAT_EQ(tower->Detector()->DetectRange(), rig.record->Range());
    EXPECT_FLOAT_EQ(tower->Detector()->TrashOpenRange(), rig.record->Range() + 2.35f);

    shooter->ChangeDamageBoost(0.5f, true); // a totem
    EXPECT_FLOAT_EQ(shooter->AttackDetails().DamageAmount, damage * 1.5f);
    EXPECT_FLOAT_EQ(shooter->AoeAttackDetails().DamageAmount, damage * rig.record->AoeDamageRatio());
}

TEST(Trashold, OpensForANearbyEnemyWithoutThrowingAndClosesWhenItIsGone) {
    TrasholdRig rig;
    TrasholdTowerEntity* tower = rig.Build();
    EXPECT_EQ(tower->CurrentState(), TrasholdTowerEntity::State::Closed);
    rig.world.Run(1.0f);
    EXPECT_FALSE(LidUp(tower));

    EnemyUnit* enemy = rig.Enemy(TrasholdRig::At(rig.record->Range() + 2), 1000);
    rig.world.Run(2.0f);
    EXPECT_EQ(tower->CurrentState(), TrasholdTowerEntity::State::Opened);
    EXPECT_TRUE(LidUp(tower));
    EXPECT_EQ(tower->Detector()->CurrentUnitTarget(), nullptr);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000);

    enemy->Owner().GetTransform().SetPosition(TrasholdRig::At(rig.record->Range() + 2.5f));
    rig.world.Frames(2);
    EXPECT_EQ(tower->CurrentState(), TrasholdTowerEntity::State::Closed);
    EXPECT_FALSE(LidUp(tower));
}

TEST(Trashold, ThrowsNothingUntilItIsRearmed) {
    TrasholdRig rig;
    TrasholdTowerEntity* tower = rig.Build();
    auto* shooter = tower->Shooter();
    EXPECT_TRUE(std::isinf(shooter->FireCountdown()));

    // Stop the animation: without its rearm the tower never throws.
    tower->Owner().GetComponent<Engine::Animator>()->SetEnabled(false);
    EnemyUnit* enemy = rig.Enemy(TrasholdRig::At(1.5f), 1000);
    rig.world.Run(2.0f);
    EXPECT_EQ(tower->CurrentState(), TrasholdTowerEntity::State::Attack);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000);

    // The rearm: one attack's time less the attack animation (one fire point, so no volley spacing).
    shooter->ResetCountdown();
    EXPECT_FLOAT_EQ(shooter->FireCountdown(), 1 / rig.record->AttackSpeed() - 0.4f);
}

TEST(Trashold, TheOpeningRearmsItAndEveryThrowRearmsItAgain) {
    TrasholdRig rig;
    TrasholdTowerEntity* tower = rig.Build();
    auto* shooter = tower->Shooter();
    const float damage = shooter->AttackDetails().DamageAmount;
    const float interval = 1 / rig.record->AttackSpeed() - 0.4f; // 1.27 s at the record's attack speed
    EnemyUnit* enemy = rig.Enemy(TrasholdRig::At(1.5f), 1000);
    rig.world.Run(0.5f); // the lid is up and has rearmed the tower
    EXPECT_FALSE(std::isinf(shooter->FireCountdown()));
    EXPECT_NEAR(shooter->FireCountdown(), interval - 0.15f, 0.05f);
    rig.world.Run(1.0f);
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000); // the first throw waits for that rearm
    rig.world.Run(1.2f);                            // thrown at 1.6 s, landed
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000 - damage);
    rig.world.Run(1.3f); // the second, one rearm later
    EXPECT_FLOAT_EQ(TowerRig::Health(enemy), 1000 - 2 * damage);
}

TEST(Trashold, KeepsItsRandomTargetUntilItLeavesTheRange) {
    std::set<int> chosen;
    for (int seed = 1; seed <= 12; ++seed) {
        TrasholdRig rig;
        Engine::Random::Game().Seed(uint32_t(seed));
        TrasholdTowerEntity* tower = rig.Build();
        tower->Owner().GetComponent<Engine::Animator>()->SetEnabled(false);
        EnemyUnit* a = rig.Enemy(TrasholdRig::At(1.0f), 1000);
        EnemyUnit* b = rig.Enemy({0, -1, -1.2f}, 1000);
        rig.world.Frames(2);
        BasicUnit* first = tower->Detector()->CurrentUnitTarget();
        ASSERT_TRUE(first == a || first == b);
        chosen.insert(first == a ? 0 : 1);
        // The other walks closer; the target stays until it walks out.
        (first == a ? b : a)->Owner().GetTransform().SetPosition(TrasholdRig::At(0.2f));
        rig.world.Frames(5);
        EXPECT_EQ(tower->Detector()->CurrentUnitTarget(), first);
        first->Owner().GetTransform().SetPosition(TrasholdRig::At(rig.record->Range() + 0.5f));
        rig.world.Frames(2);
        EXPECT_EQ(tower->Detector()->CurrentUnitTarget(), first == a ? b : a);
    }
    EXPECT_EQ(chosen.size(), 2u);
}

TEST(Trashold, AHitDamagesItsTargetAndSplashesTheOthersAroundTheImpact) {
    TrasholdRig rig;
    TrasholdTowerEntity* tower = rig.Build();
    auto* shooter = tower->Shooter();
    shooter->ChangeDamageBoost(1, true); // a totem doubles the direct hit only
    const float direct = shooter->AttackDetails().DamageAmount;
    const float splash = shooter->AoeAttackDetails().DamageAmount;
    const float radius = rig.record->AoeDamageRange();
    EnemyUnit* target = rig.Unit({5, -1, 5}, 1000);
    EnemyUnit* near = rig.Unit({5, -1, 5 + radius - 0.1f}, 1000);
    EnemyUnit* far = rig.Unit({5, -1, 5 + radius + 0.1f}, 1000);
    EnemyUnit* defender = rig.Unit({5, -1, 4.5f}, 1000, DefenderLayer); // the splash ignores layers

    IDamageable* damageable = target->Damageable();
    ASSERT_NE(damageable, nullptr);
    shooter->OnTargetHit(ProjectileHitDetails{damageable, {5, -1, 5}});
    EXPECT_FLOAT_EQ(TowerRig::Health(target), 1000 - direct);
    EXPECT_FLOAT_EQ(TowerRig::Health(near), 1000 - splash);
    EXPECT_FLOAT_EQ(TowerRig::Health(far), 1000);
    EXPECT_FLOAT_EQ(TowerRig::Health(defender), 1000 - splash);

    // The target died in flight: nobody is spared.
    shooter->OnTargetHit(ProjectileHitDetails{nullptr, {5, -1, 5}});
    EXPECT_FLOAT_EQ(TowerRig::Health(target), 1000 - direct - splash);
    EXPECT_FLOAT_EQ(TowerRig::Health(near), 1000 - 2 * splash);
}

TEST(Trashold, ASplashThatKillsDoesNotSkipTheNextUnit) {
    TrasholdRig rig;
    TrasholdTowerEntity* tower = rig.Build();
    auto* shooter = tower->Shooter();
    const float splash = shooter->AoeAttackDetails().DamageAmount;
    rig.Unit({5, -1, 5}, splash / 2);
    EnemyUnit* next = rig.Unit({5, -1, 5.2f}, 1000);
    shooter->OnTargetHit(ProjectileHitDetails{nullptr, {5, -1, 5}});
    EXPECT_FLOAT_EQ(TowerRig::Health(next), 1000 - splash);
}

TEST(Trashold, AVolleyThrowsFromEveryFirePointAndWaitsForTheAnimationToRearm) {
    TrasholdRig rig;
    auto original = Engine::Template::Parse(R"({ "tag": "Tower",
        "components": {
            "TrasholdTowerEntity": {}, "TrashholdDetectComponent": {}, "TrashholdAnimator": {},
            "TrasholdShootComponent": { "_projectilePrefab": "towers/TrasholdShot", "_animationTime": 0.5,
                "_firePoints": ["P0", "P1", "P2"] } },
        "children": [ { "name": "P0" }, { "name": "P1" }, { "name": "P2" } ] })",
                                            "towers/TrasholdVolleyTest");
    Engine::SceneObject* object =
        original->Instantiate(rig.world, Engine::Placement{nullptr, glm::vec3(0, -1, 0), glm::quat(1, 0, 0, 0)},
                              [&rig](Engine::SceneObject& root) { rig.container.Inject(root); });
    auto* tower = object->GetComponent<TrasholdTowerEntity>();
    tower->Init();
    tower->Construct(*rig.record, {}, rig.sound, false);
    tower->TowerReady();
    auto* shooter = tower->Shooter();
    shooter->InitComponent(10, 0, DamageType::Physical, 0.5f, 0.25f, 1.5f, 0.35f, 1, 0, 1024, rig.sound);
    shooter->ResetCountdown();
    EXPECT_FLOAT_EQ(shooter->FireCountdown(), 1); // 2 s, less two shot spacings, less the animation
    auto thrown = [] { return DataExtensions::GetObjectsInScene<HeavyProjectile>().size(); };

    shooter->ResetCountdown();
    EnemyUnit* enemy = rig.Enemy(TrasholdRig::At(1.5f), 1000);
    rig.world.Run(1.2f);
    EXPECT_EQ(thrown(), 1u);
    rig.world.Run(0.5f);
    EXPECT_EQ(thrown(), 3u);
    EXPECT_TRUE(std::isinf(shooter->FireCountdown())); // nothing more until the animation rearms it

    // A target that dies mid-volley ends it.
    rig.world.Run(2.0f);
    shooter->ResetCountdown();
    const float health = TowerRig::Health(enemy);
    rig.world.Run(1.1f); // the first of three is on its way
    ASSERT_EQ(thrown(), 1u);
    rig.world.Destroy(&enemy->Owner());
    rig.world.Run(0.6f);
    EXPECT_LE(thrown(), 1u); // at most the first, still falling; the other two were never thrown
    EXPECT_LT(health, 1000);
}
