/*
 * Takes a fixed amount from the player through Stats at each use of the skill. Init reads that
 * amount from the skill's record, and the loop in SkillComponent decides when Perform runs.
 */
#include "units/skills/RatingReducerSkillComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/UnitStaticData.h"
#include "world/Stats.h"

#include <stdexcept>

namespace Quillmoor {

void RatingReducerSkillComponent::Describe(Engine::Fields<RatingReducerSkillComponent>& fields) {
    fields.Base<SkillComponent>();
    fields("_reduceAmount", &RatingReducerSkillComponent::_reduceAmount);
    fields("_skillSound", &RatingReducerSkillComponent::_skillSound);
}

void RatingReducerSkillComponent::Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) {
    SkillComponent::Init(owner, skillData, soundService);
    const auto* data = dynamic_cast<const RatingReduceSkillData*>(&skillData);
    if (!data)
        throw std::logic_error(DebugName() + ": the rating reducer needs a rating-reduce record");
    _reduceAmount = data->ReduceAmount();
}

Engine::Task<void> RatingReducerSkillComponent::Perform() {
    BeginPerform(&_skillSound);
    // Nothing here waits, so the base loop goes on to the delay after use as soon as the amount is
    // taken.
    Stats::DecreaseMoney(_reduceAmount);
    co_return;
}

} // namespace Quillmoor
