/*
 * Builds stats with the display texts that suit their kind, and combines them through providers
 * that wrap one another. LevelUpStat turns a wrapped stat into the increment of one level, SumStat
 * adds two stats, and InspectorStats copies one out. The wrappers call GetStat on what they wrap
 * and work on the copy, so the source stays unchanged.
 */
#include "infrastructure/data/UpgradableStat.h"

#include <fmt/format.h>

#include <cmath>

namespace Quillmoor {

// A name without a case keeps an empty FormatType, which GetFormattedValue prints with plain "{}".
UpgradableStat::UpgradableStat(StatName name, float value) : Name(name), Value(value), Prefix("+") {
    switch (name) {
    case StatName::Damage:
    case StatName::Range:
    case StatName::Health:
    case StatName::AttackSpeed:
        FormatType = "0.0";
        break;
    case StatName::CritChance:
    case StatName::StunChance:
    case StatName::BoostPercent:
        FormatType = "0.0";
        Units = "%";
        break;
    case StatName::RespawnTime:
        FormatType = "0.0";
        Prefix.clear();
        break;
    case StatName::RatingFarm:
        // Rounded up when built, so 2.1 is stored as 3 and not merely shown so.
        Value = std::ceil(value);
        FormatType = "0";
        break;
    default:
        break;
    }
}

// Prefix is left out here, so a caller that wants the "+" has to add it.
std::string UpgradableStat::GetFormattedValue() const {
    std::string number;
    if (FormatType == "0.0")
        number = fmt::format("{:.1f}", Value);
    else if (FormatType == "0")
        number = fmt::format("{:.0f}", Value);
    else
        number = fmt::format("{}", Value);
    return number + Units;
}

// Returns the increment alone, not the raised stat: Damage 40 with ratio 15 gives 6, not 46.
UpgradableStat LevelUpStat::UpgradeStatLevel() const {
    UpgradableStat s = _wrappedEntity->GetStat();
    const float r = _levelUpRatio;
    float increment;
    switch (s.Name) {
    case StatName::CritChance:
    case StatName::StunChance:
    case StatName::RespawnTime:
    case StatName::BoostPercent:
        increment = r; // percentage points or seconds, not a share of the base value
        break;
    case StatName::Health: {
        const float product = s.Value * r / 100.0f;
        // For example, 125 at ratio 15 gives 18.75, scaled to 187.5, rounded to 188 and stored as
        // 18.8.
        increment = float(std::nearbyint(double(product) * 10.0) / 10.0); // one decimal, ties to even
        break;
    }
    default:
        increment = s.Value * r / 100.0f;
        break;
    }
    UpgradableStat result = s; // field by field: a RatingFarm increment keeps its fraction
    result.Value = increment;
    return result;
}

// Name and texts come from the wrapped stat, and only the value is read from the other one. The
// constructor is not run again, so a RatingFarm sum of 3 and 0.45 stays 3.45.
UpgradableStat SumStat::DoStatSumOperation() const {
    UpgradableStat a = _wrappedEntity->GetStat();
    const UpgradableStat b = _statsToSum->GetStat();
    a.Value = a.Value + b.Value;
    return a;
}

InspectorStats::InspectorStats(std::shared_ptr<const IStatsProvider> wrappedEntity)
    : StatDecorator(std::move(wrappedEntity)) {
    // Reads the member because the parameter has already been moved from.
    const UpgradableStat snapshot = _wrappedEntity->GetStat();
    Name = snapshot.Name;
    Value = snapshot.Value;
}

} // namespace Quillmoor
