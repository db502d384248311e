// Tower records: the cost rule that derives every grade's price and sell value from grade 0, the talents that
// write into the shared records, and the grade-level tables built from each family's default stats.

#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TowerDamage.h"

#include "engine/assets/Assets.h"
#include "engine/scene/FieldsImpl.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Quillmoor;

namespace {
/// A tower whose grades have the given authored costs and sell values and no family records.
TowerStaticData Tower(std::vector<int> costs, std::vector<int> sells) {
    // Both lists need the same length, as one index reads them both.
    Engine::Json grades = Engine::Json::array();
    for (size_t i = 0; i < costs.size(); ++i)
        grades.push_back({{"_gradeCost", costs[i]}, {"_sellCost", sells[i]}});
    return Engine::FromJson<TowerStaticData>({{"_gradesStaticData", grades}});
}

std::vector<int> Costs(const TowerStaticData& tower) {
    std::vector<int> out;
    for (const auto& grade : tower.GradesStaticData())
        out.push_back(grade.GradeCost());
    return out;
}
std::vector<int> Sells(const TowerStaticData& tower) {
    std::vector<int> out;
    for (const auto& grade : tower.GradesStaticData())
        out.push_back(grade.SellCost());
    return out;
}

SingleValueTalentData Talent(float value) {
    SingleValueTalentData talent;
    talent.TalentValue = value;
    return talent;
}

// Each cost is 1.4 times the one before, rounded to tens: 100, 140, 196 to 200, 280. The fifth
// grade repeats the fourth.
const std::vector<int> Consistent{100, 140, 200, 280, 280};
// Grade 0 sells for 0.6 of its cost, and each later grade adds 0.6 of its own cost to the sell
// value before it, rounded to tens: 60, 60 + 84 = 144 to 140, 140 + 120 = 260, 260 + 168 = 428 to
// 430. The fifth again repeats the fourth.
const std::vector<int> ConsistentSells{60, 140, 260, 430, 430};

class FixtureRecords : public testing::Test {
protected:
    void SetUp() override {
        RegisterStaticDataRecords();
        Engine::Assets::SetRoot(std::filesystem::path(QUILLMOOR_TESTS_DIR) / "game" / "records");
    }
    // Talents write into loaded records, so they are released to keep one test's boosts out of the
    // next.
    void TearDown() override { Engine::Assets::ReleaseAll(); }
};
} // namespace

