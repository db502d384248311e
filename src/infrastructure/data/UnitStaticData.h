/*
 * Builds unit records as a class tree in which each level adds fields to the one above: common
 * unit figures first, then enemies on one side and defenders on the other. A concrete Describe
 * calls DescribeBase, which climbs the chain, so inherited fields are listed before its own.
 * Bosses embed their skill entries and hand out pointers to them through ISkillUserData, so a
 * record has to outlive the users of that list. Enemy figures are read as authored, while a
 * defender's damage, health and respawn delay add run-time boosts that are not described and that
 * CleanUp sets back to zero.
 */
#pragma once
// The configuration of every unit kind: its template, speed, health and resistances, and per kind its rewards,
// attacks, contact effects and boss skills. Defender records (the units moderator towers place) also carry the
// talent boosts that the talent service writes into them.

#include "infrastructure/data/Enums.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/UpgradableStat.h"

#include "engine/physics/Layers.h"
#include "engine/scene/Fields.h"

#include <string>
#include <vector>

namespace Engine {
class Template;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

struct SoundClip;
class SingleValueTalentData;

/// One resistance entry: the factor applied to damage of one type (above 1 a vulnerability, below a resistance).
struct DefenceType {
    // The ratio multiplies the damage: a hit of 10 becomes 12 at 1.2, 8 at 0.8 and stays 10 at 1.
    static constexpr float VULNERABILITY_RATIO = 1.2f;
    static constexpr float RESISTANCE_RATIO = 0.8f;
    static constexpr float NONE_RATIO = 1.0f;

    static void Describe(Engine::Fields<DefenceType>& fields) {
        fields("DamageType", &DefenceType::DamageType);
        fields("CurrentResistanceRatio", &DefenceType::CurrentResistanceRatio);
    }
    Quillmoor::DamageType DamageType = DamageType::Physical;
    // Starts neutral, so a new entry changes no damage until its ratio is set.
    float CurrentResistanceRatio = 1;
};

// ---- boss skills ----

/// A boss skill's timing: the wait before each use and the stand-still after it, in seconds of game time.
class SkillData {
public:
    // Makes the type polymorphic. SkillsData returns plain SkillData pointers and the base offers
    // no kind name, so dynamic_cast is how a reader can tell which skill it has.
    virtual ~SkillData() = default;
    float Cooldown() const { return _cooldown; }
    float DelayAfterUse() const { return _delayAfterUse; }

protected:
    // Protected, as it is meant for the Describe of the skill kinds. Each calls it first, so the
    // timing fields come before the skill's own.
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        fields("_cooldown", &SkillData::_cooldown);
        fields("_delayAfterUse", &SkillData::_delayAfterUse);
    }
    // With both timings at 0 there is neither a wait before a use nor a stand-still after it, so a
    // skill needs authored values here.
    float _cooldown = 0;
    float _delayAfterUse = 0;
};

class TowerDeactivationSkillData : public SkillData {
public:
    static void Describe(Engine::Fields<TowerDeactivationSkillData>& fields) {
        DescribeBase(fields);
        fields("_duration", &TowerDeactivationSkillData::_duration);
        fields("_radius", &TowerDeactivationSkillData::_radius);
    }
    float Duration() const { return _duration; }
    float Radius() const { return _radius; }

private:
    float _duration = 3;
    float _radius = 5;
};

// Has a spawn delay besides the two inherited timings, so three separate durations have to be kept
// apart when the skill is tuned.
class VirusMinionSpawnSkillData : public SkillData {
public:
    static void Describe(Engine::Fields<VirusMinionSpawnSkillData>& fields) {
        DescribeBase(fields);
        fields("_spawnCount", &VirusMinionSpawnSkillData::_spawnCount);
        fields("_spawnDelay", &VirusMinionSpawnSkillData::_spawnDelay);
        fields("_spawnPositionOffset", &VirusMinionSpawnSkillData::_spawnPositionOffset);
    }
    int SpawnCount() const { return _spawnCount; }
    float SpawnDelay() const { return _spawnDelay; }
    float SpawnPositionOffset() const { return _spawnPositionOffset; }

private:
    int _spawnCount = 3;
    float _spawnDelay = 2;
    float _spawnPositionOffset = 0.25f;
};

