// The stacking tongue: consecutive hits on one enemy grow, another enemy starts again, totem boosts stay.

#include "TowerRig.h"

#include "engine/navigation/NavAgent.h"
#include "infrastructure/services/IUnitFactory.h"
#include "towers/chameleon/ChameleonHeadshotComponent.h"
#include "towers/chameleon/ChameleonMetamorphoseComponent.h"
#include "towers/chameleon/ChameleonStackDamageComponent.h"
#include "towers/chameleon/ChameleonTower.h"
#include "units/effects/StunComponent.h"

#include <gtest/gtest.h>

namespace Quillmoor {
namespace {

// Drives the tongue by hand: the tower is switched off, so the health an enemy loses comes from
// Hit alone, and the second enemy is there to change targets to. The tower is built from a
// reference to the record, so the rig holds the record for as long as it lives.
struct StackRig : TowerRig {
    std::shared_ptr<ChameleonBaseStaticData> record;
    ChameleonStackDamageComponent* tongue = nullptr;
    EnemyUnit* first = nullptr;
    EnemyUnit* second = nullptr;

    // The order matters: Bind comes before the tower is made, the tongue is taken from the
    // finished tower, and the tower is switched off before an enemy stands in the world.
    StackRig() {
        Bind();
        record = Record<ChameleonBaseStaticData>("towers/Chameleon_2");
        auto* tower = Tower<ChameleonTower>("towers/Chameleon_2", *record);
        tongue = dynamic_cast<ChameleonStackDamageComponent*>(tower->Tongue());
        tongue->InitComponent(10, 0, DamageType::Physical, 1, 0, 0.1f, sound); // no crits
        tower->ChangeActiveStateFromVirus(false);                              // the hits below are the test's own
        first = Enemy({0, 5, 0}, 1000);
        second = Enemy({0, 9, 0}, 1000);
    }
    /// One hit on an enemy, as the tongue's flight ends it; returns the damage it took.
    float Hit(EnemyUnit* enemy) {
        // A null enemy stands for a target lost in flight. It has no health to read, so the damage
        // reported for it is 0.
        const float before = enemy ? Health(enemy) : 0;
        // DealDamage takes no argument and works on the target that UpdateAttack has just named,
        // so the two calls must stay in this order.
        tongue->UpdateAttack(enemy);
        tongue->DealDamage();
        return enemy ? before - Health(enemy) : 0;
    }
};

TEST(ChameleonStack, HitsOnOneEnemyGrowFourTimesAndAnotherEnemyStartsAgain) {
    StackRig rig;
    // Growth compounds by a tenth: 10 * 1.1 = 11, 11 * 1.1 = 12.1, and so on up to 14.641 at the
    // fifth hit. The sixth repeats that value, which shows the limit.
    for (float expected : {10.0f, 11.0f, 12.1f, 13.31f, 14.641f, 14.641f})
        EXPECT_NEAR(rig.Hit(rig.first), expected, 1e-3f);
    // Six hits were made, yet the counter has stopped at the limit as well, not just the damage.
    EXPECT_EQ(rig.tongue->CurrentStackValue(), ChameleonStackDamageComponent::DAMAGE_STACK_LIMIT);
    EXPECT_NEAR(rig.Hit(rig.second), 10, 1e-3f);
    EXPECT_NEAR(rig.Hit(rig.second), 11, 1e-3f);
    // The stacks built on the first enemy earlier are not remembered once another has been hit.
    EXPECT_NEAR(rig.Hit(rig.first), 10, 1e-3f);
}

TEST(ChameleonStack, ATotemBoostOutlastsAResetAndComesOffWhole) {
    StackRig rig;
    rig.Hit(rig.first);
    rig.Hit(rig.first);                          // one stack: 11
    // Given while the damage stands at 11, so the base of the share shows: half of 10 makes 15
    // after the reset, where half of 11 would make 15.5.
    rig.tongue->ChangeDamageBoost(0.5f, true);   // +5 of the grade's 10
    EXPECT_NEAR(rig.Hit(rig.second), 15, 1e-3f); // the reset keeps the boost
    // Growth works on the boosted damage: 15 * 1.1 is 16.5, while growing only the bare 10 would
    // give 16.
    EXPECT_NEAR(rig.Hit(rig.second), 16.5f, 1e-3f);
    rig.tongue->ChangeDamageBoost(0.5f, false);
    EXPECT_NEAR(rig.Hit(rig.first), 10, 1e-3f); // back to the grade's damage, not below it
}

// A null target means two things here. While the stack's enemy lives, it counts as a change of
// target and clears the stack; once that enemy is destroyed, it counts as one more hit on the same
// target.
TEST(ChameleonStack, ALostTargetResetsWhileTheStacksEnemyLivesAndStacksWhenItIsGone) {
    StackRig rig;
    rig.Hit(rig.first);
    rig.Hit(rig.first); // 11 now
    EXPECT_FLOAT_EQ(rig.Hit(nullptr), 0);
    EXPECT_EQ(rig.tongue->CurrentStackValue(), 0);
    // Makes the first enemy the stack's enemy again, since the null hit has taken its place.
    rig.Hit(rig.first);
    rig.world.Destroy(&rig.first->Owner());
    rig.world.Frames(1);
    rig.Hit(nullptr);
    EXPECT_EQ(rig.tongue->CurrentStackValue(), 1);
}

// Differs from an ordinary enemy in this one answer, so a changed outcome can only come from the
// boss check.
struct BossEnemy : EnemyUnit {
    bool IsBoss() const override { return true; }
};

TEST(ChameleonHeadshot, SwallowsANonBossWheneverTheChanceCoversTheRollAndNeverABoss) {
    struct Row {
        int chance;
        bool boss, eaten;
    };
    // The rows are no chance, a near-certain chance, and the same chance against a boss, which has
    // to survive it.
    for (Row row : {Row{0, false, false}, Row{99, false, true}, Row{99, true, false}}) {
        SCOPED_TRACE(row.chance * 10 + row.boss);
        TowerRig rig;
        rig.Bind();
        auto record = rig.Record<ChameleonBaseStaticData>("towers/Chameleon_3");
        auto* tower = rig.Tower<ChameleonTower>("towers/Chameleon_3", *record);
        tower->ChangeActiveStateFromVirus(false);
        auto* tongue = dynamic_cast<ChameleonHeadshotComponent*>(tower->Tongue());
        ASSERT_NE(tongue, nullptr);
        tongue->InitComponent(10, 0, DamageType::Physical, 1, row.chance, 0.1f, rig.sound);
        EnemyUnit* enemy = row.boss ? rig.Enemy<BossEnemy>({0, 5, 0}, 1000) : rig.Enemy({0, 5, 0}, 1000);
        // The raw pointer dangles once the enemy is destroyed. The reference turns false then, so
        // the loop and the checks below ask it before they touch the enemy.
        Engine::Ref<EnemyUnit> ref = enemy;
        // Twenty hits of 10 take 200 of the 1000 health, so damage alone cannot remove the enemy
        // and a false reference means it was swallowed.
        for (int hit = 0; hit < 20 && ref; ++hit) {
            tongue->UpdateAttack(enemy);
            tongue->DealDamage();
            // Runs a little past the shrinking time, so that a swallowed enemy is gone before the
            // loop looks again.
            rig.world.Run(ChameleonHeadshotComponent::ENEMY_SIZE_DURATION + 0.05f);
        }
        EXPECT_EQ(!ref, row.eaten);
        if (ref)
            EXPECT_LT(TowerRig::Health(enemy), 1000); // the hits themselves still land
    }
}

/// Counts the kills of its kind.
struct CountedEnemy : EnemyUnit {
    // Static, so the count can still be read after the enemy is destroyed. It is shared by all
    // instances, and a test must set it to 0 first.
    static inline int kills = 0;
    void KilledInBattle() override {
        ++kills;
        EnemyUnit::KilledInBattle();
    }
};

TEST(ChameleonHeadshot, AnEnemyInTheMouthStillCountsAsKilledWhenTheTowerGoes) {
    TowerRig rig;
    rig.Bind();
    auto record = rig.Record<ChameleonBaseStaticData>("towers/Chameleon_3");
    auto* tower = rig.Tower<ChameleonTower>("towers/Chameleon_3", *record);
    tower->ChangeActiveStateFromVirus(false);
    tower->Tongue()->InitComponent(10, 0, DamageType::Physical, 1, 99, 0.1f, rig.sound); // every hit swallows
    CountedEnemy::kills = 0;
    Engine::Ref<EnemyUnit> enemy = rig.Enemy<CountedEnemy>({0, 5, 0}, 1000);
    tower->Tongue()->UpdateAttack(enemy.Get());
    tower->Tongue()->DealDamage();
    // The swallowed enemy now hangs under the jaw, so destroying the tower takes it along before
    // its own shrinking could end in a kill.
    ASSERT_EQ(enemy->Owner().Parent(), tower->Owner().Find("Body/Head/Jaw"));
    rig.world.Destroy(&tower->Owner()); // sold before the enemy has shrunk away
    rig.world.Frames(1);
    EXPECT_FALSE(enemy);
    // Exactly one: the kill is neither lost with the tower nor counted twice.
    EXPECT_EQ(CountedEnemy::kills, 1);
}

/// Raises a plain enemy of 50 health where it is asked to.
struct SpideyRaiser : IUnitFactory {
    TowerRig* rig = nullptr;
    std::vector<UnitType> asked;
    std::vector<Engine::Ref<BasicUnit>> raised;
    bool slow = false; // the template is still loading: the unit comes two frames later
    Engine::Task<Engine::Ref<BasicUnit>> SpawnEnemy(UnitType type, glm::vec3 position, glm::quat, bool) override {
        // Noted before the wait, so a request shows up even while its unit is still to come.
        asked.push_back(type);
        for (int frame = 0; slow && frame < 2; ++frame)
            co_await Engine::NextFrame();
        // 50 health, unlike the 100 of the enemy it replaces, so copying the health over would
        // differ from copying the share.
        Engine::Ref<BasicUnit> unit = rig->Enemy(position, 50);
        raised.push_back(unit);
        co_return unit;
    }
    Engine::Task<Engine::Ref<DefenderUnit>> SpawnDefender(UnitType, glm::vec3, glm::quat, Engine::SceneObject*,
                                                          std::vector<UpgradableStat>) override {
        co_return Engine::Ref<DefenderUnit>();
    }
};

TEST(ChameleonMetamorphose, TurnsANonBossIntoASpideyWithTheSameShareOfLostHealth) {
    struct Row {
        bool boss, towerGoesMeanwhile;
    };
    // An ordinary enemy, a boss that must stay as it is, and a tower destroyed while the unit
    // loads, which must not stop the change.
    for (Row row : {Row{false, false}, Row{true, false}, Row{false, true}}) {
        SCOPED_TRACE(row.boss * 10 + row.towerGoesMeanwhile);
        TowerRig rig;
        SpideyRaiser raiser;
        raiser.rig = &rig;
        raiser.slow = row.towerGoesMeanwhile;
        // Bound before the tower is made, because this grade asks for a unit factory.
        rig.container.Bind<IUnitFactory>().FromInstance(raiser);
        rig.Bind();
        auto record = rig.Record<ChameleonBaseStaticData>("towers/Chameleon_4");
        auto* tower = rig.Tower<ChameleonTower>("towers/Chameleon_4", *record);
        tower->ChangeActiveStateFromVirus(false);
        auto* tongue = dynamic_cast<ChameleonMetamorphoseComponent*>(tower->Tongue());
        ASSERT_NE(tongue, nullptr);
        tongue->InitComponent(0, 0, DamageType::Physical, 1, 99, 0.1f, rig.sound); // a harmless lick that always turns
        const glm::vec3 where{1, -0.5f, 4};
        EnemyUnit* enemy = row.boss ? rig.Enemy<BossEnemy>(where, 100) : rig.Enemy(where, 100);
        enemy->Owner().GetComponent<HealthComponent>()->SetCurrentHealth(40);
        Engine::Ref<EnemyUnit> old = enemy;
        tongue->UpdateAttack(enemy);
        tongue->DealDamage();
        if (row.towerGoesMeanwhile)
            rig.world.Destroy(&tower->Owner()); // sold while the Spidey is on its way
        // Covers the two frames a slow raiser waits, with one to spare.
        rig.world.Frames(3);
        if (row.boss) {
            EXPECT_TRUE(old);
            EXPECT_TRUE(raiser.asked.empty());
            continue;
        }
        EXPECT_FALSE(old);
        ASSERT_EQ(raiser.asked.size(), 1u);
        EXPECT_EQ(raiser.asked[0], UnitType::Spidey);
        auto* spidey = dynamic_cast<EnemyUnit*>(raiser.raised.at(0).Get());
        ASSERT_NE(spidey, nullptr);
        // 40 of 100 is a share of 0.4, and 0.4 of the new unit's 50 is 20.
        EXPECT_FLOAT_EQ(TowerRig::Health(spidey), 20);
        EXPECT_NEAR(glm::distance(spidey->GetTransform().Position(), where), 0, 1e-4f);
    }
}

TEST(ChameleonAbilities, AnEnemyKilledByTheLickIsNeitherSwallowedNorTurned) {
    // Grade 3 swallows and grade 4 transforms; both must leave a dead enemy alone.
    for (int grade : {3, 4}) {
        SCOPED_TRACE(grade);
        TowerRig rig;
        SpideyRaiser raiser;
        raiser.rig = &rig;
        rig.container.Bind<IUnitFactory>().FromInstance(raiser);
        rig.Bind();
        auto record = rig.Record<ChameleonBaseStaticData>("towers/Chameleon_" + std::to_string(grade));
        auto* tower = rig.Tower<ChameleonTower>("towers/Chameleon_" + std::to_string(grade), *record);
        tower->ChangeActiveStateFromVirus(false);
        auto* tongue = tower->Tongue();
        tongue->InitComponent(10, 0, DamageType::Physical, 1, 99, 0.1f, rig.sound); // every hit would swallow or turn
        EnemyUnit* enemy = rig.Enemy({1, -0.5f, 4}, 5);
        enemy->Owner().AddComponent<Engine::NavAgent>();
        enemy->Owner().AddComponent<StunComponent>();
        enemy->Init(); // so that a killing hit kills it
        // Kept from before the hit, since swallowing would move the enemy under the jaw.
        Engine::SceneObject* field = enemy->Owner().Parent();
        tongue->UpdateAttack(enemy);
        tongue->DealDamage(); // 10 against 5: this lick kills
        EXPECT_TRUE(enemy->HasLeft());
        EXPECT_EQ(enemy->Owner().Parent(), field); // not pulled into the mouth
        rig.world.Frames(2);
        EXPECT_TRUE(raiser.asked.empty()); // no Spidey raised from the dead, so no second reward
    }
}

} // namespace
} // namespace Quillmoor