TEST(TowerCosts, DeriveEveryGradeFromGradeZero) {
    // The costs already fit the rule, so a single pass is enough to fill in the sell values.
    auto tower = Tower(Consistent, {0, 0, 0, 0, 0});
    tower.CleanUp();
    EXPECT_EQ(Costs(tower), Consistent);
    EXPECT_EQ(Sells(tower), ConsistentSells);

    // Freshly authored with grade 0's cost alone: the sell values catch up on the second pass.
    auto fresh = Tower({100, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    fresh.CleanUp();
    EXPECT_EQ(Costs(fresh), Consistent);
    // Sell values are worked out from the costs as they stood before the pass. The later costs
    // were still 0 then, so they add nothing to the 60.
    EXPECT_EQ(Sells(fresh), (std::vector<int>{60, 60, 60, 60, 60}));
    fresh.CleanUp();
    EXPECT_EQ(Sells(fresh), ConsistentSells);
}

TEST(TowerCosts, RoundInSinglePrecisionAsAuthoredTablesExpect) {
    auto halves = Tower({175, 0}, {0, 0});
    halves.CleanUp();
    EXPECT_EQ(Costs(halves)[1], 240); // 0.245 rounds to 0.24, ties to even

    auto large = Tower({13383}, {0}); // 0.6 x 13383 rounds to 8030, which comes out one below
    large.CleanUp();
    EXPECT_EQ(Sells(large)[0], 8029);

    auto empty = Tower({}, {});
    // With no grade 0 there is nothing to derive from, and the tower throws instead of staying
    // empty.
    EXPECT_THROW(empty.CleanUp(), std::runtime_error);
}

TEST(TowerCosts, FollowTheCostTalentsAndComeBackOnCleanUp) {
    auto cashback = Tower(Consistent, ConsistentSells);
    cashback.ActivateTalent(TalentID::CRAZY_CASHBACK, Talent(0.15f));
    EXPECT_EQ(Costs(cashback), Consistent);
    // The talent raises the share from 0.6 to 0.75. 75 rounds to 80, then 80 + 105 = 185 goes to
    // 180, since ties go to the even ten.
    EXPECT_EQ(Sells(cashback), (std::vector<int>{80, 180, 330, 540, 540}));

    auto loyalty = Tower(Consistent, ConsistentSells);
    loyalty.ActivateTalent(TalentID::LOYALTY_PROGRAM, Talent(-0.2f));
    // The fraction is kept as a whole percentage.
    EXPECT_EQ(loyalty.GradesStaticData()[0].buyCostModifier, -20);
    // The discount applies to grade 0 and the rest follow from it: 80, 112 to 110, 154 to 150,
    // 210.
    EXPECT_EQ(Costs(loyalty), (std::vector<int>{80, 110, 150, 210, 210}));
    // Only grade 0 uses its discounted cost here: 48 to 50. The later grades still add 0.6 of
    // their full costs: 50 + 84 = 134 to 130, then 250, then 418 to 420.
    EXPECT_EQ(Sells(loyalty), (std::vector<int>{50, 130, 250, 420, 420}));
    loyalty.CleanUp();
    EXPECT_EQ(Costs(loyalty), Consistent);
    // The costs are back at once, but the sell values were summed from the discounted ones: 60 +
    // 66 = 126 to 130, 130 + 90 = 220, 220 + 126 = 346 to 350.
    EXPECT_EQ(Sells(loyalty), (std::vector<int>{60, 130, 220, 350, 350}));
    loyalty.ActivateTalent(TalentID::LOYALTY_PROGRAM, Talent(-0.2f));
    EXPECT_EQ(Costs(loyalty), (std::vector<int>{80, 110, 150, 210, 210}));
    // Same as the first activation, because CleanUp had brought the full costs back.
    EXPECT_EQ(Sells(loyalty), (std::vector<int>{50, 130, 250, 420, 420}));

    // Any other talent goes to the families, and a grade without one is a configuration fault.
    EXPECT_THROW(loyalty.ActivateTalent(TalentID::BROAD_COVERAGE, Talent(0.2f)), std::runtime_error);
}

TEST_F(FixtureRecords, FamilyTalentsReplaceTheirBoostsAndCleanUpClearsThem) {
    auto tower = std::dynamic_pointer_cast<TowerStaticData>(StaticRecords::Load("towers/SpamControl"));
    ASSERT_TRUE(tower);
    auto spam = std::dynamic_pointer_cast<SpamControlStaticData>(tower->GradesStaticData()[0].PrefabStaticData());
    ASSERT_TRUE(spam);
    EXPECT_EQ(spam, tower->GradesStaticData()[4].PrefabStaticData()); // one shared record
    for (int i = 0; i < 2; ++i)
        tower->ActivateTalent(TalentID::BROAD_COVERAGE, Talent(0.2f));
    // Two activations on a record that several grades share still give 3 x 1.2 = 3.6, so a boost
    // is set and not added up.
    EXPECT_FLOAT_EQ(spam->Range(), 3.6f);
    tower->CleanUp();
    EXPECT_FLOAT_EQ(spam->Range(), 3);

    auto moderator = std::dynamic_pointer_cast<TowerStaticData>(StaticRecords::Load("towers/Moderator"));
    // Loaded by its own key, yet the same object that the tower's talents reach, so their effect
    // can be read here.
    auto defender = std::dynamic_pointer_cast<DefenderStaticData>(StaticRecords::Load("units/Moderator_1"));
    ASSERT_TRUE(moderator && defender);
    for (int i = 0; i < 2; ++i)
        moderator->ActivateTalent(TalentID::PROTEIN_SHAKE, Talent(0.5f));
    EXPECT_FLOAT_EQ(defender->DamageToUnits(), 15);
    moderator->ActivateTalent(TalentID::BIG_UPDATE, Talent(0.1f));
    // This value is in seconds, 10 - 2 = 8, while the talent above is a fraction, 45 x 1.1 = 49.5.
    moderator->ActivateTalent(TalentID::LAUGHTER_DEATH, Talent(-2));
    EXPECT_FLOAT_EQ(defender->Health(), 49.5f);
    EXPECT_FLOAT_EQ(defender->RespawnDelay(), 8);
    moderator->CleanUp();
    EXPECT_FLOAT_EQ(defender->DamageToUnits(), 10);
    EXPECT_FLOAT_EQ(defender->Health(), 45);
    EXPECT_FLOAT_EQ(defender->RespawnDelay(), 10);
}

TEST_F(FixtureRecords, ACardNamesTheDamageItsTowerDealsAndAModeratorsIsThatOfItsGuards) {
    const std::pair<const char*, std::optional<DamageType>> cases[] = {
        {"towers/SpamControlFamily", DamageType::Physical},
        {"towers/ModeratorFamily", DamageType::Physical}, // its guards fight, the tower does not
        {"towers/FortuneFamily", std::nullopt},
    };
    for (const auto& [record, damage] : cases) {
        auto family = std::dynamic_pointer_cast<PrefabStaticData>(StaticRecords::Load(record));
        ASSERT_TRUE(family) << record;
        EXPECT_EQ(DamageTypeOf(family.get()), damage) << record;
    }
    // A missing family is a valid question and gets no damage type.
    EXPECT_EQ(DamageTypeOf(nullptr), std::nullopt);
    // A moderator without guards deals nothing.
    const auto unguarded = Engine::FromJson<ModeratorTowerStaticData>(Engine::Json::object());
    EXPECT_EQ(DamageTypeOf(&unguarded), std::nullopt);
}

TEST_F(FixtureRecords, GradeLevelTablesFollowTheDefaultStats) {
    auto spam = std::dynamic_pointer_cast<SpamControlStaticData>(StaticRecords::Load("towers/SpamControlFamily"));
    ASSERT_TRUE(spam);
    // Defaults Damage 10, CritChance 10, Range 3. Level 0 was authored short and became zeros.
    EXPECT_EQ(spam->GetUpgradedPercent(0), (std::vector<float>{0, 0, 0}));
    // A boost is the amount to add, not the new value, and its entries keep the order of the
    // default stats.
    const auto boost = spam->GetStatsBoost(1);
    ASSERT_EQ(boost.size(), 3u);
    EXPECT_FLOAT_EQ(boost[0].Value, 1);    // 10 % of the damage
    EXPECT_FLOAT_EQ(boost[1].Value, 2);    // crit chance in points
    EXPECT_FLOAT_EQ(boost[2].Value, 0.6f); // 20 % of the range
    const auto shown = spam->GetUpgradedStats(1);
    ASSERT_EQ(shown.size(), 3u);
    // Shown stats are the default plus the boost: 10 + 1 here, 10 + 2 for the crit chance.
    EXPECT_FLOAT_EQ(shown[0]->GetStat().Value, 11);
    EXPECT_FLOAT_EQ(shown[1]->GetStat().Value, 12);
    EXPECT_EQ(shown[2]->GetStat().Name, StatName::Range);
    // A level past the authored table throws instead of giving an empty boost.
    EXPECT_THROW(spam->GetStatsBoost(2), std::out_of_range);

    auto moderator = std::dynamic_pointer_cast<ModeratorTowerStaticData>(StaticRecords::Load("towers/ModeratorFamily"));
    const auto defenderBoost = moderator->GetStatsBoost(0);
    ASSERT_EQ(defenderBoost.size(), 3u);
    EXPECT_EQ(defenderBoost[1].Name, StatName::Health);
    EXPECT_FLOAT_EQ(defenderBoost[1].Value, 2.2f);
    // Negative because this boost shortens the wait.
    EXPECT_FLOAT_EQ(defenderBoost[2].Value, -1); // respawn seconds

    auto fortune = std::dynamic_pointer_cast<FortuneStaticData>(StaticRecords::Load("towers/FortuneFamily"));
    EXPECT_EQ(fortune->GetUpgradedPercent(0), (std::vector<float>{7, 8}));
    // The percentages exist, but this family has no default stats to apply them to, so both lists
    // are empty.
    EXPECT_TRUE(fortune->GetStatsBoost(0).empty());
    EXPECT_TRUE(fortune->GetUpgradedStats(0).empty());
}

TEST_F(FixtureRecords, SavingSharesGradeZerosPercentagesAndDerivesTheCosts) {
    auto tower = std::dynamic_pointer_cast<TowerStaticData>(StaticRecords::Load("towers/Moderator"));
    // Called directly, without writing a file. The costs follow from grade 0: 120 x 1.4 = 168 to
    // 170, and 170 x 1.4 = 238 to 240.
    tower->OnBeforeSerialize();
    EXPECT_EQ(Costs(*tower), (std::vector<int>{120, 170, 240}));
}