class RatingReduceSkillData : public SkillData {
public:
    static void Describe(Engine::Fields<RatingReduceSkillData>& fields) {
        DescribeBase(fields);
        fields("_reduceAmount", &RatingReduceSkillData::_reduceAmount);
    }
    int ReduceAmount() const { return _reduceAmount; }

private:
    int _reduceAmount = 5;
};

class TowerSwapSkillData : public SkillData {
public:
    static void Describe(Engine::Fields<TowerSwapSkillData>& fields) {
        DescribeBase(fields);
        fields("_radius", &TowerSwapSkillData::_radius);
    }
    float Radius() const { return _radius; }

private:
    float _radius = 5;
};

// Has the same single field as the swap skill but is a type of its own. That lets one boss carry
// both and lets a reader tell them apart by type.
class TowerDowngradeSkillData : public SkillData {
public:
    static void Describe(Engine::Fields<TowerDowngradeSkillData>& fields) {
        DescribeBase(fields);
        fields("_radius", &TowerDowngradeSkillData::_radius);
    }
    float Radius() const { return _radius; }

private:
    float _radius = 5;
};

/// The boss kinds that use skills list them, in the order their skills are set up.
class ISkillUserData {
public:
    // Bosses implement this beside their unit class, so code that holds a BaseUnitStaticData
    // reaches it with dynamic_cast and gets null for a unit without skills.
    virtual ~ISkillUserData() = default;
    /// A new list on every call, pointing at the record's own skill entries.
    virtual std::vector<const SkillData*> SkillsData() const = 0;
};

// ---- every unit ----

class BaseUnitStaticData : public StaticRecord {
public:
    // A template because Fields is typed by the concrete record. Each class further down calls the
    // version of its direct base before it adds its own fields; leaving out that call would drop
    // everything above it from the description.
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        fields("_prefabReference", &BaseUnitStaticData::_prefabReference);
        fields("_movingSpeed", &BaseUnitStaticData::_movingSpeed);
        fields("_health", &BaseUnitStaticData::_health);
        fields("_defenceTypes", &BaseUnitStaticData::_defenceTypes);
    }

    const Engine::AssetKey<Engine::Template>& PrefabReference() const { return _prefabReference; }
    float MovingSpeed() const { return _movingSpeed; }
    // The sum sits in the base so that code reading through this class also gets a boosted
    // defender's health: 100 with a boost of 20 reads as 120. No enemy class writes the boost, so
    // for enemies it stays 0.
    float Health() const { return _health + _healthBoost; }
    const std::vector<DefenceType>& DefenceTypes() const { return _defenceTypes; }

    // Enemies keep this empty body, so a talent passed to them changes nothing. DefenderStaticData
    // overrides it.
    virtual void ActivateTalent(TalentID, const SingleValueTalentData&) {}

protected:
    Engine::AssetKey<Engine::Template> _prefabReference;
    float _movingSpeed = 1.5f;
    float _health = 20;
    std::vector<DefenceType> _defenceTypes;
    float _healthBoost = 0; // run time: defenders' talent boost
};

// ---- enemies ----

class EnemyStaticData : public BaseUnitStaticData {
public:
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        BaseUnitStaticData::DescribeBase(fields);
        fields("_damageToBase", &EnemyStaticData::_damageToBase);
        fields("_rewardRating", &EnemyStaticData::_rewardRating);
        fields("_bestiarySprite", &EnemyStaticData::_bestiarySprite);
        fields("_previewSound", &EnemyStaticData::_previewSound);
        fields("_japaneseName", &EnemyStaticData::_japaneseName);
    }
    int DamageToBase() const { return _damageToBase; }
    int RewardRating() const { return _rewardRating; }
    const Engine::AssetKey<Engine::Sprite>& BestiarySprite() const { return _bestiarySprite; }
    const Engine::AssetKey<SoundClip>& PreviewSound() const { return _previewSound; }
    const std::string& JapaneseName() const { return _japaneseName; }

