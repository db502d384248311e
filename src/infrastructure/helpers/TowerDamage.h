#pragma once
// The damage a tower grade deals, as its card in the tower menu names it and as a player weighs it against the
// enemies' resistances.

#include "infrastructure/data/Enums.h"

#include <optional>

namespace Quillmoor {

class PrefabStaticData;

/// The damage type of a grade's family record: a moderator's is that of its guards; none for the towers that
/// deal no damage of their own.
std::optional<DamageType> DamageTypeOf(const PrefabStaticData* family);

} // namespace Quillmoor
