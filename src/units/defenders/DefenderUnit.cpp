/*
 * Prepares a defender from its record and the tower's upgrades, and carries out its death. Init
 * comes first, then Construct, then SetSignificantPoints, because each uses what the one before it
 * created. Death is final for the object: the dead flag is set once here and not cleared.
 */
#include "units/defenders/DefenderUnit.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/IUpdateBehaviourService.h"
#include "units/HealthComponent.h"
#include "units/MoodUpdaterComponent.h"
#include "units/ai/AiData.h"
#include "units/effects/HealComponent.h"

#include <stdexcept>

namespace Quillmoor {

void DefenderUnit::Describe(Engine::Fields<DefenderUnit>& fields) {
    fields.Base<BasicUnit>();
    fields("_dieSounds", &DefenderUnit::_dieSounds);
}

DefenderUnit::DefenderUnit() = default;
DefenderUnit::~DefenderUnit() = default;

void DefenderUnit::Init() {
    BasicUnit::Init();
    // Null when the object has no such component; Construct and OnDamageTaken both check for it.
    _healComponent = Owner().GetComponent<HealComponent>();
    _moodUpdaterComponent = Owner().GetComponent<MoodUpdaterComponent>(); // cross for a while after each hit
}

void DefenderUnit::Construct(const BaseUnitStaticData& baseUnitStaticData, const std::vector<UpgradableStat>& statBoost,
                             ISoundService& soundService, ITalentService& talentService) {
    BasicUnit::Construct(baseUnitStaticData, statBoost, soundService, talentService);
    const auto* record = dynamic_cast<const DefenderStaticData*>(&baseUnitStaticData);
    if (!record)
        throw std::logic_error(DebugName() + ": a defender needs a defender record, not " +
                               std::string(baseUnitStaticData.KindName()));
    // Upgrades are added to the record's values, not multiplied: a damage of 20 with an upgrade of
    // 5 gives 25. The respawn delay works the same way, so only a negative upgrade shortens it, as
    // 10 and -2 give 8.
    _attackDetails = {record->DamageToUnits() + StatExtensions::GetUpgradedStat(statBoost, StatName::Damage),
                      float(record->CritChance()), record->DamageType(), nullptr};
    _respawnDelay = record->RespawnDelay() + StatExtensions::GetUpgradedStat(statBoost, StatName::RespawnTime);
    _attackData = std::make_unique<AttackData>(*this, record->AttackSpeed(), _animator);
    _scareData = std::make_unique<ScaryData>(*this);
    _guardData = std::make_unique<GuardData>(*this);
    if (_healComponent)
        _healComponent->Construct(record->HealAmount());
}

void DefenderUnit::SetSignificantPoints(Engine::SceneObject* point, Engine::SceneObject* home) {
    // The guard data is created in Construct, so calling this earlier would dereference null.
    _guardData->GuardPoint = point;
    _home = home;
}

void DefenderUnit::OnDamageTaken(AttackDetails attackDetails) {
    BasicUnit::OnDamageTaken(attackDetails);
    if (_healComponent)
        _healComponent->UpdateHeal();
}

void DefenderUnit::KilledInBattle() {
    if (_dead)
        return;
    // Set before anything else happens, so that a second call, even one made from within the steps
    // below, returns at once and OnDeath is raised a single time.
    _dead = true;
    BasicUnit::KilledInBattle();
    if (!_deathParticles.Empty())
        Engine::Pool::Spawn(_deathParticles, Engine::Placement{nullptr, GetTransform().Position() + _particleOffset,
                                                               glm::quat(1, 0, 0, 0)});
    if (const SoundClip* die = AnyClip(_dieSounds); _soundService && die)
        _soundService->PlaySound(*die);
    // Raised before the object is destroyed, so that listeners receive a pointer to a unit that
    // still exists.
    OnDeath(this, _respawnDelay);
    _currentEAiState = EAiState::Dead;
    GetWorld().Destroy(&Owner());
}

} // namespace Quillmoor
