/*
 * Filters and measures targets for a melee defender on top of the base detector. The overrides
 * change what the base accepts and where distances start, while GetNextAvailableEnemy hands out
 * the detected enemies one per call. ModeratorUnit ticks it first in its own frame, then asks it
 * for a candidate and whether the present opponent is still in range.
 */
#include "units/defenders/ModeratorDetectComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/helpers/Utils.h"
#include "units/ai/AiData.h"
#include "units/effects/StealthComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "units/enemies/FakeUnit.h"
#include "world/collectors/UnitCollector.h"

namespace Quillmoor {

void ModeratorDetectComponent::Describe(Engine::Fields<ModeratorDetectComponent>& fields) {
    fields.Base<DetectComponent>();
}

void ModeratorDetectComponent::Tick() {
    DetectComponent::Tick();
    // Moderators strip the stealth of every fake near their wait point, every frame.
    const auto& fakes = UnitCollector::AliveFakeUnits();
    for (size_t i = 0; i < fakes.size(); ++i) {
        FakeUnit* fake = fakes[i];
        StealthComponent* stealth = fake ? fake->GetStealthComponent() : nullptr;
        if (stealth && IsTargetCloseEnough(fake->GetTransform().Position(), _detectRange))
            stealth->DisableStealth();
    }
}

bool ModeratorDetectComponent::UnitCanBeDetected(BasicUnit* unit, float range, Engine::Transform* origin) {
    if (!DetectComponent::UnitCanBeDetected(unit, range, origin))
        return false;
    auto* enemy = dynamic_cast<EnemyUnit*>(unit);
    return enemy && enemy->CombatComponent();
}

// The guard point is looked up on each call, and the unit's own position stands in when there is
// no guard data or point. With range 2, an enemy 1.5 from the point counts even if it is 3 from
// the moderator; exactly 2 still counts.
bool ModeratorDetectComponent::IsTargetCloseEnough(glm::vec3 target, float detectRange) {
    Engine::SceneObject* point = _guardData ? _guardData->GuardPoint.Get() : nullptr;
    const glm::vec3 from = point ? point->GetTransform().Position() : OwnPosition();
    return Utils::DistanceToTarget(from, target) <= detectRange;
}

bool ModeratorDetectComponent::UnitIsCoveredFake(BasicUnit*) {
    return false; // moderators see through a fake's stealth
}

// With three enemies in range the calls give index 0, 1, 2, then null with the index back at 0. A
// list that shrank below the index also gives null and restarts.
EnemyUnit* ModeratorDetectComponent::GetNextAvailableEnemy() {
    const auto& inRange = DetectTargetsInRange(_detectRange);
    if (_enemyIndex >= int(inRange.size())) {
        _enemyIndex = 0;
        return nullptr;
    }
    // The cast is unchecked, so the list must hold only EnemyUnit objects; UnitCanBeDetected
    // accepts nothing else.
    return static_cast<EnemyUnit*>(inRange[size_t(_enemyIndex++)]);
}

bool ModeratorDetectComponent::EnemyInRange(EnemyUnit* enemy) {
    return enemy && IsTargetCloseEnough(enemy->GetTransform().Position(), _detectRange);
}

} // namespace Quillmoor
