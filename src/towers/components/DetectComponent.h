#pragma once
// Target detection: which living units stand within a range of this object, and the one a tower aims at.
// Towers tick their detector from their own tick; the unit kinds and the gates derive their own variants.
// References to units are weak: a destroyed unit reads as no target.

#include "engine/core/Object.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Quillmoor {

class BasicUnit;

class DetectComponent : public Engine::Component {
public:
    static constexpr int MAX_UNITS_IN_RANGE = 30;

    static void Describe(Engine::Fields<DetectComponent>& fields);
    DetectComponent();

    virtual void Construct(float detectRange, Engine::LayerMask whatCanBeDetected);
    /// Drops a target that has turned into a hidden fake.
    virtual void Tick();
    virtual bool UnitCanBeDetected(BasicUnit* unit, float range, Engine::Transform* origin);
    virtual bool IsTargetCloseEnough(glm::vec3 target);
    virtual bool IsTargetCloseEnough(glm::vec3 target, float detectRange);
    virtual bool UnitIsCoveredFake(BasicUnit* unit);

    /// Every detectable unit within range, in registry order, in one list reused by every query: do not keep it
    /// past the next query of this detector.
    const std::vector<BasicUnit*>& DetectTargetsInRange(float range);
    /// A totem's boost: the range grows (or shrinks back) by a fraction of the range before boosts.
    void ChangeStatBoost(float boostPercent, bool active);
    float GetRangeBoost() const { return _detectRange - _basicRange; }

    float DetectRange() const { return _detectRange; }
    BasicUnit* CurrentUnitTarget() const;

    Engine::LayerMask WhatCanBeDetected = 0;

protected:
    glm::vec3 OwnPosition() const;

    float _detectRange = 0;
    Engine::Transform* _thisTransform = nullptr;
    float _basicRange = 0;
    std::vector<BasicUnit*> _targetsInRange;
    Engine::Ref<BasicUnit> _currentUnitTarget;
};

/// Aims at the nearest detectable unit and keeps it until it leaves the range.
class ClosestTargetDetectComponent : public DetectComponent {
public:
    static void Describe(Engine::Fields<ClosestTargetDetectComponent>& fields);
    void Tick() override;
};

/// As the closest-target detector, and strips the stealth of every fake within range.
class FakeExposeDetectComponent : public ClosestTargetDetectComponent {
public:
    static void Describe(Engine::Fields<FakeExposeDetectComponent>& fields);
    void Tick() override;
};

/// Only answers whether an enemy is near the base's gates, measured from a point of its own.
class GatesDetectComponent : public DetectComponent {
public:
    static void Describe(Engine::Fields<GatesDetectComponent>& fields);

    bool UnitCanBeDetected(BasicUnit* unit, float range, Engine::Transform* origin) override;
    bool IsTargetCloseEnough(glm::vec3 target, float detectRange) override;
    bool HasEnemiesInRange();

protected:
    void Awake() override;

private:
    Engine::LayerMask _whatCanBeDetected = 0;
    Engine::Ref<Engine::SceneObject> _detectPosition;
};

} // namespace Quillmoor
