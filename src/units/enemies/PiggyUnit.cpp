/*
 * Runs an enemy that fights nobody but shifts tower prices through two paired events. OnSpawn
 * announces the rise and remembers its size; OnUnitDestroyed announces the same amount negated.
 * The _priceRaised flag ties the two together, so that each rise is matched by one return.
 */
#include "units/enemies/PiggyUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "units/ai/AiSequences.h"
#include "units/ai/sequences/EnemySequences.h"

namespace Quillmoor {

namespace {
constexpr float PiggyGrowIn = 0.6f; // seconds
} // namespace

void PiggyUnit::Describe(Engine::Fields<PiggyUnit>& fields) {
    fields.Base<EnemyUnit>();
}

void PiggyUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(baseUnitStaticData, soundService);
    _staticData = dynamic_cast<const PiggyStaticData*>(&baseUnitStaticData);
    if (!_staticData)
        throw std::logic_error(DebugName() + ": a piggy needs a piggy record, not " +
                               std::string(baseUnitStaticData.KindName()));
    _scaleTweenDuration = PiggyGrowIn;
}

void PiggyUnit::OnSpawn() {
    EnemyUnit::OnSpawn();
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<PiggyAiSequence>(*this));
    // The flag keeps a repeated spawn call from raising the prices twice.
    if (_staticData && !_priceRaised) {
        _priceRaised = true;
        _priceRise = float(_staticData->CostModifierPercent());
        EventHub::PiggySpawn(_priceRise);
    }
}

void PiggyUnit::OnUnitDestroyed() {
    // Only a rise that was made is taken back: a piggy gone before its spawn never raised the prices.
    if (_priceRaised) {
        // Cleared before the event goes out, so a second call finds nothing to give back. It also
        // lets a later spawn raise the prices anew.
        _priceRaised = false;
        // With a modifier of 10, the spawn sends 10 and this sends -10.
        EventHub::PiggyDied(-_priceRise);
    }
    EnemyUnit::OnUnitDestroyed();
}

} // namespace Quillmoor