protected:
    // A whole number, independent of the float damage that attacking enemies deal to units, so the
    // two are balanced separately.
    int _damageToBase = 2;
    int _rewardRating = 8;
    Engine::AssetKey<Engine::Sprite> _bestiarySprite;
    Engine::AssetKey<SoundClip> _previewSound;
    // Empty until authored, so JapaneseName may return an empty string.
    std::string _japaneseName;
};

// Holds the contact radius, layers and stop time but no damage figure. The virus branch adds a
// percentage for that, while the smile, Ex and hacker records add no contact figure.
class CollisionEnemyData : public EnemyStaticData {
public:
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        EnemyStaticData::DescribeBase(fields);
        fields("_collisionDamageRadius", &CollisionEnemyData::_collisionDamageRadius);
        fields("_whatCanBeCollided", &CollisionEnemyData::_whatCanBeCollided);
        fields("_stopMoveTime", &CollisionEnemyData::_stopMoveTime);
    }
    float CollisionDamageRadius() const { return _collisionDamageRadius; }
    Engine::LayerMask WhatCanBeCollided() const { return _whatCanBeCollided; }
    float StopMoveTime() const { return _stopMoveTime; }

protected:
    float _collisionDamageRadius = 0.45f;
    // Starts at 0 with no layer chosen, so the layers have to come from the authored record.
    Engine::LayerMask _whatCanBeCollided = 0;
    float _stopMoveTime = 0;
};

// The attack figures live here, not in EnemyStaticData, so code that needs DamageToUnits has to
// ask for this type. Colliding enemies do not have it.
class DamageDealingEnemyData : public EnemyStaticData {
public:
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        EnemyStaticData::DescribeBase(fields);
        fields("_damageType", &DamageDealingEnemyData::_damageType);
        fields("_damageToUnits", &DamageDealingEnemyData::_damageToUnits);
        fields("_attackSpeed", &DamageDealingEnemyData::_attackSpeed);
        fields("_damagePerSecond", &DamageDealingEnemyData::_damagePerSecond);
    }
    // The return type is qualified because the accessor's own name hides the enum inside the
    // class. DamageType::Physical in the field's initialiser still finds it, since a name in front
    // of :: is not looked up as a function.
    Quillmoor::DamageType DamageType() const { return _damageType; }
    float DamageToUnits() const { return _damageToUnits; }
    float AttackSpeed() const { return _attackSpeed; }

protected:
    Quillmoor::DamageType _damageType = DamageType::Physical;
    float _damageToUnits = 6;
    float _attackSpeed = 1.3f;
    // Described with the record but given no accessor, so editing it changes neither the damage
    // nor the attack speed that readers get.
    float _damagePerSecond = 0; // shown to the authors only
};

// Derives straight from EnemyStaticData, so it has neither contact figures nor attack damage, only
// a scare with its own range and layers.
class CheesyStaticData : public EnemyStaticData {
public:
    static void Describe(Engine::Fields<CheesyStaticData>& fields) {
        DescribeBase(fields);
        fields("_defenderUnitScareDuration", &CheesyStaticData::_defenderUnitScareDuration);
        fields("_detectRange", &CheesyStaticData::_detectRange);
        fields("_detectMask", &CheesyStaticData::_detectMask);
    }
    std::string_view KindName() const override { return "CheesyStaticData"; }
    float DefenderUnitScareDuration() const { return _defenderUnitScareDuration; }
    float DetectRange() const { return _detectRange; }
    Engine::LayerMask DetectMask() const { return _detectMask; }

private:
    float _defenderUnitScareDuration = 4;
    float _detectRange = 0.3f;
    Engine::LayerMask _detectMask = 0;
};

class PiggyStaticData : public EnemyStaticData {
public:
    static void Describe(Engine::Fields<PiggyStaticData>& fields) {
        DescribeBase(fields);
        fields("_costModifierPercent", &PiggyStaticData::_costModifierPercent);
    }
    std::string_view KindName() const override { return "PiggyStaticData"; }
    int CostModifierPercent() const { return _costModifierPercent; }

private:
    // An int, so a change smaller than one whole percent cannot be authored.
    int _costModifierPercent = 1;
};

