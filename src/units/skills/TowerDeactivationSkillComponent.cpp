/*
 * Turns one use of the skill into a call on each tower node in reach, plus a visible bolt per
 * node. Init takes the duration and the radius from the record; Perform gathers the nodes through
 * the base class and handles them in the same frame, without waiting for any bolt.
 */
#include "units/skills/TowerDeactivationSkillComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "towers/projectiles/LightningBase.h"
#include "world/TowerNode.h"

#include <stdexcept>

namespace Quillmoor {

void TowerDeactivationSkillComponent::Describe(Engine::Fields<TowerDeactivationSkillComponent>& fields) {
    fields.Base<SkillComponent>();
    fields("_skillSound", &TowerDeactivationSkillComponent::_skillSound);
    fields("_deactivationParticles", &TowerDeactivationSkillComponent::_deactivationParticles);
    fields("_duration", &TowerDeactivationSkillComponent::_duration);
    fields("_radius", &TowerDeactivationSkillComponent::_radius);
}

void TowerDeactivationSkillComponent::Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) {
    SkillComponent::Init(owner, skillData, soundService);
    const auto* data = dynamic_cast<const TowerDeactivationSkillData*>(&skillData);
    if (!data)
        throw std::logic_error(DebugName() + ": the tower deactivation needs a tower-deactivation record");
    // A record of 2.5 seconds is stored as 2500, the unit DeactivateTower hands to the node.
    _duration = int(data->Duration() * 1000.0f); // seconds to whole milliseconds, cut toward zero
    _radius = data->Radius();
}

std::vector<TowerNode*> TowerDeactivationSkillComponent::FindNearestTowerNodes() const {
    return TowerNodesInReach(_radius);
}

Engine::Task<void> TowerDeactivationSkillComponent::Perform() {
    BeginPerform(&_skillSound);
    DeactivateTowers(FindNearestTowerNodes());
    co_return;
}

void TowerDeactivationSkillComponent::DeactivateTowers(const std::vector<TowerNode*>& nodes) {
    for (TowerNode* node : nodes)
        DeactivateTower(*node);
}

void TowerDeactivationSkillComponent::DeactivateTower(TowerNode& node) {
    // Comes before the check for a bolt template, so a skill without particles still switches the
    // tower off.
    node.DeactivateByVirus(_duration);
    if (_deactivationParticles.Empty())
        return;
    // The bolt starts at the skill's own position with no rotation (glm's quaternion takes w
    // first) and is then sent to the node's owner. When the spawn gives nothing, the use merely
    // goes without this bolt.
    auto* bolt = Engine::Pool::Spawn<TowerDeactivationBolt>(
        _deactivationParticles, Engine::Placement{nullptr, GetTransform().Position(), glm::quat(1, 0, 0, 0)});
    if (bolt)
        bolt->SeekTarget(&node.Owner());
}

} // namespace Quillmoor
