#pragma once
// One named tower stat with its display texts. Grades list their stats with it, and the saved progress keeps
// each grade's bought increases as a list of them.

#include "infrastructure/data/Enums.h"

#include <string>

namespace Quillmoor {

struct UpgradableStat {
    StatName Name = StatName::Damage;
    float Value = 0;
    std::string FormatType;
    std::string Units;
    std::string Prefix;

    UpgradableStat() = default;
    UpgradableStat(StatName name, float value) : Name(name), Value(value) {}

    UpgradableStat GetStat() const { return *this; }
};

} // namespace Quillmoor
