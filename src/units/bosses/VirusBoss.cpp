/*
 * Extends the enemy life cycle at each stage: Init finds the optional components, Construct checks
 * the record and builds the contact system from it, and OnSpawn adds the AI sequence and starts
 * the skills. Tick then drives the contact system, and OnUnitDestroyed halts the skills. The
 * stages lean on each other, since OnSpawn reads the record stored by Construct and the components
 * found by Init.
 */
#include "units/bosses/VirusBoss.h"

#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/scene/FieldsImpl.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/ai/BehaviourTree.h"
#include "units/ai/sequences/ContactSequences.h"
#include "units/collision/CollisionInfectSystem.h"
#include "units/effects/SpeedAccelerationComponent.h"
#include "units/skills/TowerDeactivationSkillComponent.h"
#include "units/skills/VirusMinionSpawnSkillComponent.h"

#include <stdexcept>

namespace Quillmoor {

void VirusBoss::Describe(Engine::Fields<VirusBoss>& fields) {
    fields.Base<EnemyUnit>();
    fields.Inject(static_cast<void (VirusBoss::*)(IUnitFactory&, Engine::Device&)>(&VirusBoss::Inject));
}

VirusBoss::VirusBoss() = default;
VirusBoss::~VirusBoss() = default;

void VirusBoss::Inject(IUnitFactory& unitFactory, Engine::Device& device) {
    _unitFactory = &unitFactory;
    _device = &device;
}

// Has to run before Construct, which passes the acceleration values on only if the component was
// already found here. A component the object lacks stays null, and each later use checks for that.
void VirusBoss::Init() {
    EnemyUnit::Init();
    _speedAccelerationComponent = Owner().GetComponent<SpeedAccelerationComponent>();
    _virusMinionSpawnSkillComponent = Owner().GetComponent<VirusMinionSpawnSkillComponent>();
    _towerDeactivationSkillComponent = Owner().GetComponent<TowerDeactivationSkillComponent>();
}

void VirusBoss::Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(enemyStaticData, soundService);
    _staticData = dynamic_cast<const VirusBossStaticData*>(&enemyStaticData);
    // The cast gives null for any other kind of record, and throwing here keeps the lines below
    // from dereferencing it.
    if (!_staticData)
        throw std::logic_error(DebugName() + ": a virus boss needs a virus boss record, not " +
                               std::string(enemyStaticData.KindName()));
    // The move data and speed controller are dereferenced here, so both must exist by now. The
    // null last argument means that no callback runs on a contact.
    _infectSystem = std::make_unique<CollisionInfectSystem>(*_staticData, *CachedTransform(), *GetMoveData(),
                                                            _unitFactory, *SpeedController(), nullptr);
    _scaleTweenDuration = 0.65f;
    _stoppingDistance = 0.65f;
    if (_speedAccelerationComponent)
        _speedAccelerationComponent->Init(_staticData->SpeedAccelerationTimeInterval(),
                                          _staticData->SpeedAccelerationStepValue(), SpeedController());
}

void VirusBoss::OnSpawn() {
    EnemyUnit::OnSpawn();
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<VirusBossAiSequence>(*this));
    // The record lists the deactivation first and the minions second.
    const auto skills = _staticData->SkillsData();
    // The factory is set before Init and Execute so that it is in place when the skill starts.
    // Reading the list with at() throws if the record holds too few skills.
    if (_virusMinionSpawnSkillComponent) {
        _virusMinionSpawnSkillComponent->UnitFactory = _unitFactory;
        _virusMinionSpawnSkillComponent->Init(*this, *skills.at(1), *_soundService);
    }
    if (_towerDeactivationSkillComponent)
        _towerDeactivationSkillComponent->Init(*this, *skills.at(0), *_soundService);
    // Both skills are initialised before either starts. The tasks are not awaited, so OnSpawn does
    // not wait for the skills to finish.
    if (_virusMinionSpawnSkillComponent)
        TasksExtensions::HandleExceptions(_virusMinionSpawnSkillComponent->Execute());
    if (_towerDeactivationSkillComponent)
        TasksExtensions::HandleExceptions(_towerDeactivationSkillComponent->Execute());
    if (_device && Settings() && Settings()->vibro)
        _device->Vibrate();
}

void VirusBoss::Tick() {
    EnemyUnit::Tick();
    if (_infectSystem)
        _infectSystem->UpdateCollision();
}

void VirusBoss::KilledInBattle() {
    // A boss that has already left is not counted, so a late kill cannot advance the achievement.
    if (HasLeft())
        return;
    EnemyUnit::KilledInBattle();
    if (_achievementsService)
        _achievementsService->IncreaseAchievementProgress(AchievementID::BOOSTER_VACCINE);
}

// The skills are stopped before the base teardown runs, while the boss's own parts are still in
// place.
void VirusBoss::OnUnitDestroyed() {
    if (_virusMinionSpawnSkillComponent)
        _virusMinionSpawnSkillComponent->Stop();
    if (_towerDeactivationSkillComponent)
        _towerDeactivationSkillComponent->Stop();
    if (_soundService)
        _soundService->StopBossMusic();
    EnemyUnit::OnUnitDestroyed();
}

} // namespace Quillmoor
