#pragma once
// The smile: a huge rolling grin that flattens every defender it rolls into. It only walks; the contact does
// the fighting, holding the smile still a moment before the defender falls.

#include "units/enemies/EnemyUnit.h"

#include <memory>

namespace Quillmoor {

class CollisionDestroySystem;

class SmileUnit : public EnemyUnit {
public:
    static void Describe(Engine::Fields<SmileUnit>& fields);
    SmileUnit();
    ~SmileUnit() override;

    void Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) override;
    using EnemyUnit::Construct;
    void OnSpawn() override;
    /// The contact first, then the tree.
    void Tick() override;

    CollisionDestroySystem* DestroySystem() const { return _destroySystem.get(); }

private:
    std::unique_ptr<CollisionDestroySystem> _destroySystem;
};

} // namespace Quillmoor
