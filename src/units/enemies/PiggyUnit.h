#pragma once
// The piggy: a piggy bank with a price tag. It only walks, but while it lives every tower costs more to build or
// upgrade.

#include "units/enemies/EnemyUnit.h"

namespace Quillmoor {

class PiggyStaticData;

class PiggyUnit : public EnemyUnit {
public:
    static void Describe(Engine::Fields<PiggyUnit>& fields);

    void Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    /// The walk, then the price rise.
    void OnSpawn() override;

protected:
    /// Takes its price rise back, however it leaves.
    void OnUnitDestroyed() override;

private:
    const PiggyStaticData* _staticData = nullptr;
    bool _priceRaised = false;
    float _priceRise = 0; // what this piggy added to the prices, given back exactly when it leaves
};

} // namespace Quillmoor
