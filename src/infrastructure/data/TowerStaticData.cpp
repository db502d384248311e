/*
 * Derives the numbers of tower records: grade costs, the stats of each upgrade level and the
 * boosts that talents add. A talent enters at TowerStaticData, which either changes its costs or
 * hands the talent to the family record of each grade; a moderator family passes it on to its
 * defender. Boosts are written into the shared records and stay until CleanUp, which follows the
 * same path. Costs are stored results, so whatever changes their inputs must call RecalculateCosts
 * afterwards.
 */
#include "infrastructure/data/TowerStaticData.h"

#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/services/IStaticDataService.h"

#include <cmath>
#include <stdexcept>

namespace Quillmoor {

namespace {
/// The cost rule's rounding: to tens of the thousandth, halves to even, every step in single precision, so
/// that a few large values come out one below the multiple of ten (8030 gives 8029).
int RoundCost(float x) {
    // For example, 1234 becomes 1.234, then 123, then 1.23 and ends as 1230; 125 lies halfway and
    // goes to the even side, 120. The last conversion cuts off instead of rounding, which is where
    // the lower results come from.
    const float thousandths = x * 0.001f;
    const float hundredths = std::nearbyint(thousandths * 100.0f);
    const float rounded = hundredths / 100.0f;
    return int(rounded * 1000.0f);
}
} // namespace

// ---- grade levels ----

void GradeLevels::SetInspectorStats(const StatProviders& stats) {
    // Emptied first, so that repeated rebuilds replace the list. The type below is qualified
    // because the member of the same name hides it.
    InspectorStats.clear();
    for (const auto& stat : stats)
        InspectorStats.push_back(std::make_shared<Quillmoor::InspectorStats>(stat));
}

// Rebuilds what is derived from the percents and the current default stats, in three passes over
// the levels. It can be repeated at will, and the getters below do so on each call.
void PrefabStaticData::SetLevelUpStats() {
    const std::vector<UpgradableStat> defaults = DefaultTowerStats();
    // Each level needs one percent per default stat. A shorter list is replaced by zeros as a
    // whole: two percents for three stats become 0, 0, 0. Extra percents are kept but not read.
    for (GradeLevels& level : _gradeLevelsList)
        if (level.StatUpgradePercents.size() < defaults.size())
            level.StatUpgradePercents.assign(defaults.size(), 0.0f);
    for (GradeLevels& level : _gradeLevelsList) {
        StatProviders increments;
        // Percent k belongs to default stat k, so the order in DefaultTowerStats is part of the
        // data format. Each increment gets its own copy of the stat.
        for (size_t k = 0; k < defaults.size(); ++k)
            increments.push_back(std::make_shared<LevelUpStat>(std::make_shared<UpgradableStat>(defaults[k]),
                                                               level.StatUpgradePercents[k]));
        level.SetLevelUpStats(std::move(increments));
    }
    // Runs as a separate pass because the calculation is handed the whole list, whose increments
    // must all be set by then.
    for (size_t i = 0; i < _gradeLevelsList.size(); ++i) {
        StatProviders shown;
        for (const UpgradableStat& stat : StatExtensions::CalculateLevelUpStatsData(_gradeLevelsList, defaults, int(i)))
            shown.push_back(std::make_shared<UpgradableStat>(stat));
        _gradeLevelsList[i].SetInspectorStats(shown);
    }
}

StatProviders PrefabStaticData::GetUpgradedStats(int levelIndex) {
    // Rebuilding first picks up talents and percents changed since the last call. An index outside
    // the list, negative ones included, makes at() throw.
    SetLevelUpStats();
    return _gradeLevelsList.at(size_t(levelIndex)).UpgradedStats();
}

std::vector<UpgradableStat> PrefabStaticData::GetStatsBoost(int levelIndex) {
    SetLevelUpStats();
    // Answers the increments of this level alone, not the upgraded totals.
    return StatExtensions::ToUpgradableStats(_gradeLevelsList.at(size_t(levelIndex)).LevelUpStats());
}

// Hands out the record's own list for editing: a change is seen by all holders and enters the
// stats at the next rebuild. The rebuild here makes sure that there is an entry for each default
// stat.
std::vector<float>& PrefabStaticData::GetUpgradedPercent(int levelIndex) {
    SetLevelUpStats();
    return _gradeLevelsList.at(size_t(levelIndex)).StatUpgradePercents;
}

// ---- families ----

std::vector<UpgradableStat> TrasholdStaticData::DefaultTowerStats() const {
    return {UpgradableStat(StatName::Damage, DamageAmount()), UpgradableStat(StatName::CritChance, _critChance),
            UpgradableStat(StatName::StunChance, StunChance())};
}

void TrasholdStaticData::ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) {
    const float v = talentData.TalentValue;
    switch (talentID) {
    case TalentID::COLLECTIVE_RESPONSIBILITY:
        _aoeRatioBoost = v;
        break;
    case TalentID::STUNNING_SUCCESS:
        _stunChanceBoost = v;
        break;
    case TalentID::DOUBLE_FILTRATION:
        // Taken from the base amount, so activating again replaces the boost instead of stacking
        // it: a base of 40 and a value of 0.25 give 10.
        _damageBoost = _damageAmount * v;
        break;
    // Towers offer a talent to all their families, so one that means nothing here is normal and
    // ignored.
    default:
        break;
    }
}

std::vector<UpgradableStat> RangeCritTowerStaticData::DefaultTowerStats() const {
    return {UpgradableStat(StatName::Damage, BaseDamage()), UpgradableStat(StatName::CritChance, CritChance()),
            UpgradableStat(StatName::Range, Range())};
}

