/*
 * Picks defenders out of the units that the base detector finds in range. The bear's detector
 * keeps a single target and searches only when it has none, while the cheesy's rebuilds a whole
 * list each tick. Both run the base tick first and then filter the candidates by type and state.
 */
#include "units/enemies/EnemyDetectComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/Utils.h"
#include "units/ai/AiData.h"
#include "units/defenders/DefenderUnit.h"

namespace Quillmoor {

void BearDetectComponent::Describe(Engine::Fields<BearDetectComponent>& fields) {
    fields.Base<DetectComponent>();
    fields("_overlapTransform", &BearDetectComponent::_overlapTransform);
}

glm::vec3 BearDetectComponent::OverlapPosition() const {
    Engine::SceneObject* overlap = _overlapTransform.Get();
    // Without an overlap object, distances are measured from the unit's own position.
    return overlap ? overlap->GetTransform().Position() : OwnPosition();
}

void BearDetectComponent::Tick() {
    DetectComponent::Tick();
    if (_currentUnitTarget.Get())
        return; // held until it is gone
    const auto& candidates = DetectTargetsInRange(_detectRange);
    for (BasicUnit* unit : candidates) {
        auto* defender = dynamic_cast<DefenderUnit*>(unit);
        AttackData* attackData = defender ? defender->GetAttackData() : nullptr;
        // Units that are not defenders, or that have no attack data, are passed over; the first
        // match in the candidates' order wins, not the nearest.
        if (attackData && attackData->CanAttacked) {
            _currentUnitTarget = unit;
            return;
        }
    }
}

bool BearDetectComponent::IsTargetCloseEnough(glm::vec3 target, float range) {
    // The limit is inclusive: at a range of 5, a target exactly 5 away is close enough.
    return Utils::DistanceToTarget(OverlapPosition(), target) <= range;
}

bool BearDetectComponent::UnitInRange(BasicUnit* unit) {
    return unit && IsTargetCloseEnough(unit->GetTransform().Position(), _detectRange);
}

void CheesyDetectComponent::Describe(Engine::Fields<CheesyDetectComponent>& fields) {
    fields.Base<DetectComponent>();
}

void CheesyDetectComponent::Tick() {
    DetectComponent::Tick();
    std::vector<DefenderUnit*> defenders;
    for (BasicUnit* unit : DetectTargetsInRange(_detectRange)) {
        auto* defender = dynamic_cast<DefenderUnit*>(unit);
        ScaryData* scare = defender ? defender->ScareData() : nullptr;
        // A defender without scare data counts as unscared and stays in the list.
        if (defender && !(scare && scare->IsScaried))
            defenders.push_back(defender);
    }
    _defenderUnits = std::move(defenders);
}

} // namespace Quillmoor
