#pragma once
// What every damaging part of a tower shares: the attack it hands to units (a copy per hit), the talents and
// achievements it consults, and the totem boosts of damage, crit chance and attack speed, which are taken as
// fractions of the values the tower was built with.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/AttackDetails.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/ISoundService.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class IAchievementsService;
class ITalentService;

class DealDamageComponent : public Engine::Component {
public:
    static void Describe(Engine::Fields<DealDamageComponent>& fields);

    void Construct(ITalentService& talentService, IAchievementsService& achievementsService);
    void InitBaseStats(float upgradedDamage) { _basicDamage = upgradedDamage; }

    void ChangeDamageBoost(float boostPercent, bool active);
    /// Percentage points: 0.2 raises a crit chance of 10 to 10.2.
    void ChangeCritBoost(float boostPercent, bool active);

    const Quillmoor::AttackDetails& AttackDetails() const { return _attackDetails; }
    float BasicDamage() const { return _basicDamage; }

protected:
    Quillmoor::AttackDetails _attackDetails; // handed to units as a copy; towers send no sender
    ITalentService* _talentService = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    float _basicDamage = 0; // before totem boosts
};

class AttackSpeedDamageComponent : public DealDamageComponent {
public:
    static void Describe(Engine::Fields<AttackSpeedDamageComponent>& fields);

    /// The references of totem boosts; the current values stay.
    void InitBaseStats(float upgradedDamage, float attackSpeed);
    void ChangeStatBoost(float boostPercent, bool active);
    float AttackSpeed() const { return _attackSpeed; }

protected:
    float _attackSpeed = 0; // attacks per second
    float _baseAttackSpeed = 0;
};

/// Fires pooled projectiles from its fire points; the families run the countdown.
class ProjectileShootComponent : public AttackSpeedDamageComponent {
public:
    static void Describe(Engine::Fields<ProjectileShootComponent>& fields);

    float FireCountdown() const { return _fireCountdown; }
    size_t FirePointCount() const { return _firePoints.size(); }

protected:
    Engine::AssetKey<Engine::Template> _projectilePrefab;
    std::vector<Engine::Ref<Engine::SceneObject>> _firePoints;
    std::vector<SoundClip> _shotSounds;
    ISoundService* _soundService = nullptr;
    int _randomNumber = 0;
    float _fireCountdown = 0; // seconds until the next shot
};

} // namespace Quillmoor
