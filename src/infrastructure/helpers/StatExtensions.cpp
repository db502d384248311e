/*
 * Combines stat lists purely by value: inputs stay untouched and each function returns a new list
 * or number. Level-up totals come from resolving each level's providers into plain stats and
 * folding them into the defaults with SumStatLists. The tower helpers instead look up bought
 * increases by name and add them to a record's numbers.
 */
#include "infrastructure/helpers/StatExtensions.h"

#include "infrastructure/data/TowerStaticData.h"

namespace Quillmoor::StatExtensions {

float GetUpgradedStat(const std::vector<UpgradableStat>& stats, StatName statName) {
    for (const UpgradableStat& stat : stats)
        if (stat.Name == statName)
            return stat.Value;
    // Zero is neutral for callers that add the result to a base number.
    return 0;
}

std::vector<UpgradableStat> ToUpgradableStats(const StatProviders& providers) {
    std::vector<UpgradableStat> stats;
    stats.reserve(providers.size());
    for (const auto& provider : providers)
        stats.push_back(provider->GetStat());
    return stats;
}

std::vector<UpgradableStat> SumStatLists(const std::vector<UpgradableStat>& stats,
                                         const std::vector<UpgradableStat>& statsToSum) {
    std::vector<UpgradableStat> result;
    result.reserve(stats.size());
    for (size_t i = 0; i < stats.size(); ++i) {
        // Pairs go by position, so both lists must hold their stats in the same order; extra
        // entries in statsToSum are ignored.
        SumStat sum(std::make_shared<UpgradableStat>(stats[i]), std::make_shared<UpgradableStat>(statsToSum.at(i)));
        result.push_back(sum.GetStat());
    }
    return result;
}

std::vector<UpgradableStat> CalculateLevelUpStatsData(const std::vector<GradeLevels>& gradeLevels,
                                                      const std::vector<UpgradableStat>& defaultStatList,
                                                      int levelIndex) {
    if (gradeLevels.empty() || levelIndex < 0)
        return defaultStatList;
    std::vector<UpgradableStat> result = defaultStatList;
    // The index is inclusive: with a default of 10 and increments 2, 3 and 5, levelIndex 1 gives
    // 15 and levelIndex 2 gives 20.
    for (int i = 0; i <= levelIndex; ++i)
        result = SumStatLists(result, ToUpgradableStats(gradeLevels.at(size_t(i)).LevelUpStats()));
    return result;
}

TrasholdStats UpgradedTrasholdStats(const TrasholdStaticData& record, const std::vector<UpgradableStat>& statsBoost) {
    return {record.DamageAmount() + GetUpgradedStat(statsBoost, StatName::Damage),
            record.CritChance() + GetUpgradedStat(statsBoost, StatName::CritChance),
            record.StunChance() + GetUpgradedStat(statsBoost, StatName::StunChance)};
}

} // namespace Quillmoor::StatExtensions
