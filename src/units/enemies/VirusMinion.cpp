/*
 * Drives an enemy that attacks by touch and dies of it. Construct builds the infection system and
 * gives it a callback that ends in KilledInBattle; Tick runs that system before the behaviour
 * tree. The system's OnInfection event plays the sound, from Construct until OnUnitDestroyed.
 */
#include "units/enemies/VirusMinion.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/ai/BehaviourTree.h"
#include "units/ai/sequences/ContactSequences.h"
#include "units/collision/CollisionInfectSystem.h"

#include <stdexcept>

namespace Quillmoor {

void VirusMinion::Describe(Engine::Fields<VirusMinion>& fields) {
    fields.Base<EnemyUnit>();
    fields("_infectionClip", &VirusMinion::_infectionClip);
    // The cast picks one overload: the header also brings in the Inject methods of BasicUnit, so
    // the bare name would be ambiguous.
    fields.Inject(static_cast<void (VirusMinion::*)(IUnitFactory&)>(&VirusMinion::Inject));
}

VirusMinion::VirusMinion() = default;
VirusMinion::~VirusMinion() = default;

void VirusMinion::Inject(IUnitFactory& unitFactory) {
    _unitFactory = &unitFactory;
}

void VirusMinion::Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(enemyStaticData, soundService);
    const auto* record = dynamic_cast<const VirusStaticData*>(&enemyStaticData);
    if (!record)
        throw std::logic_error(DebugName() + ": a virus minion needs a virus record, not " +
                               std::string(enemyStaticData.KindName()));
    // The minion spends itself on its first contact, paying its reward like any kill.
    Engine::Ref<VirusMinion> self = *this;
    // The factory pointer is passed as it is now, so Inject has to come before Construct.
    _infectSystem = std::make_unique<CollisionInfectSystem>(*record, *CachedTransform(), *GetMoveData(), _unitFactory,
                                                            *SpeedController(), [self] {
                                                                // The callback holds a Ref instead of a bare this
                                                                // and looks the minion up when called, doing nothing
                                                                // if it is gone.
                                                                if (VirusMinion* minion = self.Get())
                                                                    minion->KilledInBattle();
                                                            });
    _scaleTweenDuration = 0.65f;
    _stoppingDistance = 0.65f;
    _infectSystem->OnInfection.Add(this, &VirusMinion::PlayInfectionClip);
}

void VirusMinion::OnSpawn() {
    EnemyUnit::OnSpawn();
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<VirusMinionAiSequence>(*this));
}

void VirusMinion::Tick() {
    // Contact may kill the minion inside this call, and the base tick still follows in the same
    // frame.
    if (_infectSystem)
        _infectSystem->UpdateCollision();
    EnemyUnit::Tick();
}

void VirusMinion::PlayInfectionClip() {
    if (_soundService && _infectionClip.Clip)
        _soundService->PlaySound(_infectionClip);
}

void VirusMinion::OnUnitDestroyed() {
    // The system is missing if Construct never ran or threw on a wrong record; then there is no
    // subscription to remove.
    if (_infectSystem)
        _infectSystem->OnInfection.Remove(this, &VirusMinion::PlayInfectionClip);
    EnemyUnit::OnUnitDestroyed();
}

} // namespace Quillmoor