class FakeStaticData : public DamageDealingEnemyData {
public:
    static void Describe(Engine::Fields<FakeStaticData>& fields) {
        DescribeBase(fields);
        fields("_stealthResetTime", &FakeStaticData::_stealthResetTime);
    }
    std::string_view KindName() const override { return "FakeStaticData"; }
    float StealthResetTime() const { return _stealthResetTime; }

private:
    float _stealthResetTime = 3;
};

// Adds no field. It exists as a kind of its own, with a Describe typed by it and a name that tells
// it from the other attacking enemies.
class SpideyStaticData : public DamageDealingEnemyData {
public:
    static void Describe(Engine::Fields<SpideyStaticData>& fields) { DescribeBase(fields); }
    std::string_view KindName() const override { return "SpideyStaticData"; }
};

// Declares its own detect range and mask, because it shares no base with CheesyStaticData below
// EnemyStaticData. A change to detection in one does not reach the other, and the default ranges
// differ: 3 here, 0.3 there.
class TeddyStaticData : public DamageDealingEnemyData {
public:
    static void Describe(Engine::Fields<TeddyStaticData>& fields) {
        DescribeBase(fields);
        fields("_detectRange", &TeddyStaticData::_detectRange);
        fields("_detectMask", &TeddyStaticData::_detectMask);
    }
    std::string_view KindName() const override { return "TeddyStaticData"; }
    float DetectRange() const { return _detectRange; }
    Engine::LayerMask DetectMask() const { return _detectMask; }

private:
    float _detectRange = 3;
    Engine::LayerMask _detectMask = 0;
};

class TrollStaticData : public DamageDealingEnemyData {
public:
    // Needed beside Describe because the troll boss builds on it with a Fields of its own type.
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        DamageDealingEnemyData::DescribeBase(fields);
        fields("_aoeDamageRange", &TrollStaticData::_aoeDamageRange);
        fields("_aoeDamageRatio", &TrollStaticData::_aoeDamageRatio);
    }
    static void Describe(Engine::Fields<TrollStaticData>& fields) { DescribeBase(fields); }
    std::string_view KindName() const override { return "TrollStaticData"; }
    float AoeDamageRange() const { return _aoeDamageRange; }
    float AoeDamageRatio() const { return _aoeDamageRatio; }

protected:
    float _aoeDamageRange = 1.5f;
    float _aoeDamageRatio = 0.35f;
};

class TrollBossStaticData : public TrollStaticData, public ISkillUserData {
public:
    static void Describe(Engine::Fields<TrollBossStaticData>& fields) {
        TrollStaticData::DescribeBase(fields);
        fields("_ratingReduceSkillData", &TrollBossStaticData::_ratingReduceSkillData);
        fields("_speedAccelerationTimeInterval", &TrollBossStaticData::_speedAccelerationTimeInterval);
        fields("_speedAccelerationStepValue", &TrollBossStaticData::_speedAccelerationStepValue);
    }
    std::string_view KindName() const override { return "TrollBossStaticData"; }
    // Points at the member inside this record, so the pointer stays valid as long as the record
    // lives. A copy of the record hands out pointers to its own entry.
    std::vector<const SkillData*> SkillsData() const override { return {&_ratingReduceSkillData}; }
    float SpeedAccelerationTimeInterval() const { return _speedAccelerationTimeInterval; }
    float SpeedAccelerationStepValue() const { return _speedAccelerationStepValue; }

private:
    RatingReduceSkillData _ratingReduceSkillData;
    // Interval and step both start at 0, so a boss speeds up only if its record sets them.
    float _speedAccelerationTimeInterval = 0;
    float _speedAccelerationStepValue = 0;
};

// Takes its contact figures unchanged from the base and exists to be a kind with its own name.
class SmileStaticData : public CollisionEnemyData {
public:
    static void Describe(Engine::Fields<SmileStaticData>& fields) { DescribeBase(fields); }
    std::string_view KindName() const override { return "SmileStaticData"; }
};

