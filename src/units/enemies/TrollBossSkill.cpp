// The troll boss's hold on its rating skill: finding it, hearing its uses, starting and stopping its loop.
#include "units/enemies/TrollUnit.h"

namespace Quillmoor {

void TrollUnit::FindSkill() {
    _ratingReducerSkillComponent = nullptr;
}

bool TrollUnit::SkillIsRunning(const RatingReducerSkillComponent*) {
    return false;
}

void TrollUnit::InitSkill(const TrollBossStaticData&) {}

void TrollUnit::StartSkill() {}

void TrollUnit::StopSkill() {}

void TrollUnit::ListenToSkill(bool) {}

} // namespace Quillmoor
