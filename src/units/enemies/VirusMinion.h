#pragma once
// The virus minion: a small spiked sphere that the virus boss throws onto the road. It walks the boss's road and
// spends itself on the first defender it touches, infecting or wounding it.

#include "infrastructure/services/ISoundService.h"
#include "units/enemies/EnemyUnit.h"

#include <memory>

namespace Quillmoor {

class CollisionInfectSystem;
class IUnitFactory;

class VirusMinion : public EnemyUnit {
public:
    static void Describe(Engine::Fields<VirusMinion>& fields);
    VirusMinion();
    ~VirusMinion() override;

    using BasicUnit::Inject;
    void Inject(IUnitFactory& unitFactory);
    void Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    void OnSpawn() override;
    /// The contact first, then the tree.
    void Tick() override;
    void PlayInfectionClip();

    CollisionInfectSystem* InfectSystem() const { return _infectSystem.get(); }

protected:
    void OnUnitDestroyed() override;

private:
    std::unique_ptr<CollisionInfectSystem> _infectSystem;
    IUnitFactory* _unitFactory = nullptr; // services outlive every scene
    SoundClip _infectionClip;
};

} // namespace Quillmoor
