#pragma once
// The cheesy: a wedge of cheese with a rose. Near defenders it slows to a creep and frightens them back to their
// tower for a while; it never fights.

#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

class CheesyDetectComponent;
class CheesyStaticData;

class CheesyUnit : public EnemyUnit {
public:
    static void Describe(Engine::Fields<CheesyUnit>& fields);

    void Init() override;
    void Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    /// The detector, then the tree.
    void Tick() override;
    void OnSpawn() override;
    /// At the scare clip's event: every unscared defender near it flees for the record's scare time.
    void TryToScare();

    const CheesyStaticData* StaticData() const { return _staticData; }
    CheesyDetectComponent* DetectComponent() const { return _detectComponent; }

private:
    const CheesyStaticData* _staticData = nullptr;
    CheesyDetectComponent* _detectComponent = nullptr; // on the cheesy's own object
    std::vector<SoundClip> _abilitySounds;
};

} // namespace Quillmoor
