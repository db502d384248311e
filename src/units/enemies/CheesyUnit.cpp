/*
 * Runs an enemy that scares defenders instead of fighting them. The detector refreshes its list of
 * unscared defenders at the start of each tick, and the sequence added in OnSpawn then acts on it.
 * TryToScare marks the listed defenders by writing their scare data; their own behaviour has to
 * react to it. Init must run before Construct, which throws without a detector or a cheesy record.
 */
#include "units/enemies/CheesyUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "units/ai/AiData.h"
#include "units/ai/AiSequences.h"
#include "units/ai/sequences/EnemySequences.h"
#include "units/defenders/DefenderUnit.h"
#include "units/enemies/EnemyDetectComponents.h"

namespace Quillmoor {

namespace {
constexpr float CheesyGrowIn = 0.6f; // seconds
} // namespace

void CheesyUnit::Describe(Engine::Fields<CheesyUnit>& fields) {
    fields.Base<EnemyUnit>();
    fields("_abilitySounds", &CheesyUnit::_abilitySounds);
    // Registered under its name so that it can be triggered by that name; renaming one side alone
    // breaks the link.
    fields.Action("TryToScare", &CheesyUnit::TryToScare);
}

void CheesyUnit::Init() {
    _detectComponent = Owner().GetComponent<CheesyDetectComponent>();
    EnemyUnit::Init();
}

void CheesyUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(baseUnitStaticData, soundService);
    _staticData = dynamic_cast<const CheesyStaticData*>(&baseUnitStaticData);
    if (!_staticData)
        throw std::logic_error(DebugName() + ": a cheesy needs a cheesy record, not " +
                               std::string(baseUnitStaticData.KindName()));
    if (!_detectComponent)
        throw std::logic_error(DebugName() + ": a cheesy needs its detector");
    _detectComponent->Construct(_staticData->DetectRange(), _staticData->DetectMask());
    _scaleTweenDuration = CheesyGrowIn;
}

void CheesyUnit::Tick() {
    // The detector goes first, so the tree sees this tick's defenders and not the previous ones.
    if (_detectComponent)
        _detectComponent->Tick();
    BasicUnit::Tick();
}

void CheesyUnit::OnSpawn() {
    EnemyUnit::OnSpawn();
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<CheesyAiSequence>(*this, _detectComponent, SpeedController()));
}

// The voice line plays even when no defender is near, since the sound does not depend on the list.
void CheesyUnit::TryToScare() {
    if (const SoundClip* line = AnyClip(_abilitySounds); _soundService && line)
        _soundService->PlaySound(*line);
    if (!_detectComponent || !_staticData)
        return;
    const std::vector<DefenderUnit*> defenders = _detectComponent->DefenderUnits(); // a copy: scares may change it
    // A defender without scare data can be in the list, because the detector counts it as
    // unscared; it is skipped here.
    for (DefenderUnit* defender : defenders)
        if (ScaryData* scare = defender->ScareData()) {
            scare->IsScaried = true;
            // The elapsed time starts from zero together with the new duration, so time left over
            // from an earlier scare does not shorten this one.
            scare->TimePassed = 0;
            scare->Duration = _staticData->DefenderUnitScareDuration();
        }
}

} // namespace Quillmoor