// Shared base of the minion and the boss. It has no Describe typed by itself and no KindName, so
// those two supply both.
class VirusStaticData : public CollisionEnemyData {
public:
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        CollisionEnemyData::DescribeBase(fields);
        fields("_infectChance", &VirusStaticData::_infectChance);
        fields("_collisionDamagePercent", &VirusStaticData::_collisionDamagePercent);
    }
    float InfectChance() const { return _infectChance; }
    float CollisionDamagePercent() const { return _collisionDamagePercent; }

protected:
    // Both virus figures start at 0, unlike the inherited contact radius of 0.45, so a record has
    // to set them.
    float _infectChance = 0;
    float _collisionDamagePercent = 0;
};

// Nothing here points to the boss, and the boss's spawn skill holds a count, a delay and an offset
// but no reference to this record. The code that runs the skill has to bring the two together.
class VirusMinionStaticData : public VirusStaticData {
public:
    static void Describe(Engine::Fields<VirusMinionStaticData>& fields) { DescribeBase(fields); }
    std::string_view KindName() const override { return "VirusMinionStaticData"; }
};

class VirusBossStaticData : public VirusStaticData, public ISkillUserData {
public:
    static void Describe(Engine::Fields<VirusBossStaticData>& fields) {
        DescribeBase(fields);
        fields("_towerDeactivationSkillData", &VirusBossStaticData::_towerDeactivationSkillData);
        fields("_virusMinionSpawnSkillData", &VirusBossStaticData::_virusMinionSpawnSkillData);
        fields("_speedAccelerationTimeInterval", &VirusBossStaticData::_speedAccelerationTimeInterval);
        fields("_speedAccelerationStepValue", &VirusBossStaticData::_speedAccelerationStepValue);
    }
    std::string_view KindName() const override { return "VirusBossStaticData"; }
    // Deactivation stands before spawning, and swapping the entries would change the order of
    // set-up. A skill member added to this record has to be added to this list too, or it would be
    // authored but not handed out.
    std::vector<const SkillData*> SkillsData() const override {
        return {&_towerDeactivationSkillData, &_virusMinionSpawnSkillData};
    }
    float SpeedAccelerationTimeInterval() const { return _speedAccelerationTimeInterval; }
    float SpeedAccelerationStepValue() const { return _speedAccelerationStepValue; }

private:
    TowerDeactivationSkillData _towerDeactivationSkillData;
    VirusMinionSpawnSkillData _virusMinionSpawnSkillData;
    float _speedAccelerationTimeInterval = 0;
    float _speedAccelerationStepValue = 0;
};

// Gathers what Ex1, Ex2 and Ex3 have in common. It does not implement ISkillUserData, because it
// has no skill to list; each of the three adds one skill entry and returns it.
class ExBaseStaticData : public CollisionEnemyData {
public:
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        CollisionEnemyData::DescribeBase(fields);
        fields("_skillAnimationSpeed", &ExBaseStaticData::_skillAnimationSpeed);
        fields("_speedAccelerationTimeInterval", &ExBaseStaticData::_speedAccelerationTimeInterval);
        fields("_speedAccelerationStepValue", &ExBaseStaticData::_speedAccelerationStepValue);
    }
    float SkillAnimationSpeed() const { return _skillAnimationSpeed; }
    float SpeedAccelerationTimeInterval() const { return _speedAccelerationTimeInterval; }
    float SpeedAccelerationStepValue() const { return _speedAccelerationStepValue; }

protected:
    float _skillAnimationSpeed = 1;
    float _speedAccelerationTimeInterval = 0;
    float _speedAccelerationStepValue = 0;
};

// Uses the same skill type as the troll boss but holds its own entry, so the amount and the timing
// can differ between the two.
class Ex1StaticData : public ExBaseStaticData, public ISkillUserData {
public:
    static void Describe(Engine::Fields<Ex1StaticData>& fields) {
        DescribeBase(fields);
        fields("_ratingReduceSkillData", &Ex1StaticData::_ratingReduceSkillData);
    }
    std::string_view KindName() const override { return "Ex1StaticData"; }
    std::vector<const SkillData*> SkillsData() const override { return {&_ratingReduceSkillData}; }

private:
    RatingReduceSkillData _ratingReduceSkillData;
};

