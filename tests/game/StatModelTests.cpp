// A tower's stats: their display texts, one grade level's increment, sums, and the list helpers built on them.

#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/data/UpgradableStat.h"
#include "infrastructure/helpers/StatExtensions.h"

#include "engine/scene/FieldsImpl.h"

#include <gtest/gtest.h>

using namespace Quillmoor;

namespace {
// Wraps a stat as a shared provider, the form in which LevelUpStat, SumStat and the grade levels
// take their input.
std::shared_ptr<const IStatsProvider> Stat(StatName name, float value) {
    return std::make_shared<UpgradableStat>(name, value);
}
} // namespace

TEST(UpgradableStat, TakesItsDisplayTextsFromItsName) {
    struct Row {
        StatName name;
        float value, stored;
        const char *format, *units, *prefix;
    };
    // RatingFarm is rounded up when it is built, so 2.1 is stored as 3. RespawnTime has no plus
    // sign. StatName(42) has no texts of its own and shows what an unlisted name gets: no format,
    // no units, a plus sign.
    for (const Row& row :
         {Row{StatName::Damage, 7.5f, 7.5f, "0.0", "", "+"}, Row{StatName::CritChance, 10, 10, "0.0", "%", "+"},
          Row{StatName::RespawnTime, 4, 4, "0.0", "", ""}, Row{StatName::RatingFarm, 2.1f, 3, "0", "", "+"},
          Row{StatName::BoostPercent, 1, 1, "0.0", "%", "+"}, Row{StatName(42), 1.25f, 1.25f, "", "", "+"}}) {
        SCOPED_TRACE(int(row.name));
        UpgradableStat stat(row.name, row.value);
        EXPECT_EQ(stat.Value, row.stored);
        EXPECT_EQ(stat.FormatType, row.format);
        EXPECT_EQ(stat.Units, row.units);
        EXPECT_EQ(stat.Prefix, row.prefix);
    }
    // 12.25 is exact in binary, so this is a true tie, and it goes to the even digit: 12.2 and not
    // 12.3.
    EXPECT_EQ(UpgradableStat(StatName::CritChance, 12.25f).GetFormattedValue(), "12.2%");
    EXPECT_EQ(UpgradableStat(StatName::RatingFarm, 9.2f).GetFormattedValue(), "10");
    // With an empty format the number is written out in full.
    EXPECT_EQ(UpgradableStat(StatName(42), 1.25f).GetFormattedValue(), "1.25");
}

TEST(UpgradableStat, IsSavedFieldByFieldAndAnEmptyRecordReadsAsNoDamage) {
    const auto saved = Engine::ToJson(UpgradableStat(StatName::Range, 1.5f));
    // The whole text is compared, so the order of the fields counts as well as their values, and
    // the name is saved as its number.
    EXPECT_EQ(saved.dump(), R"({"Name":1,"Value":1.5,"FormatType":"0.0","Units":"","Prefix":"+"})");
    EXPECT_EQ(Engine::FromJson<UpgradableStat>(saved), UpgradableStat(StatName::Range, 1.5f));
    const auto empty = Engine::FromJson<UpgradableStat>(Engine::Json::object());
    EXPECT_EQ(empty.Name, StatName::Damage);
    EXPECT_EQ(empty.Value, 0);
}

TEST(LevelUpStat, RaisesPercentagesOfTheValueOrByPointsForChancesAndSeconds) {
    struct Row {
        StatName name;
        float value, ratio, increment;
    };
    // Damage takes 5 % of 10, which is 0.5, while CritChance takes 5 whole points and RespawnTime
    // loses one second. RatingFarm gives 15 % of 10 and stays at 1.5: the rounding up done when
    // such a stat is built must not reach an increment.
    for (const Row& row : {Row{StatName::Damage, 10, 5, 0.5f}, Row{StatName::CritChance, 10, 5, 5},
                           Row{StatName::StunChance, 15, 2, 2}, Row{StatName::RespawnTime, 10, -1, -1},
                           Row{StatName::Health, 45, 5, 2.2f}, // 2.25 to one decimal, ties to even
                           Row{StatName::RatingFarm, 10, 15, 1.5f}, Row{StatName(42), 20, 10, 2}}) {
        SCOPED_TRACE(int(row.name));
        auto base = Stat(row.name, row.value);
        const UpgradableStat increment = LevelUpStat(base, row.ratio).GetStat();
        EXPECT_FLOAT_EQ(increment.Value, row.increment);
        EXPECT_EQ(increment.Name, row.name);
        EXPECT_EQ(increment.FormatType, base->GetStat().FormatType);
        EXPECT_EQ(increment.Prefix, base->GetStat().Prefix);
    }
}

