#pragma once
// A boss skill that knocks one tower within its reach down a grade.

#include "units/skills/SkillComponent.h"

#include <vector>

namespace Quillmoor {

class TowerNode;

class TowerDowngradeSkillComponent : public SkillComponent {
public:
    static void Describe(Engine::Fields<TowerDowngradeSkillComponent>& fields);

    void Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) override;
    Engine::Task<void> Perform() override;

    /// Nodes within the radius whose tower stands above its first grade.
    std::vector<TowerNode*> FindTowerNodesForDowngrade() const;
    float Radius() const { return _radius; }

private:
    SoundClip _skillSound;
    float _radius = 5;
};

} // namespace Quillmoor