void RangeCritTowerStaticData::ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) {
    const float v = talentData.TalentValue;
    // The crit boost is the talent's value as it stands, while the range boost is a share of the
    // base range: 8 and 0.5 give 4.
    if (talentID == TalentID::IMMEDIATE_BAN)
        _critChanceBoost = v;
    else if (talentID == TalentID::BROAD_COVERAGE)
        _rangeBoost = _range * v;
}

std::vector<UpgradableStat> ModeratorTowerStaticData::DefaultTowerStats() const {
    // The stats are the defender's, so without one there is nothing to answer; the talent and
    // clean-up methods simply skip a missing defender.
    if (!_defenderStaticData)
        throw std::runtime_error("a moderator tower record without a defender record");
    return _defenderStaticData->GetUpgradableStats();
}

void ModeratorTowerStaticData::ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) {
    if (_defenderStaticData)
        _defenderStaticData->ActivateTalent(talentID, talentData);
}

void ModeratorTowerStaticData::CleanUp() {
    if (_defenderStaticData)
        _defenderStaticData->CleanUp();
}

std::vector<UpgradableStat> FirewallStaticData::DefaultTowerStats() const {
    // Only two stats, so percent 1 is the crit chance and there is no third.
    return {UpgradableStat(StatName::Damage, DamageAmount()), UpgradableStat(StatName::CritChance, _critChance)};
}

void FirewallStaticData::ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) {
    if (talentID == TalentID::DOUBLE_FILTRATION)
        _damageBoost = _damageAmount * talentData.TalentValue;
}

// ---- towers and grades ----

void GradeStaticData::CleanUp() {
    // Leaves the stored costs alone; TowerStaticData::CleanUp recalculates them once all grades
    // are reset.
    buyCostModifier = 0;
    if (prefabStaticData)
        prefabStaticData->CleanUp();
}

void TowerStaticData::RecalculateCosts() {
    auto& g = _gradesStaticData;
    if (g.empty())
        throw std::runtime_error("a tower record without grades has no costs");
    const float ratio = SellRatio();
    // The cost of grade 0 is an input and is not written here. With a ratio of 0.5, a cost of 250
    // gives 125, which rounds to 120.
    g[0]._sellCost = RoundCost(ratio * float(g[0].GradeCost()));
    // Must run upwards, because each grade builds on the results of the one below.
    for (size_t i = 1; i < g.size(); ++i) {
        const int cost = RoundCost(float(g[i - 1].GradeCost()) * UpgradeRatio);
        const int sell = RoundCost(ratio * float(g[i].GradeCost()) + float(g[i - 1]._sellCost));
        g[i]._gradeCost = cost;
        g[i]._sellCost = sell;
        if (i == 4) { // the alternative top grade costs and sells like grade 3
            // Replaces the values just stored for index 4; grade 3 is already complete at this
            // point.
            g[4]._gradeCost = g[3].GradeCost();
            g[4]._sellCost = g[3]._sellCost;
        }
    }
}

void TowerStaticData::ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) {
    const float v = talentData.TalentValue;
    if (talentID == TalentID::LOYALTY_PROGRAM) {
        // Only the lowest grade takes the modifier, since the costs above it are derived from its
        // cost.
        _gradesStaticData.at(0).SetCostModifier(v);
        RecalculateCosts();
    } else if (talentID == TalentID::CRAZY_CASHBACK) {
        // Stored before the recalculation, which reads the sell ratio.
        _sellBoost = v;
        RecalculateCosts();
    } else {
        for (size_t i = 0; i < _gradesStaticData.size(); ++i) {
            const auto& family = _gradesStaticData[i].PrefabStaticData();
            if (!family)
                throw std::runtime_error("grade " + std::to_string(i) + " of a tower has no family record");
            family->ActivateTalent(talentID, talentData);
        }
    }
}

void TowerStaticData::CleanUp() {
    _sellBoost = 0;
    for (GradeStaticData& grade : _gradesStaticData)
        grade.CleanUp();
    // Comes last, so that the costs are worked out from the cleared values. A tower without grades
    // throws here.
    RecalculateCosts();
}

void TowerStaticData::OnBeforeSerialize() {
    // Going upwards carries the percents of grade 0 through the whole chain: grade 1 copies them,
    // then grade 2 copies grade 1. A grade without a family breaks the chain, and the next one
    // keeps its own.
    for (size_t i = 1; i < _gradesStaticData.size(); ++i) {
        const auto& family = _gradesStaticData[i].PrefabStaticData();
        const auto& below = _gradesStaticData[i - 1].PrefabStaticData();
        if (!family || !below)
            continue;
        auto& levels = family->GradeLevelsList();
        // The grade below needs at least as many levels as this one, or at() throws.
        for (size_t j = 0; j < levels.size(); ++j)
            levels[j].StatUpgradePercents = below->GradeLevelsList().at(j).StatUpgradePercents;
    }
    RecalculateCosts();
}

void ShopTowersData::LoadShopTowersData(const IStaticDataService& staticDataService,
                                        const std::vector<TowerID>& towersSetInShop) {
    // Builds the list anew in the order of the set. An id without a tower record stays in it with
    // a null record, so readers must check.
    TowersInShop.clear();
    for (TowerID id : towersSetInShop)
        TowersInShop.push_back(TowerConfig{staticDataService.GetTowerData(id), id});
}

} // namespace Quillmoor
