#pragma once
// A tower's named stat values and the small decorators that derive one grade level's increment and running sums
// from them. Family records build their default stats from UpgradableStat, the grade-level tables wrap them in
// LevelUpStat and SumStat, and the saved progress keeps bought increments as plain UpgradableStat lists.

#include "infrastructure/data/Enums.h"

#include <memory>
#include <string>

namespace Engine {
template <class T>
class Fields;
}

namespace Quillmoor {

struct UpgradableStat;

/// Anything that yields one stat on request: a stat itself, or a decorator computing one from others.
class IStatsProvider {
public:
    virtual ~IStatsProvider() = default;
    virtual UpgradableStat GetStat() const = 0;
};

/// One named stat with the texts the menus show around it. A default one reads as Damage 0 with no texts.
struct UpgradableStat : IStatsProvider {
    static void Describe(Engine::Fields<UpgradableStat>& fields);

    UpgradableStat() = default;
    /// Sets the display texts by name; a RatingFarm value is rounded up to a whole number.
    UpgradableStat(StatName name, float value);

    UpgradableStat GetStat() const override { return *this; }
    /// The value in FormatType's pattern followed by Units; the prefix is left to the caller.
    std::string GetFormattedValue() const;

    bool operator==(const UpgradableStat& other) const {
        return Name == other.Name && Value == other.Value && FormatType == other.FormatType && Units == other.Units &&
               Prefix == other.Prefix;
    }

    StatName Name = StatName::Damage;
    float Value = 0;
    std::string FormatType; // "0.0" one decimal, "0" whole, empty: the shortest number text
    std::string Units;      // "%" or empty
    std::string Prefix;     // "+" or empty, shown before an increment
};

/// Wraps one provider and computes a derived stat from it each time it is asked; nothing is cached.
class StatDecorator : public IStatsProvider {
public:
    explicit StatDecorator(std::shared_ptr<const IStatsProvider> wrappedEntity)
        : _wrappedEntity(std::move(wrappedEntity)) {}
    UpgradableStat GetStat() const override { return GetStatsInternal(); }

protected:
    virtual UpgradableStat GetStatsInternal() const = 0;
    std::shared_ptr<const IStatsProvider> _wrappedEntity;
};

/// One grade level's increment of a stat. For the percentage-point and second stats (crit, stun, respawn,
/// boost) the ratio is the increment itself; for the others it is a percentage of the wrapped value.
class LevelUpStat : public StatDecorator {
public:
    LevelUpStat(std::shared_ptr<const IStatsProvider> wrappedEntity, float levelUpRatio)
        : StatDecorator(std::move(wrappedEntity)), _levelUpRatio(levelUpRatio) {}

protected:
    UpgradableStat GetStatsInternal() const override { return UpgradeStatLevel(); }

private:
    UpgradableStat UpgradeStatLevel() const;
    float _levelUpRatio;
};

/// The wrapped stat plus another, keeping the wrapped stat's name and texts whatever the other one is.
class SumStat : public StatDecorator {
public:
    SumStat(std::shared_ptr<const IStatsProvider> wrappedEntity, std::shared_ptr<const IStatsProvider> statsToSum)
        : StatDecorator(std::move(wrappedEntity)), _statsToSum(std::move(statsToSum)) {}

protected:
    UpgradableStat GetStatsInternal() const override { return DoStatSumOperation(); }

private:
    UpgradableStat DoStatSumOperation() const;
    std::shared_ptr<const IStatsProvider> _statsToSum;
};

/// Passes the wrapped stat through and keeps the name and value it had when made, for the authors to read.
class InspectorStats : public StatDecorator {
public:
    explicit InspectorStats(std::shared_ptr<const IStatsProvider> wrappedEntity);

    StatName Name = StatName::Damage;
    float Value = 0;

protected:
    UpgradableStat GetStatsInternal() const override { return _wrappedEntity->GetStat(); }
};

} // namespace Quillmoor
