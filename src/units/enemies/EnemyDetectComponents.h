#pragma once
// The detectors that enemies carry. The teddy's picks one defender to shoot at from afar, measured from its own
// overlap point; the cheesy's lists every defender near it that is not frightened yet.

#include "towers/components/DetectComponent.h"

#include <vector>

namespace Quillmoor {

class DefenderUnit;

class BearDetectComponent : public DetectComponent {
public:
    static void Describe(Engine::Fields<BearDetectComponent>& fields);

    /// The base tick; then, without a target, the first defender in range that may be engaged.
    void Tick() override;
    bool IsTargetCloseEnough(glm::vec3 target, float range) override;
    using DetectComponent::IsTargetCloseEnough;
    /// False for none; else whether it stands within the detect range of the overlap point.
    bool UnitInRange(BasicUnit* unit);

private:
    glm::vec3 OverlapPosition() const;

    Engine::Ref<Engine::SceneObject> _overlapTransform;
};

class CheesyDetectComponent : public DetectComponent {
public:
    static void Describe(Engine::Fields<CheesyDetectComponent>& fields);

    /// The base tick, then a new list of the unscared defenders in range.
    void Tick() override;
    const std::vector<DefenderUnit*>& DefenderUnits() const { return _defenderUnits; }

private:
    std::vector<DefenderUnit*> _defenderUnits; // rebuilt every tick; read within the frame only
};

} // namespace Quillmoor
