#pragma once
// The bomb-vest moderator: it fights like any melee moderator and blows up when it falls, hurting every enemy
// near it. Infected by a virus it dies quietly.

#include "units/defenders/ModeratorUnit.h"

namespace Quillmoor {

class ExplosionComponent;

class TerminatorModeratorUnit : public ModeratorUnit {
public:
    static void Describe(Engine::Fields<TerminatorModeratorUnit>& fields);

    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, const std::vector<UpgradableStat>& statBoost,
                   ISoundService& soundService, ITalentService& talentService) override;
    using ModeratorUnit::Construct;
    /// The defender's death, then the blast.
    void KilledInBattle() override;
    /// The virus passes true: the defender dies without the blast.
    void KilledInBattle(bool infected);

    ExplosionComponent* GetExplosionComponent() const { return _explosionComponent; }

private:
    ExplosionComponent* _explosionComponent = nullptr; // on the unit's own object
};

} // namespace Quillmoor