// Shares the deactivation skill type with the virus boss. Both start from a duration of 3 and a
// radius of 5 until their records say otherwise.
class Ex2StaticData : public ExBaseStaticData, public ISkillUserData {
public:
    static void Describe(Engine::Fields<Ex2StaticData>& fields) {
        DescribeBase(fields);
        fields("_towerDeactivationSkillData", &Ex2StaticData::_towerDeactivationSkillData);
    }
    std::string_view KindName() const override { return "Ex2StaticData"; }
    std::vector<const SkillData*> SkillsData() const override { return {&_towerDeactivationSkillData}; }

private:
    TowerDeactivationSkillData _towerDeactivationSkillData;
};

// Has the swap skill alone, whereas the hacker boss pairs it with the downgrade skill.
class Ex3StaticData : public ExBaseStaticData, public ISkillUserData {
public:
    static void Describe(Engine::Fields<Ex3StaticData>& fields) {
        DescribeBase(fields);
        fields("_towerSwapSkillData", &Ex3StaticData::_towerSwapSkillData);
    }
    std::string_view KindName() const override { return "Ex3StaticData"; }
    std::vector<const SkillData*> SkillsData() const override { return {&_towerSwapSkillData}; }

private:
    TowerSwapSkillData _towerSwapSkillData;
};

// Derives from CollisionEnemyData, not from ExBaseStaticData, so it declares the acceleration pair
// itself. Code written against ExBaseStaticData does not accept this record.
class HackerBossStaticData : public CollisionEnemyData, public ISkillUserData {
public:
    static void Describe(Engine::Fields<HackerBossStaticData>& fields) {
        DescribeBase(fields);
        fields("_towerDowngradeSkillData", &HackerBossStaticData::_towerDowngradeSkillData);
        fields("_towerSwapSkillData", &HackerBossStaticData::_towerSwapSkillData);
        fields("_speedBoost", &HackerBossStaticData::_speedBoost);
        fields("_maskRotationSpeed", &HackerBossStaticData::_maskRotationSpeed);
        fields("_delayBetweenSkills", &HackerBossStaticData::_delayBetweenSkills);
        fields("_maskColorChangeDuration", &HackerBossStaticData::_maskColorChangeDuration);
        fields("_speedAccelerationTimeInterval", &HackerBossStaticData::_speedAccelerationTimeInterval);
        fields("_speedAccelerationStepValue", &HackerBossStaticData::_speedAccelerationStepValue);
    }
    std::string_view KindName() const override { return "HackerBossStaticData"; }
    // The downgrade entry comes first and the swap entry second; a reader that goes by index
    // depends on that.
    std::vector<const SkillData*> SkillsData() const override {
        return {&_towerDowngradeSkillData, &_towerSwapSkillData};
    }
    float SpeedBoost() const { return _speedBoost; }
    float MaskRotationSpeed() const { return _maskRotationSpeed; }
    float DelayBetweenSkills() const { return _delayBetweenSkills; }
    float MaskColorChangeDuration() const { return _maskColorChangeDuration; }
    float SpeedAccelerationTimeInterval() const { return _speedAccelerationTimeInterval; }
    float SpeedAccelerationStepValue() const { return _speedAccelerationStepValue; }

private:
    TowerDowngradeSkillData _towerDowngradeSkillData;
    TowerSwapSkillData _towerSwapSkillData;
    float _speedBoost = 0;
    float _maskRotationSpeed = 0;
    // Belongs to the boss as a whole, while each of its two skills also has its own cooldown and
    // stand-still. Changing one of these durations leaves the others as they are.
    float _delayBetweenSkills = 0;
    float _maskColorChangeDuration = 0;
    float _speedAccelerationTimeInterval = 0;
    float _speedAccelerationStepValue = 0;
};

// ---- defenders ----

