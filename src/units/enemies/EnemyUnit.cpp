/*
 * Gives enemies their shared life cycle on top of the basic unit. Init collects the components,
 * then Construct reads the record and builds the speed controller from them, so that order
 * matters. A kill, the end of the road and a deletion all finish in Leave, which sets a flag that
 * each of them tests first; this keeps a reward or base damage from being applied twice. The speed
 * controller is detached when the unit is destroyed.
 */
#include "units/enemies/EnemyUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "units/HealthComponent.h"
#include "units/MeleeCombat.h"
#include "units/MoodUpdaterComponent.h"
#include "units/effects/BurnComponent.h"
#include "units/effects/StunComponent.h"
#include "units/effects/UnitSpeedController.h"
#include "world/Stats.h"

namespace Quillmoor {

namespace {
constexpr int HitSparkCount = 10;
} // namespace

void EnemyUnit::Describe(Engine::Fields<EnemyUnit>& fields) {
    fields.Base<BasicUnit>();
    fields("_dieSound", &EnemyUnit::_dieSound);
    fields("_hitSparks", &EnemyUnit::_hitSparks);
    fields.Inject(&EnemyUnit::GetProgressService);
}

EnemyUnit::EnemyUnit() = default;
// Defined here because the unique_ptr to the speed controller needs the complete type, which the
// header only forward declares.
EnemyUnit::~EnemyUnit() = default;

void EnemyUnit::GetProgressService(IPersistentProgressService& progressService) {
    _settings = &progressService.Progress().PlayerSettings;
}

void EnemyUnit::Init() {
    BasicUnit::Init();
    FindPassiveDisplay();
    _moodUpdaterComponent = Owner().GetComponent<MoodUpdaterComponent>();
    _stunComponent = Owner().GetComponent<StunComponent>();
    // IsBoss is virtual, so the stun component receives the answer of the concrete enemy kind.
    if (_stunComponent)
        _stunComponent->Init(IsBoss(), _achievementsService);
    _burnComponent = Owner().GetComponent<BurnComponent>();
    _damageable = _healthComponent;
    _combatComponent = Owner().GetComponent<EnemyCombatComponent>();
}

void EnemyUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, ISoundService& soundService) {
    BasicUnit::Construct(baseUnitStaticData, soundService);
    // A record of another kind leaves this null; the reward and the base damage then count as 0.
    _baseEnemyStaticData = dynamic_cast<const EnemyStaticData*>(&baseUnitStaticData);
    if (!_stunComponent)
        throw std::logic_error(DebugName() + ": an enemy needs a stun component");
    // The controller takes the agent's speed at this moment as its default, so a speed set on the
    // agent later is overwritten at the next recomputation.
    _speedController = std::make_unique<UnitSpeedController>(*_agent, *_stunComponent, *this, _animator);
}

void EnemyUnit::Subscribe() {
    BasicUnit::Subscribe();
    _healthComponent->OnCrit.Add(this, &EnemyUnit::SpawnCritMarker);
}

void EnemyUnit::Unsubscribe() {
    BasicUnit::Unsubscribe();
    // Unlike Subscribe, this tolerates a missing health component.
    if (_healthComponent)
        _healthComponent->OnCrit.Remove(this, &EnemyUnit::SpawnCritMarker);
}

void EnemyUnit::OnDamageTaken(AttackDetails attackDetails) {
    BasicUnit::OnDamageTaken(attackDetails);
    if (Engine::ParticleSystem* sparks = _hitSparks.Get())
        sparks->Emit(HitSparkCount);
}

void EnemyUnit::SpawnCritMarker() {
    EventHub::UnitCrit(GetTransform().Position());
}

void EnemyUnit::Leave() {
    // Set before anything else, so a second exit in the same frame returns early even though the
    // object may still exist.
    _left = true;
    _currentEAiState = EAiState::Dead;
    if (_agent)
        _agent->SetEnabled(false);
    GetWorld().Destroy(&Owner());
}

void EnemyUnit::KilledInBattle() {
    if (_left)
        return; // it already reached the gate or was deleted this frame
    BasicUnit::KilledInBattle();
    const int reward = _baseEnemyStaticData ? _baseEnemyStaticData->RewardRating() : 0;
    // Money and dopamine both grow by the same rating: a rating of 5 adds 5 to each.
    Stats::IncreaseMoney(reward);
    Stats::IncreaseDopamine(reward);
    // Read once while the unit is still on the field; the achievement check and the death
    // particles share it.
    const glm::vec3 position = GetTransform().Position();
    if (_achievementsService) {
        _achievementsService->IncreaseAchievementProgress(AchievementID::MOVE_TO_JUNK);
        _achievementsService->ValidateRiskTier(position);
    }
    if (!_deathParticles.Empty())
        Engine::Pool::Spawn(_deathParticles,
                            Engine::Placement{nullptr, position + _particleOffset, glm::quat(1, 0, 0, 0)});
    if (_soundService) {
        if (_dieSound.Clip)
            _soundService->PlaySound(_dieSound);
        if (const SoundClip* pixel = AnyClip(_pixelSounds))
            _soundService->PlaySound(*pixel);
    }
    // Comes last, because the steps above still use the unit's position, sounds and record.
    Leave();
}

// Applies the record's base damage once; a unit that was killed or deleted earlier does none.
void EnemyUnit::EndPath() {
    if (_left)
        return;
    const int damage = _baseEnemyStaticData ? _baseEnemyStaticData->DamageToBase() : 0;
    // The message reads the health before it drops.
    FlyDamageMessage(damage);
    Stats::DecreaseHealth(damage);
    Leave();
}

void EnemyUnit::DeleteEnemy() {
    if (_left)
        return;
    Leave();
}

void EnemyUnit::OnUnitDestroyed() {
    BasicUnit::OnUnitDestroyed();
    // Drops the stun subscription and any running boost now rather than waiting for the
    // destructor, whose second CleanUp then finds nothing to do.
    if (_speedController)
        _speedController->CleanUp();
}

} // namespace Quillmoor
