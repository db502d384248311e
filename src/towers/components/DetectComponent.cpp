/*
 * Answers range queries over the living units and keeps one current target between ticks. A query
 * passes each unit through the virtual UnitCanBeDetected, which tests distance, layer and stealth,
 * so a derived detector changes the outcome by overriding that test or the distance check beneath
 * it. Construct must come before the first query, since it supplies the range and the layer mask.
 */
#include "towers/components/DetectComponent.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/helpers/Utils.h"
#include "units/BasicUnit.h"
#include "units/effects/StealthComponent.h"
#include "units/enemies/FakeUnit.h"
#include "world/collectors/UnitCollector.h"

#include <limits>

namespace Quillmoor {

namespace {
bool StealthActive(BasicUnit* unit) {
    // A null unit or one that is not a fake casts to null and counts as not hidden, so callers may
    // pass an empty target.
    auto* fake = dynamic_cast<FakeUnit*>(unit);
    StealthComponent* stealth = fake ? fake->GetStealthComponent() : nullptr;
    return stealth && stealth->IsActive();
}
glm::vec3 UnitPosition(BasicUnit& unit) {
    return unit.GetTransform().Position();
}
} // namespace

DetectComponent::DetectComponent() {
    _targetsInRange.reserve(MAX_UNITS_IN_RANGE);
}

void DetectComponent::Construct(float detectRange, Engine::LayerMask whatCanBeDetected) {
    _detectRange = detectRange;
    _basicRange = detectRange;
    WhatCanBeDetected = whatCanBeDetected;
    _thisTransform = &GetTransform();
}

BasicUnit* DetectComponent::CurrentUnitTarget() const {
    return _currentUnitTarget.Get();
}

glm::vec3 DetectComponent::OwnPosition() const {
    return _thisTransform ? _thisTransform->Position() : GetTransform().Position();
}

void DetectComponent::Tick() {
    if (UnitIsCoveredFake(_currentUnitTarget.Get()))
        _currentUnitTarget = nullptr;
}

bool DetectComponent::UnitCanBeDetected(BasicUnit* unit, float range, Engine::Transform*) {
    if (!unit)
        return false;
    return IsTargetCloseEnough(UnitPosition(*unit), range) &&
           Utils::IsLayerMaskHasLayer(WhatCanBeDetected, unit->Owner().Layer()) && !UnitIsCoveredFake(unit);
}

bool DetectComponent::IsTargetCloseEnough(glm::vec3 target) {
    // Uses the boosted range and goes through the virtual overload, so an override of that one
    // also decides here. A unit exactly at the range still counts as inside.
    return IsTargetCloseEnough(target, _detectRange);
}

bool DetectComponent::IsTargetCloseEnough(glm::vec3 target, float detectRange) {
    return Utils::DistanceToTarget(OwnPosition(), target) <= detectRange;
}

bool DetectComponent::UnitIsCoveredFake(BasicUnit* unit) {
    return StealthActive(unit);
}

const std::vector<BasicUnit*>& DetectComponent::DetectTargetsInRange(float range) {
    _targetsInRange.clear();
    const auto& units = UnitCollector::AliveUnits();
    for (size_t i = 0; i < units.size(); ++i)
        if (UnitCanBeDetected(units[i], range, nullptr))
            _targetsInRange.push_back(units[i]);
    return _targetsInRange;
}

void DetectComponent::ChangeStatBoost(float boostPercent, bool active) {
    // With a base range of 10, boosts of 0.2 and 0.1 give 13; switching the first off leaves 11.
    const float change = _basicRange * boostPercent;
    _detectRange += active ? change : -change;
}

void ClosestTargetDetectComponent::Tick() {
    DetectComponent::Tick();
    BasicUnit* target = _currentUnitTarget.Get();
    if (!target) {
        const auto& candidates = DetectTargetsInRange(_detectRange);
        const glm::vec3 origin = OwnPosition();
        BasicUnit* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (BasicUnit* unit : candidates) {
            const float distance = Utils::DistanceToTarget(origin, UnitPosition(*unit));
            // The strict comparison lets the earlier unit in the list win a tie.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = unit;
            }
        }
        _currentUnitTarget = best;
    } else if (!IsTargetCloseEnough(UnitPosition(*target))) {
        // The search runs only in a tick that starts without a target, so after a target walks out
        // of range its successor is picked on the next tick.
        _currentUnitTarget = nullptr;
    }
}

void FakeExposeDetectComponent::Tick() {
    // Runs before the exposure below: a fake still hidden during this search is passed over, and
    // can become the target on the next tick at the earliest.
    ClosestTargetDetectComponent::Tick();
    const auto& fakes = UnitCollector::AliveFakeUnits();
    for (size_t i = 0; i < fakes.size(); ++i) {
        StealthComponent* stealth = fakes[i]->GetStealthComponent();
        if (stealth && IsTargetCloseEnough(fakes[i]->GetTransform().Position()))
            stealth->DisableStealth();
    }
}

void GatesDetectComponent::Awake() {
    // Copies the mask from this class's own field into the public one that the queries read, and
    // sets the base range.
    Construct(_detectRange, _whatCanBeDetected);
}

// Leaves out the stealth test of the base class, so hidden fakes near the gates count as enemies
// too.
bool GatesDetectComponent::UnitCanBeDetected(BasicUnit* unit, float range, Engine::Transform*) {
    if (!unit)
        return false;
    return IsTargetCloseEnough(UnitPosition(*unit), range) &&
           Utils::IsLayerMaskHasLayer(WhatCanBeDetected, unit->Owner().Layer());
}

bool GatesDetectComponent::IsTargetCloseEnough(glm::vec3 target, float detectRange) {
    const glm::vec3 from = _detectPosition ? _detectPosition->GetTransform().Position() : OwnPosition();
    return Utils::DistanceToTarget(from, target) <= detectRange;
}

bool GatesDetectComponent::HasEnemiesInRange() {
    return !DetectTargetsInRange(_detectRange).empty();
}

} // namespace Quillmoor
