#pragma once
// Stateless helpers over stat lists: find a stat by name, resolve providers into plain stats, add two lists
// index by index, and compute what a grade shows after a number of bought grade levels.

#include "infrastructure/data/UpgradableStat.h"

#include <memory>
#include <vector>

namespace Quillmoor {

struct GradeLevels;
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

} // namespace StatExtensions
} // namespace Quillmoor