TEST(SumStat, KeepsTheFirstStatsNameAndChainsLazily) {
    // Stats of different names are added without complaint, 3 + 2 = 5, and the result goes by the
    // first one's name.
    const UpgradableStat mixed = SumStat(Stat(StatName::Range, 3), Stat(StatName::Damage, 2)).GetStat();
    EXPECT_EQ(mixed.Name, StatName::Range);
    EXPECT_FLOAT_EQ(mixed.Value, 5);

    // Damage 10 with two levels of 5 % and 10 %: each level is a share of the base, summed through a chain.
    auto base = Stat(StatName::Damage, 10);
    // Both levels take the base and not the sum before them, so the shares do not compound: 10 +
    // 0.5 + 1 = 11.5.
    auto afterFirst = std::make_shared<SumStat>(base, std::make_shared<LevelUpStat>(base, 5));
    auto afterSecond = std::make_shared<SumStat>(afterFirst, std::make_shared<LevelUpStat>(base, 10));
    InspectorStats shown(afterSecond);
    EXPECT_EQ(shown.Name, StatName::Damage);
    EXPECT_FLOAT_EQ(shown.Value, 11.5f);
    EXPECT_FLOAT_EQ(shown.GetStat().Value, 11.5f);
}

TEST(StatExtensions, FindsSumsAndAccumulatesStatLists) {
    using namespace StatExtensions;
    // The name is there twice on purpose: the lookup returns the first match, 2, and neither the
    // later 5 nor their sum. A missing name and an empty list both give 0.
    const std::vector<UpgradableStat> boosts{{StatName::Damage, 2}, {StatName::Damage, 5}};
    EXPECT_EQ(GetUpgradedStat(boosts, StatName::Damage), 2);
    EXPECT_EQ(GetUpgradedStat(boosts, StatName::Range), 0);
    EXPECT_EQ(GetUpgradedStat({}, StatName::Damage), 0);

    UpgradableStat crit(StatName::CritChance, 5);
    // Units that differ from the usual "%" show that the sum keeps the texts of the first list's
    // stat.
    crit.Units = "pts";
    // The first list decides what comes out: 10 + 1.5 and 5 + 2, while Range, found only in the
    // second list, is dropped.
    const auto sum = SumStatLists({{StatName::Damage, 10}, crit},
                                  {{StatName::Damage, 1.5f}, {StatName::CritChance, 2}, {StatName::Range, 1}});
    ASSERT_EQ(sum.size(), 2u);
    EXPECT_FLOAT_EQ(sum[0].Value, 11.5f);
    EXPECT_FLOAT_EQ(sum[1].Value, 7);
    EXPECT_EQ(sum[1].Units, "pts");
    // The other way round is an error: crit has no counterpart in the second list, so the sum
    // throws.
    EXPECT_THROW(SumStatLists({{StatName::Damage, 1}, crit}, {{StatName::Damage, 1}}), std::out_of_range);

    const std::vector<UpgradableStat> defaults{{StatName::Damage, 10}};
    // Without any levels the defaults come back whatever the index, here 3. The index -1 further
    // down means that no level has been reached yet.
    EXPECT_EQ(CalculateLevelUpStatsData({}, defaults, 3), defaults);
    std::vector<GradeLevels> levels(2);
    levels[0].SetLevelUpStats({Stat(StatName::Damage, 1)});
    levels[1].SetLevelUpStats({Stat(StatName::Damage, 2)});
    EXPECT_EQ(CalculateLevelUpStatsData(levels, defaults, -1), defaults);
    // The index is that of the last level reached, and the levels up to it add up: 10 + 1 + 2 =
    // 13. Two levels end at index 1, so index 2 throws.
    const auto upgraded = CalculateLevelUpStatsData(levels, defaults, 1);
    ASSERT_EQ(upgraded.size(), 1u);
    EXPECT_FLOAT_EQ(upgraded[0].Value, 13);
    EXPECT_THROW(CalculateLevelUpStatsData(levels, defaults, 2), std::out_of_range);
}
