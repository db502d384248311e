/*
 * Checks how a unit's health turns hits and heals into remaining health and into events. A small
 * recorder subscribes to those events and appends each to one string, so a single comparison
 * covers which events came, how often and in what order. Each test makes the health component in
 * its own world, and no simulated time needs to pass.
 */
#include "engine/core/Random.h"
#include "support/TestWorld.h"
#include "units/HealthComponent.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quillmoor;

namespace {
/// A unit's health that writes down the news it raises, in order.
struct Watched {
    // The handlers capture this, so a Watched has to stay where it was built for as long as its
    // health can raise events.
    explicit Watched(TestWorld& world, float maxHealth, std::vector<DefenceType> defences) {
        health = world.Make<HealthComponent>("Unit");
        health->Construct(maxHealth, defences);
        // The event carries the amount before resistance and crit, and int() cuts the fraction:
        // 5.8333 is written as 5 although 7 health is lost.
        health->ReceivedDamage.Add(
            [this](AttackDetails d) { news += "damage " + std::to_string(int(d.DamageAmount)) + ";"; });
        health->Death.Add([this] { news += "death;"; });
        health->OnCrit.Add([this] { news += "crit;"; });
    }
    // The callback given to TakeDamage writes its own word, which shows that it runs after the
    // Death handlers.
    void Hit(float amount, float critChance, DamageType type = DamageType::Fire) {
        health->TakeDamage({amount, critChance, type, nullptr}, [this] { news += "killed;"; });
    }
    HealthComponent* health;
    std::string news;
};
} // namespace

TEST(Health, AHitIsTheAmountTimesTheResistanceDoubledOnACritAndDeathComesBelowOne) {
    struct Row {
        float maxHealth, amount, critChance;
        float healthLeft;
        const char* news;
    };
    const std::vector<DefenceType> fireWeak{{DamageType::Fire, 1.2f}, {DamageType::Physical, 1}};
    // Health is not held at zero: 10 - 12 leaves -2. The limit for living is 1, so 7.5 - 7 = 0.5
    // dies while 7 - 6 = 1 lives.
    for (const Row& row : {
             Row{10, 5, 0, 4, "damage 5;"},                                                  // 5 x 1.2
             Row{10, 5, 100, -2, "crit;damage 5;death;killed;"},                             // 5 x 1.2 x 2
             Row{7.5f, 5.8333f, 0, 0.5f, "damage 5;death;killed;"},                          // 0.5 left still dies
             Row{4, 5.8333f, 0, -3, "damage 5;death;killed;"}, Row{7, 5, 0, 1, "damage 5;"}, // exactly 1 lives
         }) {
        TestWorld world;
        Watched unit(world, row.maxHealth, fireWeak);
        unit.Hit(row.amount, row.critChance);
        EXPECT_NEAR(unit.health->CurrentHealth(), row.healthLeft, 1e-3f) << row.news;
        EXPECT_EQ(unit.news, row.news);
    }
}

TEST(Health, ADeadUnitHearsNothingMoreEvenFromInsideItsOwnDeathNews) {
    TestWorld world;
    Watched unit(world, 10, {{DamageType::Physical, 1}});
    // A death handler that hits again (a splash, a counter-strike) must not kill the unit twice.
    unit.health->Death.Add([&unit] { unit.Hit(50, 0, DamageType::Physical); });
    // This hit leaves -10 and sets off the handler above, whose 50 must add no news.
    unit.Hit(20, 0, DamageType::Physical);
    unit.Hit(20, 0, DamageType::Physical);
    EXPECT_EQ(unit.news, "damage 20;death;killed;");
    EXPECT_TRUE(unit.health->IsDead());
}

TEST(Health, DefenceEntriesApplyInOrderAndAMissingTypeDoesNoDamage) {
    TestWorld world;
    Watched twice(world, 100, {{DamageType::Laser, 0.5f}, {DamageType::Laser, 0.8f}});
    twice.Hit(10, 0, DamageType::Laser);
    EXPECT_NEAR(twice.health->CurrentHealth(), 100 - 5 - 4, 1e-4f); // 10 x 0.5, then 10 x 0.5 x 0.8

    Watched immune(world, 100, {{DamageType::Fire, 1}});
    immune.Hit(10, 0, DamageType::Lightning);
    EXPECT_EQ(immune.health->CurrentHealth(), 100);
    // The hit is still reported with its full amount, although no health was lost.
    EXPECT_EQ(immune.news, "damage 10;");
}

TEST(Health, HealingStopsAtTheMaximumAndReportsTheAmountAsked) {
    TestWorld world;
    Watched unit(world, 10, {{DamageType::Physical, 1}});
    unit.Hit(4, 0, DamageType::Physical);
    float healed = 0;
    unit.health->Heal.Add([&healed](float amount) { healed = amount; });
    // From 6 health a heal of 9 would reach 15. It stops at 10, yet the event says 9 and not the 4
    // gained.
    unit.health->TakeHeal(9);
    EXPECT_EQ(unit.health->CurrentHealth(), 10);
    EXPECT_EQ(healed, 9);
}
