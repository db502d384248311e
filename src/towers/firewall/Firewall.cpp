/*
 * Keeps a list of the enemies inside a fire and runs one damage routine for each of them.
 * InitFirewall has to come first: it stores the per-tick attack, looks up the talents and creates
 * the particle effects. Each frame Update lists newcomers, then starts routines for those in reach
 * and drops the rest. The routines call back into OnHit, which deals the damage and then applies
 * talents to a surviving common enemy. FirewallHeadshot puts a kill roll in front of that same
 * path.
 */
#include "towers/firewall/Firewall.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/helpers/DataExtensions.h"
#include "infrastructure/helpers/Utils.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/ITalentService.h"
#include "units/IDamageable.h"
#include "units/effects/BurnComponent.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "units/enemies/SpiderUnit.h"
#include "world/collectors/UnitCollector.h"

#include <glm/gtc/quaternion.hpp>

namespace Quillmoor {

EnemyInFirewall::EnemyInFirewall(Firewall& runner, EnemyUnit& enemy, std::function<void(EnemyUnit*)> hit)
    : Enemy(&enemy), _runner(&runner), _hit(std::move(hit)) {}

// An id of 0 means that no routine is running, so calling this every frame starts just one. The
// routine runs on the fire, not on the entry.
void EnemyInFirewall::StartBurning() {
    Firewall* runner = _runner.Get();
    if (_burningRoutine != 0 || !runner)
        return;
    // The routine receives copies of the reference and the callback, because the entry itself
    // moves when the vector grows or an earlier entry is erased.
    _burningRoutine = runner->StartCoroutine(Burning(Enemy, _hit));
}

void EnemyInFirewall::StopBurning() {
    if (_burningRoutine == 0)
        return;
    if (Firewall* runner = _runner.Get())
        runner->StopCoroutine(_burningRoutine);
    _burningRoutine = 0;
}

// The first hit lands before the first wait. The loop has no end of its own: it runs until
// StopBurning or until its runner ends it. An enemy that is gone arrives as null, which OnHit
// ignores.
Engine::Routine EnemyInFirewall::Burning(Engine::Ref<EnemyUnit> enemy, std::function<void(EnemyUnit*)> hit) {
    while (true) {
        hit(enemy.Get());
        co_await Engine::Seconds(Firewall::TICK_SECONDS);
    }
}

void Firewall::InitFirewall(Engine::LayerMask whatIsDamageable, const AttackDetails& attackDetails,
                            ITalentService& talentService, int /*dataAbilityChance*/, Quillmoor::DamageType damageType,
                            IAchievementsService& achievementService) {
    _achievementsService = &achievementService;
    _whatIsDamageable = whatIsDamageable;
    _attackDetails = attackDetails;
    // Scaling works on a fresh copy of the tower's values, so a repeated init does not shrink them
    // twice. Damage 40 with crit chance 20 becomes 10 and 5 per tick.
    _attackDetails.DamageAmount *= TICK_SHARE;
    _attackDetails.CritChance *= TICK_SHARE;
    _attackDetails.DamageType = damageType;
    CheckAvailableTalent(talentService);
    Initialize();
}

// Both talents are cleared first, so a fire that is initialised again does not keep data from its
// previous use. A non-null pointer afterwards means that the talent is active.
void Firewall::CheckAvailableTalent(ITalentService& talentService) {
    _breatheFireData = nullptr;
    _floorLavaData = nullptr;
    if (talentService.HasTalent(TalentID::BREATHE_FIRE, _breatheFireData) && _breatheFireData) {
        _talentBurnDetails = {};
        _talentBurnDetails.DamageAmount = _breatheFireData->TalentValue;
        _talentBurnDetails.CritChance = 0;
        _talentBurnDetails.DamageType = DamageType::Fire;
    } else {
        _breatheFireData = nullptr;
    }
    if (!talentService.HasTalent(TalentID::FLOOR_IS_LAVA, _floorLavaData))
        _floorLavaData = nullptr;
}

// Effects are spawned just when their references are empty, so a later init reuses them. The
// flight effect is a child and moves with the fire; the tile effect has no parent, is turned flat
// and stays stopped until IgniteRoad.
void Firewall::Initialize() {
    const glm::vec3 position = GetTransform().Position();
    if (!_flyParticles && !_firewallFlyParticlesPrefab.Empty()) {
        if (Engine::SceneObject* fly = Engine::Pool::Spawn(
                _firewallFlyParticlesPrefab, Engine::Placement{&Owner(), position, glm::quat(1, 0, 0, 0)})) {
            _flyParticles = fly->GetComponentInChildren<Engine::ParticleSystem>();
            if (Engine::ParticleSystem* particles = _flyParticles.Get())
                particles->Play();
        }
    }
    if (!_roadBurnParticles && !_roadBurnParticlesPrefab.Empty()) {
        const glm::quat flat = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
        if (Engine::SceneObject* burn = Engine::Pool::Spawn(
                _roadBurnParticlesPrefab, Engine::Placement{nullptr, position + POSITION_OFFSET, flat})) {
            _roadBurnParticles = burn->GetComponentInChildren<Engine::ParticleSystem>();
            if (Engine::ParticleSystem* particles = _roadBurnParticles.Get())
                particles->Stop(true);
        }
    }
}

// The references are still empty when this runs before the first init; later activations replay
// the flight effect and keep the tile effect stopped until landing.
void Firewall::OnEnable() {
    if (Engine::ParticleSystem* fly = _flyParticles.Get())
        fly->Play();
    if (Engine::ParticleSystem* burn = _roadBurnParticles.Get()) {
        burn->Owner().SetActive(true);
        burn->Stop(true);
    }
}

void Firewall::OnDisable() {
    if (Engine::ParticleSystem* burn = _roadBurnParticles.Get()) {
        burn->Stop(true);
        burn->Owner().SetActive(false);
    }
    // The burning routines end with the object.
    _enemiesInFirewall.clear();
}

void Firewall::OnDestroy() {
    // The tile effect has no parent: it goes with the fire that owns it.
    if (Engine::ParticleSystem* burn = _roadBurnParticles.Get())
        GetWorld().Destroy(&burn->Owner());
}

void Firewall::IgniteRoad() {
    if (Engine::ParticleSystem* fly = _flyParticles.Get())
        fly->Stop();
    if (Engine::ParticleSystem* burn = _roadBurnParticles.Get()) {
        // Without a parent the tile effect does not follow the throw, so it is moved to the
        // landing spot before it plays.
        burn->GetTransform().SetPosition(GetTransform().Position() + POSITION_OFFSET);
        burn->Play();
    }
}

// The order matters: an enemy listed by the first call gets its routine from the second in the
// same frame, so its first tick is not delayed.
void Firewall::Update() {
    CheckEnemiesInRange();
    CheckBurningCoroutine();
}

void Firewall::CheckEnemiesInRange() {
    // A tick may kill and so unlist an enemy: walk a copy.
    const std::vector<EnemyUnit*> alive = UnitCollector::AliveEnemies();
    for (EnemyUnit* unit : alive) {
        // The list check keeps an enemy from getting two entries, which would mean two routines
        // and double damage.
        if (!unit || !IsTargetCloseEnough(*unit) ||
            !Utils::IsLayerMaskHasLayer(_whatIsDamageable, unit->Owner().Layer()) || EnemyAlreadyInList(*unit))
            continue;
        _enemiesInFirewall.emplace_back(*this, *unit, [this](EnemyUnit* enemy) { OnHit(enemy); });
    }
}

void Firewall::CheckBurningCoroutine() {
    // Every entry once, in order; a tick may kill its enemy, which the next frame unlists.
    for (size_t i = 0; i < _enemiesInFirewall.size();) {
        EnemyInFirewall& entry = _enemiesInFirewall[i];
        EnemyUnit* enemy = entry.Enemy.Get();
        if (enemy && IsTargetCloseEnough(*enemy)) {
            entry.StartBurning();
            ++i;
        } else {
            // The routine must be stopped before the entry goes, since the entry holds its only
            // id. The index stays put after the erase because the next entry has moved into this
            // slot.
            entry.StopBurning();
            _enemiesInFirewall.erase(_enemiesInFirewall.begin() + std::ptrdiff_t(i));
        }
    }
}

// Height is ignored and the limit is strict: an enemy exactly 0.85 away is outside.
bool Firewall::IsTargetCloseEnough(const EnemyUnit& unit) const {
    return Utils::HorizontalDistanceToTarget(GetTransform().Position(), unit.GetTransform().Position()) < BURN_RANGE;
}

bool Firewall::EnemyAlreadyInList(const EnemyUnit& unit) const {
    for (const EnemyInFirewall& entry : _enemiesInFirewall)
        if (entry.Enemy.Get() == &unit)
            return true;
    return false;
}

void Firewall::OnHit(EnemyUnit* enemyUnit) {
    if (!enemyUnit)
        return;
    // Damage may remove the enemy, so a Ref is taken and the boss flag is read beforehand. The raw
    // pointer must not be used after TakeDamage; the Ref tells whether the enemy still exists.
    Engine::Ref<EnemyUnit> enemy = enemyUnit;
    const bool boss = enemyUnit->IsBoss();
    if (IDamageable* damageable = enemyUnit->Damageable())
        damageable->TakeDamage(_attackDetails, [this, enemy] { OnEnemyKill(enemy.Get()); });
    EnemyUnit* still = enemy.Get();
    if (still && !boss)
        CheckTalentAbility(*still);
}

void Firewall::OnEnemyKill(EnemyUnit* enemyUnit) {
    if (enemyUnit && dynamic_cast<SpiderUnit*>(enemyUnit) && _achievementsService)
        _achievementsService->IncreaseAchievementProgress(AchievementID::ARACHNOPHOBE);
}

void Firewall::CheckTalentAbility(EnemyUnit& target) {
    // The chance is scaled like the damage, as this runs on every tick: a trigger chance of 20 is
    // rolled as 5. The burn damage itself is not scaled.
    if (_breatheFireData && DataExtensions::CheckRandomHit(_breatheFireData->TriggerChance * TICK_SHARE) &&
        !target.IsBoss()) {
        if (BurnComponent* burn = target.GetBurnComponent())
            burn->StartBurning(_talentBurnDetails, _breatheFireData->Duration);
        if (_achievementsService)
            _achievementsService->IncreaseAchievementProgress(AchievementID::PLAYING_FIRE);
    }
    if (_floorLavaData) {
        if (StunComponent* stun = target.GetStunComponent())
            stun->Slow(LAVA_SLOW_SECONDS, _floorLavaData->TalentValue);
    }
}

void FirewallHeadshot::InitFirewall(Engine::LayerMask whatIsDamageable, const AttackDetails& attackDetails,
                                    ITalentService& talentService, int dataAbilityChance,
                                    Quillmoor::DamageType damageType, IAchievementsService& achievementService) {
    // A chance of 10 is stored as 2.5. It is set here because the base ignores the ability chance
    // it is handed.
    _abilityChance = float(dataAbilityChance) * TICK_SHARE;
    Firewall::InitFirewall(whatIsDamageable, attackDetails, talentService, dataAbilityChance, damageType,
                           achievementService);
}

void FirewallHeadshot::OnHit(EnemyUnit* enemyUnit) {
    if (!enemyUnit)
        return;
    const int roll = Engine::Random::Game().Range(0, 100);
    // The roll is a whole number from 0 to 99, so a stored 2.5 wins on 0, 1 and 2. A chance of 0
    // never wins, and bosses always take the normal tick.
    if (_abilityChance > float(roll) && !enemyUnit->IsBoss()) {
        enemyUnit->KilledInBattle();
        // Returning here skips the tick's damage and the talent effects, which are meant for an
        // enemy that is still fighting.
        return;
    }
    Firewall::OnHit(enemyUnit);
}

} // namespace Quillmoor
