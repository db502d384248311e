/*
 * Connects the hacker's parts and disconnects them at the end. Init finds the components,
 * Construct checks the record and builds the collision system, and OnSpawn sets up both skills
 * before it starts the processor that plays the masks. Each of the three needs what the one before
 * stored. Damage goes from the health component to the processor, which may drop a mask and report
 * its place through MaskRemoved, where the boss adds the burst and the sound.
 */
#include "units/bosses/HackerBoss.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IAchievementsService.h"
#include "units/HealthComponent.h"
#include "units/ai/sequences/HackerSequence.h"
#include "units/bosses/HackerBossSkillsProcessor.h"
#include "units/collision/CollisionDestroySystem.h"
#include "units/effects/SpeedAccelerationComponent.h"
#include "units/effects/UnitSpeedController.h"
#include "units/skills/TowerDowngradeSkillComponent.h"
#include "units/skills/TowerSwapSkillComponent.h"

#include <stdexcept>

namespace Quillmoor {

namespace {
constexpr float MaskDeathParticlesLifetime = 1.0f; // seconds
constexpr float HackerScaleTweenDuration = 0.65f;  // seconds of the grow-in
constexpr float HackerStoppingDistance = 0.65f;
// The record must keep this order and list at least two skills: OnSpawn reads them with at(),
// which throws std::out_of_range on a shorter list.
constexpr size_t DowngradeSkillEntry = 0; // in the record's skill list
constexpr size_t SwapSkillEntry = 1;
} // namespace

void HackerBoss::Describe(Engine::Fields<HackerBoss>& fields) {
    fields.Base<EnemyUnit>();
    fields("_shockWaveVfx", &HackerBoss::_shockWaveVfx);
    fields.Inject(&HackerBoss::GetDevice);
}

// Defined here because the unique_ptr member needs the complete CollisionDestroySystem, which the
// header only forward-declares.
HackerBoss::HackerBoss() = default;
HackerBoss::~HackerBoss() = default;

void HackerBoss::GetDevice(Engine::Device& device) {
    _device = &device;
}

void HackerBoss::Init() {
    EnemyUnit::Init();
    // A component that is not found is not reported here. OnSpawn throws if a skill or the
    // processor is absent, while the acceleration is optional.
    _towerSwapSkillComponent = Owner().GetComponent<TowerSwapSkillComponent>();
    _towerDowngradeSkillComponent = Owner().GetComponent<TowerDowngradeSkillComponent>();
    _skillsProcessor = Owner().GetComponent<HackerBossSkillsProcessor>();
    _speedAccelerationComponent = Owner().GetComponent<SpeedAccelerationComponent>();
}

void HackerBoss::Construct(const BaseUnitStaticData& enemyStaticData, ISoundService& soundService) {
    EnemyUnit::Construct(enemyStaticData, soundService);
    // Kept beyond this call, because OnSpawn takes the skills and the mask timings from it.
    _staticData = dynamic_cast<const HackerBossStaticData*>(&enemyStaticData);
    if (!_staticData)
        throw std::logic_error(DebugName() + ": the hacker needs a hacker record, not " +
                               std::string(enemyStaticData.KindName()));
    _collisionDestroySystem =
        std::make_unique<CollisionDestroySystem>(*_staticData, *_cachedTransform, *SpeedController());
    _scaleTweenDuration = HackerScaleTweenDuration;
    _stoppingDistance = HackerStoppingDistance;
    if (_speedAccelerationComponent)
        _speedAccelerationComponent->Init(_staticData->SpeedAccelerationTimeInterval(),
                                          _staticData->SpeedAccelerationStepValue(), SpeedController());
}

void HackerBoss::OnSpawn() {
    EnemyUnit::OnSpawn();
    if (!_towerSwapSkillComponent || !_towerDowngradeSkillComponent || !_skillsProcessor)
        throw std::logic_error(DebugName() + ": the hacker needs its swap and downgrade skills and its masks");
    const std::vector<const SkillData*> skills = _staticData->SkillsData();
    // Both skills get their data before Execute below, since the processor's loop starts their
    // cooldowns soon after.
    _towerSwapSkillComponent->Init(*this, *skills.at(SwapSkillEntry), *_soundService);
    _towerDowngradeSkillComponent->Init(*this, *skills.at(DowngradeSkillEntry), *_soundService);
    // The receiver is the processor, not the boss, so OnUnitDestroyed must name the same pair to
    // take it off again.
    _healthComponent->ReceivedDamage.Add(_skillsProcessor, &HackerBossSkillsProcessor::TryToDestroyMask);
    _skillsProcessor->Init(*SpeedController(), *_healthComponent, _staticData->SpeedBoost(),
                           _staticData->MaskRotationSpeed(), _staticData->DelayBetweenSkills(),
                           _staticData->MaskColorChangeDuration());
    _skillsProcessor->MaskRemoved.Add(this, &HackerBoss::OnMaskRemoved);
    // Runs alongside the boss and is not awaited. It goes on until the processor is stopped in
    // OnUnitDestroyed.
    TasksExtensions::HandleExceptions(_skillsProcessor->Execute());
    _collisionDestroySystem->OnUnitKilled.Add(this, &HackerBoss::OnUnitDestroyedByCollision);
    // Safe to cast as long as AddChild returns the node it was given.
    auto& sequence = static_cast<Sequence&>(tree->AddChild(std::make_unique<Sequence>("AiSequence")));
    sequence.AddChild(std::make_unique<HackerBossAiSequence>(*this));
    if (_device && Settings() && Settings()->vibro)
        _device->Vibrate();
}

void HackerBoss::Tick() {
    // A boss that has left the field must not crush defenders any more, but the base Tick still
    // runs.
    if (_collisionDestroySystem && !HasLeft())
        _collisionDestroySystem->UpdateCollision();
    EnemyUnit::Tick();
}

void HackerBoss::OnUnitDestroyedByCollision() {
    if (!_shockWaveVfx.Empty())
        Engine::Pool::Spawn(_shockWaveVfx,
                            Engine::Placement{nullptr, GetTransform().Position(), glm::quat(1, 0, 0, 0)});
}

// The position is the mask's own place, or the boss's when the mask has no object. The burst goes
// back to the pool after one second.
void HackerBoss::OnMaskRemoved(glm::vec3 position) {
    if (!_deathParticles.Empty())
        if (Engine::SceneObject* burst =
                Engine::Pool::Spawn(_deathParticles, Engine::Placement{nullptr, position, glm::quat(1, 0, 0, 0)}))
            Engine::Pool::Despawn(burst, MaskDeathParticlesLifetime);
    // The clip is fetched first and then tested together with the service, so without a clip the
    // mask goes silently and nothing else changes.
    if (const SoundClip* pixel = AnyClip(_pixelSounds); _soundService && pixel)
        _soundService->PlaySound(*pixel);
}

void HackerBoss::KilledInBattle() {
    // Keeps a second call, made after the boss has left, from counting the achievement again.
    if (HasLeft())
        return;
    EnemyUnit::KilledInBattle();
    if (_achievementsService)
        _achievementsService->IncreaseAchievementProgress(AchievementID::HACK_IT);
}

void HackerBoss::OnUnitDestroyed() {
    // Subscriptions go before the stops, so damage or a lost mask during the teardown no longer
    // reaches the processor or the boss. The null checks cover a boss that goes before OnSpawn has
    // finished.
    if (_healthComponent && _skillsProcessor)
        _healthComponent->ReceivedDamage.Remove(_skillsProcessor, &HackerBossSkillsProcessor::TryToDestroyMask);
    if (_skillsProcessor)
        _skillsProcessor->MaskRemoved.Remove(this, &HackerBoss::OnMaskRemoved);
    if (_collisionDestroySystem)
        _collisionDestroySystem->OnUnitKilled.Remove(this, &HackerBoss::OnUnitDestroyedByCollision);
    // Both skills are stopped directly as well, because the processor reaches only the skills of
    // masks still in its list, and a dropped mask is no longer there.
    if (_towerSwapSkillComponent)
        _towerSwapSkillComponent->Stop();
    if (_towerDowngradeSkillComponent)
        _towerDowngradeSkillComponent->Stop();
    if (_skillsProcessor)
        _skillsProcessor->Stop();
    if (_soundService)
        _soundService->StopBossMusic();
    EnemyUnit::OnUnitDestroyed();
}

} // namespace Quillmoor
