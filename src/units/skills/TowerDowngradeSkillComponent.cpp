/*
 * Picks one random tower in reach that can still lose a grade and lowers it. Init reads the
 * radius, the base class supplies the occupied nodes, and Perform draws from those that pass the
 * grade filter.
 */
#include "units/skills/TowerDowngradeSkillComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/UnitStaticData.h"
#include "world/TowerNode.h"

#include <stdexcept>

namespace Quillmoor {

void TowerDowngradeSkillComponent::Describe(Engine::Fields<TowerDowngradeSkillComponent>& fields) {
    fields.Base<SkillComponent>();
    fields("_skillSound", &TowerDowngradeSkillComponent::_skillSound);
    fields("_radius", &TowerDowngradeSkillComponent::_radius);
}

void TowerDowngradeSkillComponent::Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) {
    SkillComponent::Init(owner, skillData, soundService);
    const auto* data = dynamic_cast<const TowerDowngradeSkillData*>(&skillData);
    if (!data)
        throw std::logic_error(DebugName() + ": the tower downgrade needs a tower-downgrade record");
    _radius = data->Radius();
}

std::vector<TowerNode*> TowerDowngradeSkillComponent::FindTowerNodesForDowngrade() const {
    std::vector<TowerNode*> nodes;
    // Grade index 0 is the first grade and has nothing below it. Of nodes at 0, 2 and 1, the last
    // two remain as candidates.
    for (TowerNode* node : TowerNodesInReach(_radius))
        if (node->TowerGradeIndex() > 0)
            nodes.push_back(node);
    return nodes;
}

Engine::Task<void> TowerDowngradeSkillComponent::Perform() {
    BeginPerform(&_skillSound);
    const std::vector<TowerNode*> nodes = FindTowerNodesForDowngrade();
    // Range leaves out its upper bound, so three candidates give index 0, 1 or 2. With none, the
    // owner is still halted and the sound still plays, but no tower changes.
    if (!nodes.empty())
        nodes.at(size_t(Engine::Random::Game().Range(0, int(nodes.size()))))->DowngradeTower();
    co_return;
}

} // namespace Quillmoor
