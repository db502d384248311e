/*
 * Drives an enemy whose attack is a collision check made on each tick instead of an animated blow.
 * Construct builds the collision system from the record, the transform and the speed controller,
 * and Tick runs it ahead of the behaviour tree.
 */
#include "units/enemies/SmileUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/UnitStaticData.h"
#include "units/ai/BehaviourTree.h"
#include "units/ai/sequences/ContactSequences.h"
#include "units/collision/CollisionDestroySystem.h"

#include <stdexcept>

namespace Quillmoor {

void SmileUnit::Describe(Engine::Fields<SmileUnit>& fields) {
    fields.Base<EnemyUnit>();
}

// Defined here and not in the header, because unique_ptr needs the complete CollisionDestroySystem
// to delete it and the header only declares that class.
SmileUnit::SmileUnit() = default;
SmileUnit::~SmileUnit() = default;

void SmileUnit::Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(enemyStaticData, soundService);
    const auto* record = dynamic_cast<const SmileStaticData*>(&enemyStaticData);
    if (!record)
        throw std::logic_error(DebugName() + ": a smile needs a smile record, not " +
                               std::string(enemyStaticData.KindName()));
    _destroySystem = std::make_unique<CollisionDestroySystem>(*record, *CachedTransform(), *SpeedController());
    _scaleTweenDuration = 0.65f;
    _stoppingDistance = 0.65f;
}

void SmileUnit::OnSpawn() {
    EnemyUnit::OnSpawn();
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<SmileAiSequence>(*this));
}

void SmileUnit::Tick() {
    // The system is null until Construct has succeeded; until then only the base tick runs.
    if (_destroySystem)
        _destroySystem->UpdateCollision();
    EnemyUnit::Tick();
}

} // namespace Quillmoor
