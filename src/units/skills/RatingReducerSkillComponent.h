#pragma once
// A boss skill that takes rating from the player at each use.

#include "units/skills/SkillComponent.h"

namespace Quillmoor {

class RatingReducerSkillComponent : public SkillComponent {
public:
    static void Describe(Engine::Fields<RatingReducerSkillComponent>& fields);

    void Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) override;
    Engine::Task<void> Perform() override;

    int ReduceAmount() const { return _reduceAmount; }

private:
    int _reduceAmount = 5;
    SoundClip _skillSound;
};

} // namespace Quillmoor
