// The troll boss's hold on its rating skill: finding it, hearing its uses, starting and stopping its loop.
#include "units/enemies/TrollUnit.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "units/skills/RatingReducerSkillComponent.h"

#include <stdexcept>

namespace Quillmoor {

void TrollUnit::FindSkill() {
    _ratingReducerSkillComponent = Owner().GetComponent<RatingReducerSkillComponent>();
}

// Accepts null, so callers can pass the result of a failed component lookup directly.
bool TrollUnit::SkillIsRunning(const RatingReducerSkillComponent* skill) {
    return skill && skill->Status() == ESkillStatus::Running;
}

void TrollUnit::InitSkill(const TrollBossStaticData& staticData) {
    if (!_ratingReducerSkillComponent)
        return; // a troll without the skill simply has none
    // Only the first entry is used. An empty list or a null first entry is an error, but only for
    // a troll that carries the component.
    const std::vector<const SkillData*> skills = staticData.SkillsData();
    if (skills.empty() || !skills.front())
        throw std::logic_error(DebugName() + ": a troll boss record needs its rating skill");
    _ratingReducerSkillComponent->Init(*this, *skills.front(), *_soundService);
}

void TrollUnit::StartSkill() {
    if (_ratingReducerSkillComponent)
        TasksExtensions::HandleExceptions(_ratingReducerSkillComponent->Execute());
}

// Can be reached twice for one boss, from KilledInBattle and again from OnUnitDestroyed, and also
// for a troll whose skill never started. Stop therefore has to tolerate both.
void TrollUnit::StopSkill() {
    if (_ratingReducerSkillComponent)
        _ratingReducerSkillComponent->Stop();
}

void TrollUnit::ListenToSkill(bool listen) {
    RatingReducerSkillComponent* skill = _ratingReducerSkillComponent;
    if (!skill)
        return;
    // Removal names the same object and method as the addition, so the two lines must change
    // together.
    if (listen)
        skill->OnSkillUse.Add(this, &TrollUnit::PlayRatingReduceSkillAnimation);
    else
        skill->OnSkillUse.Remove(this, &TrollUnit::PlayRatingReduceSkillAnimation);
}

} // namespace Quillmoor