class DefenderStaticData : public BaseUnitStaticData {
public:
    // None of the three boosts is listed along this chain, so a defender saved while talents are
    // active keeps its authored figures.
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        BaseUnitStaticData::DescribeBase(fields);
        fields("_damageType", &DefenderStaticData::_damageType);
        fields("_damageToUnits", &DefenderStaticData::_damageToUnits);
        fields("_critChance", &DefenderStaticData::_critChance);
        fields("_attackSpeed", &DefenderStaticData::_attackSpeed);
        fields("_detectRange", &DefenderStaticData::_detectRange);
        fields("_respawnDelay", &DefenderStaticData::_respawnDelay);
        fields("_healAmount", &DefenderStaticData::_healAmount);
        fields("_detectMask", &DefenderStaticData::_detectMask);
        fields("_damagePerSecond", &DefenderStaticData::_damagePerSecond);
    }

    Quillmoor::DamageType DamageType() const { return _damageType; }
    // ActivateTalent works the boost out once and stores it as an amount. If _damageToUnits
    // changed afterwards, the boost would still reflect the old figure until the talent is applied
    // again.
    float DamageToUnits() const { return _damageToUnits + _damageBoost; }
    // A whole percentage, unlike the float crit chance of the tower families, so fractions cannot
    // be authored.
    int CritChance() const { return _critChance; }
    float AttackSpeed() const { return _attackSpeed; }
    float DetectRange() const { return _detectRange; }
    // The boost is an amount in seconds, whereas those for damage and health are worked out as a
    // share: a delay of 10 with a boost of -2 gives 8.
    float RespawnDelay() const { return _respawnDelay + _respawnBoost; }
    float HealAmount() const { return _healAmount; }
    Engine::LayerMask DetectMask() const { return _detectMask; }

    /// LAUGHTER_DEATH, PROTEIN_SHAKE and BIG_UPDATE each replace the boost they write.
    void ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) override;
    // Clears the health boost inherited from BaseUnitStaticData together with the two declared
    // here. An override that adds a boost has to call this version too, or these three would stay.
    virtual void CleanUp() { _healthBoost = _damageBoost = _respawnBoost = 0; }
    /// Damage, Health and RespawnTime with their boosts: the moderator family's default stats, in that order.
    std::vector<UpgradableStat> GetUpgradableStats() const;

protected:
    Quillmoor::DamageType _damageType = DamageType::Physical;
    float _damageToUnits = 10;
    int _critChance = 0; // percent
    float _attackSpeed = 0.7f;
    float _detectRange = 3;
    float _respawnDelay = 10; // seconds
    // A share of 0.1 for a unit with a maximum health of 200 means 20.
    float _healAmount = 0;    // share of the maximum health
    Engine::LayerMask _detectMask = 0;
    float _damagePerSecond = 0; // shown to the authors only
    float _damageBoost = 0;     // run time
    float _respawnBoost = 0;    // run time
};

// Adds no field or behaviour to the defender base, so talents, CleanUp and stats work exactly as
// described there.
class MeleeModeratorStaticData : public DefenderStaticData {
public:
    static void Describe(Engine::Fields<MeleeModeratorStaticData>& fields) { DescribeBase(fields); }
    std::string_view KindName() const override { return "MeleeModeratorStaticData"; }
};

// ExplodeDamage is returned as authored: PROTEIN_SHAKE raises DamageToUnits but leaves the
// explosion at its own figure, 15 by default. The health and respawn boosts apply to this record
// as to the melee one.
class ExplodeModeratorStaticData : public DefenderStaticData {
public:
    static void Describe(Engine::Fields<ExplodeModeratorStaticData>& fields) {
        DescribeBase(fields);
        fields("_explodeRange", &ExplodeModeratorStaticData::_explodeRange);
        fields("_explodeDamage", &ExplodeModeratorStaticData::_explodeDamage);
        fields("_whatCanBeDamaged", &ExplodeModeratorStaticData::_whatCanBeDamaged);
    }
    std::string_view KindName() const override { return "ExplodeModeratorStaticData"; }
    float ExplodeRange() const { return _explodeRange; }
    float ExplodeDamage() const { return _explodeDamage; }
    Engine::LayerMask WhatCanBeDamaged() const { return _whatCanBeDamaged; }

private:
    float _explodeRange = 1.5f;
    float _explodeDamage = 15;
    // Separate from the inherited _detectMask, so the layers the unit notices and the layers its
    // explosion affects are set independently. Both start at 0.
    Engine::LayerMask _whatCanBeDamaged = 0;
};

} // namespace Quillmoor
