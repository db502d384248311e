#pragma once
// Stateless helpers over stat lists: find a stat by name, resolve providers into plain stats, add two lists
// index by index, and compute what a grade shows after a number of bought grade levels.

#include "infrastructure/data/UpgradableStat.h"

#include <memory>
#include <vector>

namespace Quillmoor {

struct GradeLevels;
class TrasholdStaticData;
using StatProviders = std::vector<std::shared_ptr<const IStatsProvider>>;

namespace StatExtensions {

/// The value of the first stat with that name; 0 when there is none (no saved increase).
float GetUpgradedStat(const std::vector<UpgradableStat>& stats, StatName statName);
std::vector<UpgradableStat> ToUpgradableStats(const StatProviders& providers);
/// stats[i] with statsToSum[i] added, for every i of stats; throws std::out_of_range when statsToSum is shorter.
std::vector<UpgradableStat> SumStatLists(const std::vector<UpgradableStat>& stats,
                                         const std::vector<UpgradableStat>& statsToSum);
/// The defaults plus the increments of levels 0..levelIndex; the defaults themselves when there are no levels
/// or the index is negative. Throws std::out_of_range for an index at or past the level count.
std::vector<UpgradableStat> CalculateLevelUpStatsData(const std::vector<GradeLevels>& gradeLevels,
                                                      const std::vector<UpgradableStat>& defaultStatList,
                                                      int levelIndex);

/// What a shooting tower is built with: its record's numbers plus the grade levels bought in the tower menu.
struct RangeCritStats {
    float Damage = 0;
    float CritChance = 0;
    float Range = 0;
};
/// For the spam-control, beam and chameleon records, which all carry DamageAmount, CritChance and Range.
template <class Record>
RangeCritStats UpgradedRangeCritStats(const Record& record, const std::vector<UpgradableStat>& statsBoost) {
    return {record.DamageAmount() + GetUpgradedStat(statsBoost, StatName::Damage),
            record.CritChance() + GetUpgradedStat(statsBoost, StatName::CritChance),
            record.Range() + GetUpgradedStat(statsBoost, StatName::Range)};
}
/// The same for a threshold tower, whose range takes no bought levels but whose stun chance does.
struct TrasholdStats {
    float Damage = 0;
    float CritChance = 0;
    float StunChance = 0;
};
TrasholdStats UpgradedTrasholdStats(const TrasholdStaticData& record, const std::vector<UpgradableStat>& statsBoost);

} // namespace StatExtensions
} // namespace Quillmoor
