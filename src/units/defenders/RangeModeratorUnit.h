#pragma once
// The jet-pack moderator: it hovers above its wait point and shoots the nearest enemy in range. Enemies never
// pair with it in melee; it also strips the stealth of fakes near it.

#include "units/defenders/DefenderUnit.h"

namespace Quillmoor {

class FakeExposeDetectComponent;
class RangeModeratorShootComponent;

class RangeModeratorUnit : public DefenderUnit {
public:
    static void Describe(Engine::Fields<RangeModeratorUnit>& fields);

    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, const std::vector<UpgradableStat>& statBoost,
                   ISoundService& soundService, ITalentService& talentService) override;
    using DefenderUnit::Construct;
    void OnSpawn() override;
    /// The shooter's countdown, the detector, then the tree.
    void Tick() override;
    /// A shot from fire point attackPosition, at the event of the shooting clip.
    void Shoot(int attackPosition);

    FakeExposeDetectComponent* DetectComponent() const { return _detectComponent; }
    RangeModeratorShootComponent* ShootComponent() const { return _shootComponent; }
    /// The navigation agent's height at Init: its flying height.
    float DefaultBaseOffset() const { return _defaultBaseOffset; }

private:
    FakeExposeDetectComponent* _detectComponent = nullptr; // on the unit's own object
    RangeModeratorShootComponent* _shootComponent = nullptr;
    float _defaultBaseOffset = 0;
};

} // namespace Quillmoor
