/*
 * Keeps two layers of tower figures apart: authored ones, which the Describe functions list, and
 * run-time boosts, which they leave out. A tower holds its grades, and each grade points to a
 * family record whose DefaultTowerStats is the starting point for that record's grade-level
 * tables. A talent enters at TowerStaticData::ActivateTalent and goes either to the costs or to
 * the family records. The getters of boosted figures add the boost on reading, and CleanUp takes
 * the boosts away again. The level tables and the costs of higher grades are derived, so they have
 * to be rebuilt after their sources change.
 */
#pragma once
// A tower's configuration: its pictures and its grades, each with a build cost, a sell value and a family
// record holding the tower template of that grade, its fighting numbers and the grade levels bought with
// dopamine. Costs of higher grades are derived from grade 0; talents write boosts into these shared records.

#include "infrastructure/data/Enums.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/UpgradableStat.h"

#include "engine/physics/Layers.h"
#include "engine/scene/Fields.h"

#include <memory>
#include <vector>

namespace Engine {
class Template;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

// Forward declarations are enough here: these types appear below as references or inside a
// shared_ptr, and neither needs the full definition. A source file that reads their members has to
// include their headers.
class DefenderStaticData;
class SingleValueTalentData;
class IStaticDataService;
using StatProviders = std::vector<std::shared_ptr<const IStatsProvider>>;

/// The family records that show a range circle around their tower.
class IRangeUser {
public:
    // The firewall, donut, totem and fortune records do not implement this interface, so code that
    // holds a PrefabStaticData has to use dynamic_cast and expect null for those families.
    virtual ~IRangeUser() = default;
    virtual float Range() const = 0;
    // The return type carries its namespace because the method has the same name as the enum and
    // hides it inside the class. TowerID::Trashold in an override still finds the enum, since a
    // name in front of :: is looked up among types and namespaces, not functions.
    virtual Quillmoor::TowerID TowerID() const = 0;
};

/// One level that can be bought within a grade: a percentage per default stat and what it adds.
struct GradeLevels {
    static void Describe(Engine::Fields<GradeLevels>& fields) {
        // The percentages are the one part of a level that is described. Both stat lists are
        // derived from them and have to be rebuilt once the percentages are loaded.
        fields("StatUpgradePercents", &GradeLevels::StatUpgradePercents);
    }

    /// The shown stats after buying levels 0 up to this one, as a new list.
    StatProviders UpgradedStats() const { return {InspectorStats.begin(), InspectorStats.end()}; }
    void SetInspectorStats(const StatProviders& stats);
    const StatProviders& LevelUpStats() const { return _levelUpStats; }
    // Takes the list by value and moves it in, so a caller that passes a temporary causes no copy
    // of the elements.
    void SetLevelUpStats(StatProviders stats) { _levelUpStats = std::move(stats); }

    // UpgradedStats copies these pointers into a list of the interface type. The caller may
    // reorder or shorten that list freely, but the stat objects stay shared, and const keeps one
    // reader from altering what another one shows.
    std::vector<std::shared_ptr<const Quillmoor::InspectorStats>> InspectorStats;
    // The numbers carry no stat names, so position alone ties them to the family's
    // DefaultTowerStats. With the order Damage, CritChance, Range, a list of 10, 0, 5 concerns
    // damage and range. Reordering a family's default stats would silently move authored
    // percentages to other stats.
    std::vector<float> StatUpgradePercents;

private:
    StatProviders _levelUpStats; // run time
};

/// The base of every tower family record.
class PrefabStaticData : public StaticRecord {
public:
    // A template because Fields is typed by the concrete record: each family passes its own
    // Fields<T> down, and a pointer to a base member converts to a pointer to a member of T. A
    // family that left out this call would lose its template reference and its grade levels.
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        fields("_prefabReference", &PrefabStaticData::_prefabReference);
        fields("_gradeLevelsList", &PrefabStaticData::_gradeLevelsList);
    }

    const Engine::AssetKey<Engine::Template>& PrefabReference() const { return _prefabReference; }
    // Returns the live list, not a copy. After a change to its length or percentages, the stat
    // lists of the levels are out of date until SetLevelUpStats runs.
    std::vector<GradeLevels>& GradeLevelsList() { return _gradeLevelsList; }

    /// The family's stats before any grade level, built anew on every read.
    virtual std::vector<UpgradableStat> DefaultTowerStats() const = 0;
    // The donut, totem and fortune records keep this empty body, so a talent passed to them
    // changes nothing. A family that overrides it to store a boost has to override CleanUp as
    // well, or nothing would clear that boost.
    virtual void ActivateTalent(TalentID, const SingleValueTalentData&) {}
    virtual void CleanUp() {}

    /// The shown stats after buying levels 0..levelIndex. Throws std::out_of_range outside the level list.
    StatProviders GetUpgradedStats(int levelIndex);
    /// What buying level levelIndex adds, as plain stats.
    std::vector<UpgradableStat> GetStatsBoost(int levelIndex);
    /// The level's own percentage list.
    std::vector<float>& GetUpgradedPercent(int levelIndex);

    /// Rebuilds the grade-level tables: short percent lists become zeros, then increments, then shown stats.
    void SetLevelUpStats();
    // The same rebuild runs before saving and after loading, since percentages may have been
    // edited or a family may have gained a stat in the meantime.
    void OnBeforeSerialize() { SetLevelUpStats(); }
    void OnAfterDeserialize() override { SetLevelUpStats(); }

protected:
    Engine::AssetKey<Engine::Template> _prefabReference;
    std::vector<GradeLevels> _gradeLevelsList;
};

// ---- the trashold family ----

class TrasholdStaticData : public PrefabStaticData, public IRangeUser {
public:
    // Calls the PrefabStaticData version first, then adds the figures shared by the basic,
    // landmine and lightning records. The three boost fields are not listed, so an active talent
    // is not written out with the record.
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        PrefabStaticData::DescribeBase(fields);
        fields("_damageType", &TrasholdStaticData::_damageType);
        fields("_whatCanBeDetected", &TrasholdStaticData::_whatCanBeDetected);
        fields("_damageAmount", &TrasholdStaticData::_damageAmount);
        fields("_range", &TrasholdStaticData::_range);
        fields("_attackSpeed", &TrasholdStaticData::_attackSpeed);
        fields("_stunTime", &TrasholdStaticData::_stunTime);
        fields("_aoeDamageRange", &TrasholdStaticData::_aoeDamageRange);
        fields("_aoeDamageRatio", &TrasholdStaticData::_aoeDamageRatio);
        fields("_critChance", &TrasholdStaticData::_critChance);
        fields("_stunChance", &TrasholdStaticData::_stunChance);
        fields("_damagePerSecond", &TrasholdStaticData::_damagePerSecond);
    }

    Quillmoor::DamageType DamageType() const { return _damageType; }
    Engine::LayerMask WhatCanBeDetected() const { return _whatCanBeDetected; }
    // An authored 10 with a boost of 2 reads as 12. Because the two are stored apart, setting the
    // boost to 0 restores exactly 10, without a multiplication to undo.
    float DamageAmount() const { return _damageAmount + _damageBoost; }
    // Range has no boost in this family, nor do attack speed, stun time, area range and crit
    // chance: these getters return the authored figure. Damage, area ratio and stun chance are the
    // three that add one.
    float Range() const override { return _range; }
    Quillmoor::TowerID TowerID() const override { return TowerID::Trashold; }
    float AttackSpeed() const { return _attackSpeed; }
    float StunTime() const { return _stunTime; }
    float AoeDamageRange() const { return _aoeDamageRange; }
    float AoeDamageRatio() const { return _aoeDamageRatio + _aoeRatioBoost; }
    float CritChance() const { return _critChance; }
    float StunChance() const { return _stunChance + _stunChanceBoost; }

    std::vector<UpgradableStat> DefaultTowerStats() const override;
    void ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) override;
    // Authored figures stay untouched. A boost field added to this class has to join this chain,
    // or it would survive the clean-up.
    void CleanUp() override { _damageBoost = _stunChanceBoost = _aoeRatioBoost = 0; }

protected:
    Quillmoor::DamageType _damageType = DamageType::Physical;
    Engine::LayerMask _whatCanBeDetected = 0;
    float _damageAmount = 0;
    float _range = 2.75f;
    float _attackSpeed = 1;
    float _stunTime = 1;
    float _aoeDamageRange = 1.5f;
    // A ratio, unlike the crit and stun chances below, which are percentages: 0.35 with a boost of
    // 0.1 reads as 0.45.
    float _aoeDamageRatio = 0.35f;
    float _critChance = 0;  // percent
    // The boost is added in percentage points, so 15 with a boost of 5 gives 20 percent, not
    // 15.75.
    float _stunChance = 15; // percent
    float _damagePerSecond = 0;
    float _damageBoost = 0, _stunChanceBoost = 0, _aoeRatioBoost = 0; // run time
};

// Adds shot timing to the shared trashold figures. Like the landmine and lightning records, it
// leaves stats, talents and CleanUp to the base class, so its own fields have no boost beside
// them.
class BasicTrasholdStaticData : public TrasholdStaticData {
public:
    static void Describe(Engine::Fields<BasicTrasholdStaticData>& fields) {
        DescribeBase(fields);
        fields("_timeBtwShots", &BasicTrasholdStaticData::_timeBtwShots);
        fields("_burstShotCount", &BasicTrasholdStaticData::_burstShotCount);
    }
    std::string_view KindName() const override { return "BasicTrasholdStaticData"; }
    float TimeBtwShots() const { return _timeBtwShots; }

private:
    float _timeBtwShots = 0.25f;
    int _burstShotCount = 0;
};

// The landmine count stands outside the boosts: MaxLandmineAmount returns the authored number, 10
// unless the record sets another.
class LandmineTrasholdStaticData : public TrasholdStaticData {
public:
    static void Describe(Engine::Fields<LandmineTrasholdStaticData>& fields) {
        DescribeBase(fields);
        fields("_maxLandmineAmount", &LandmineTrasholdStaticData::_maxLandmineAmount);
    }
    std::string_view KindName() const override { return "LandmineTrasholdStaticData"; }
    int MaxLandmineAmount() const { return _maxLandmineAmount; }

private:
    int _maxLandmineAmount = 10;
};

class LightningTrasholdStaticData : public TrasholdStaticData {
public:
    static void Describe(Engine::Fields<LightningTrasholdStaticData>& fields) {
        DescribeBase(fields);
        fields("_jumpAmount", &LightningTrasholdStaticData::_jumpAmount);
    }
    std::string_view KindName() const override { return "LightningTrasholdStaticData"; }
    int JumpAmount() const { return _jumpAmount; }

private:
    int _jumpAmount = 5;
};

// ---- the range-and-crit families: spam control, beams, chameleon ----

class RangeCritTowerStaticData : public PrefabStaticData, public IRangeUser {
public:
    // Lists range and crit chance alone. The damage fields are declared in the concrete records,
    // so each of those has to describe its own.
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        PrefabStaticData::DescribeBase(fields);
        fields("_range", &RangeCritTowerStaticData::_range);
        fields("_critChance", &RangeCritTowerStaticData::_critChance);
    }

    // Range and CritChance both include the talent boost, so the authored figure cannot be read
    // through them while a talent is active: a range of 3 with a boost of 0.5 reads as 3.5.
    float Range() const override { return _range + _rangeBoost; }
    // Serves the spam control record and both beam records, which therefore report one and the
    // same tower id. The chameleon record replaces it.
    Quillmoor::TowerID TowerID() const override { return TowerID::SpamControl; }
    float CritChance() const { return _critChance + _critChanceBoost; }

    /// Damage without boost, then CritChance and Range with theirs.
    std::vector<UpgradableStat> DefaultTowerStats() const override;
    // This family has boost fields for crit chance and range but none for damage, which is why the
    // Damage stat is given without one.
    void ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) override;
    void CleanUp() override { _critChanceBoost = _rangeBoost = 0; }

protected:
    // Lets the shared DefaultTowerStats report damage although the field lives in the concrete
    // record. A new record of this family has to implement it and return the same figure as its
    // DamageAmount, or the listed stat and the damage getter would disagree.
    virtual float BaseDamage() const = 0;
    // Starts at 0, unlike the trashold range of 2.75, so a record of this family needs an authored
    // range.
    float _range = 0;
    float _critChance = 0;                       // percent
    float _critChanceBoost = 0, _rangeBoost = 0; // run time
};

class SpamControlStaticData : public RangeCritTowerStaticData {
public:
    static void Describe(Engine::Fields<SpamControlStaticData>& fields) {
        // Finds the range-and-crit version, which in turn calls the PrefabStaticData one, so
        // inherited fields are listed before the record's own.
        DescribeBase(fields);
        fields("_damageType", &SpamControlStaticData::_damageType);
        fields("_whatCanBeDetected", &SpamControlStaticData::_whatCanBeDetected);
        fields("_damageAmount", &SpamControlStaticData::_damageAmount);
        fields("_attackSpeed", &SpamControlStaticData::_attackSpeed);
        fields("_timeBtwShots", &SpamControlStaticData::_timeBtwShots);
        fields("_burstShotCount", &SpamControlStaticData::_burstShotCount);
        fields("_damagePerSecond", &SpamControlStaticData::_damagePerSecond);
    }
    std::string_view KindName() const override { return "SpamControlStaticData"; }
    Quillmoor::DamageType DamageType() const { return _damageType; }
    Engine::LayerMask WhatCanBeDetected() const { return _whatCanBeDetected; }
    float DamageAmount() const { return _damageAmount; }
    float AttackSpeed() const { return _attackSpeed; }
    float TimeBtwShots() const { return _timeBtwShots; }
    int BurstShotCount() const { return _burstShotCount; }

protected:
    float BaseDamage() const override { return _damageAmount; }

private:
    Quillmoor::DamageType _damageType = DamageType::Physical;
    Engine::LayerMask _whatCanBeDetected = 0;
    float _damageAmount = 7;
    float _attackSpeed = 0;
    float _timeBtwShots = 0.25f;
    int _burstShotCount = 0;
    float _damagePerSecond = 0;
};

class SpamBeamControlStaticData : public RangeCritTowerStaticData {
public:
    // Kept apart from Describe so that the flash record can build on it: Describe accepts the
    // Fields of this very class, while the template also accepts those of a subclass.
    template <class T>
    static void DescribeBase(Engine::Fields<T>& fields) {
        RangeCritTowerStaticData::DescribeBase(fields);
        fields("_damageType", &SpamBeamControlStaticData::_damageType);
        fields("_whatCanBeDetected", &SpamBeamControlStaticData::_whatCanBeDetected);
        fields("_damageAmount", &SpamBeamControlStaticData::_damageAmount);
        fields("_damagePerSecond", &SpamBeamControlStaticData::_damagePerSecond);
    }
    static void Describe(Engine::Fields<SpamBeamControlStaticData>& fields) { DescribeBase(fields); }
    std::string_view KindName() const override { return "SpamBeamControlStaticData"; }
    Quillmoor::DamageType DamageType() const { return _damageType; }
    Engine::LayerMask WhatCanBeDetected() const { return _whatCanBeDetected; }
    float DamageAmount() const { return _damageAmount; }

protected:
    // The flash record inherits this along with the field, so its Damage stat needs no code of its
    // own.
    float BaseDamage() const override { return _damageAmount; }
    Quillmoor::DamageType _damageType = DamageType::Physical;
    Engine::LayerMask _whatCanBeDetected = 0;
    float _damageAmount = 7;
    float _damagePerSecond = 0;
};

// Everything the beam record offers applies here too, including its tower id and default stats.
// The flash figures come on top and are returned as authored, without boosts.
class SpamBeamFlashStaticData : public SpamBeamControlStaticData {
public:
    static void Describe(Engine::Fields<SpamBeamFlashStaticData>& fields) {
        DescribeBase(fields);
        fields("_whatIsFlashable", &SpamBeamFlashStaticData::_whatIsFlashable);
        fields("_flashChance", &SpamBeamFlashStaticData::_flashChance);
        fields("_flashCheckDelay", &SpamBeamFlashStaticData::_flashCheckDelay);
        fields("_flashDuration", &SpamBeamFlashStaticData::_flashDuration);
        fields("_flashRangeRate", &SpamBeamFlashStaticData::_flashRangeRate);
    }
    // The parent is a concrete record with a name of its own, so without this override a flash
    // record would pass for a plain beam record.
    std::string_view KindName() const override { return "SpamBeamFlashStaticData"; }
    Engine::LayerMask WhatIsFlashable() const { return _whatIsFlashable; }
    float FlashChance() const { return _flashChance; }
    float FlashCheckDelay() const { return _flashCheckDelay; }
    float FlashDuration() const { return _flashDuration; }
    float FlashRangeRate() const { return _flashRangeRate; }

private:
    Engine::LayerMask _whatIsFlashable = 0;
    float _flashChance = 20;
    float _flashCheckDelay = 1;
    float _flashDuration = 1;
    float _flashRangeRate = 1;
};

class ChameleonBaseStaticData : public RangeCritTowerStaticData {
public:
    static void Describe(Engine::Fields<ChameleonBaseStaticData>& fields) {
        DescribeBase(fields);
        fields("_damageAmount", &ChameleonBaseStaticData::_damageAmount);
        fields("_attackSpeed", &ChameleonBaseStaticData::_attackSpeed);
        fields("_damageStackAmount", &ChameleonBaseStaticData::_damageStackAmount);
        fields("_abilityChance", &ChameleonBaseStaticData::_abilityChance);
        fields("_damageType", &ChameleonBaseStaticData::_damageType);
        fields("_whatCanBeDetected", &ChameleonBaseStaticData::_whatCanBeDetected);
        fields("_damagePerSecond", &ChameleonBaseStaticData::_damagePerSecond);
    }
    std::string_view KindName() const override { return "ChameleonBaseStaticData"; }
    // Without this override the chameleon would report the spam control id of its base class.
    Quillmoor::TowerID TowerID() const override { return TowerID::Chameleon; }
    float DamageAmount() const { return _damageAmount; }
    float AttackSpeed() const { return _attackSpeed; }
    float DamageStackAmount() const { return _damageStackAmount; }
    int AbilityChance() const { return _abilityChance; }
    Quillmoor::DamageType DamageType() const { return _damageType; }
    Engine::LayerMask WhatCanBeDetected() const { return _whatCanBeDetected; }

protected:
    float BaseDamage() const override { return _damageAmount; }

private:
    float _damageAmount = 7;
    float _attackSpeed = 1;
    float _damageStackAmount = 0.1f;
    int _abilityChance = 0;
    Quillmoor::DamageType _damageType = DamageType::Physical;
    Engine::LayerMask _whatCanBeDetected = 0;
    float _damagePerSecond = 0;
};

// ---- the other families ----

class ModeratorTowerStaticData : public PrefabStaticData, public IRangeUser {
public:
    static void Describe(Engine::Fields<ModeratorTowerStaticData>& fields) {
        DescribeBase(fields);
        fields("_collectionPointRange", &ModeratorTowerStaticData::_collectionPointRange);
        fields("_defenderStaticData", &ModeratorTowerStaticData::_defenderStaticData);
    }
    std::string_view KindName() const override { return "ModeratorTowerStaticData"; }
    /// The radius in which the defenders gather.
    float Range() const override { return _collectionPointRange; }
    Quillmoor::TowerID TowerID() const override { return TowerID::Moderator; }
    // Hands out the shared record itself, not a copy. The talent boosts are stored in that record,
    // so everything that holds the same pointer sees the same boosted figures.
    const std::shared_ptr<Quillmoor::DefenderStaticData>& DefenderStaticData() const { return _defenderStaticData; }

    /// The defender's Damage, Health and RespawnTime with their boosts.
    std::vector<UpgradableStat> DefaultTowerStats() const override;
    // The class has no boost field of its own: the damage, health and respawn time that make up
    // its stats belong to the defender record, and so do their boosts.
    void ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) override;
    void CleanUp() override;

private:
    float _collectionPointRange = 2.75f;
    std::shared_ptr<Quillmoor::DefenderStaticData> _defenderStaticData;
};

// Has no range and is not an IRangeUser, so a cast to that interface yields null. Damage is its
// one boosted figure; crit chance, ability chance and the number of roads are returned as
// authored.
class FirewallStaticData : public PrefabStaticData {
public:
    static void Describe(Engine::Fields<FirewallStaticData>& fields) {
        DescribeBase(fields);
        fields("_damageType", &FirewallStaticData::_damageType);
        fields("_whatIsDamageable", &FirewallStaticData::_whatIsDamageable);
        fields("_damageAmount", &FirewallStaticData::_damageAmount);
        fields("_critChance", &FirewallStaticData::_critChance);
        fields("_firewallFlyDuration", &FirewallStaticData::_firewallFlyDuration);
        fields("_abilityChance", &FirewallStaticData::_abilityChance);
        fields("_numberOfRoadsCanBurn", &FirewallStaticData::_numberOfRoadsCanBurn);
        fields("_damagePerSecond", &FirewallStaticData::_damagePerSecond);
    }
    std::string_view KindName() const override { return "FirewallStaticData"; }
    Quillmoor::DamageType DamageType() const { return _damageType; }
    Engine::LayerMask WhatIsDamageable() const { return _whatIsDamageable; }
    float DamageAmount() const { return _damageAmount + _damageBoost; }
    float CritChance() const { return _critChance; }
    float FirewallFlyDuration() const { return _firewallFlyDuration; }
    /// Divided by 4 and rolled four times a second.
    int AbilityChance() const { return _abilityChance; }
    int NumberOfRoadsCanBurn() const { return _numberOfRoadsCanBurn; }

    std::vector<UpgradableStat> DefaultTowerStats() const override;
    void ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData) override;
    void CleanUp() override { _damageBoost = 0; }

private:
    Quillmoor::DamageType _damageType = DamageType::Physical;
    Engine::LayerMask _whatIsDamageable = 0;
    float _damageAmount = 5;
    float _critChance = 1.5f;
    float _firewallFlyDuration = 0.5f;
    int _abilityChance = 0;
    int _numberOfRoadsCanBurn = 1;
    float _damagePerSecond = 0;
    float _damageBoost = 0; // run time
};

class DonutStaticData : public PrefabStaticData {
public:
    static void Describe(Engine::Fields<DonutStaticData>& fields) {
        DescribeBase(fields);
        fields("_farmAmount", &DonutStaticData::_farmAmount);
        fields("_farmSpeed", &DonutStaticData::_farmSpeed);
        fields("_dopamineRateIncrease", &DonutStaticData::_dopamineRateIncrease);
    }
    std::string_view KindName() const override { return "DonutStaticData"; }
    int FarmAmount() const { return _farmAmount; }
    float FarmSpeed() const { return _farmSpeed; }
    float DopamineRateIncrease() const { return _dopamineRateIncrease; }
    std::vector<UpgradableStat> DefaultTowerStats() const override {
        // One stat means one percentage per grade level. Farm speed and the dopamine rate are not
        // in the list, so the grade levels have no percentage for them.
        return {UpgradableStat(StatName::RatingFarm, float(_farmAmount))};
    }

private:
    int _farmAmount = 10;
    float _farmSpeed = 0.1f;
    float _dopamineRateIncrease = 0;
};

class TotemStaticData : public PrefabStaticData {
public:
    static void Describe(Engine::Fields<TotemStaticData>& fields) {
        DescribeBase(fields);
        fields("_boostPercent", &TotemStaticData::_boostPercent);
        fields("_changeBoostAnimationTime", &TotemStaticData::_changeBoostAnimationTime);
    }
    std::string_view KindName() const override { return "TotemStaticData"; }
    float BoostPercent() const { return _boostPercent; }
    float ChangeBoostAnimationTime() const { return _changeBoostAnimationTime; }
    std::vector<UpgradableStat> DefaultTowerStats() const override {
        // The animation time is left out of the stats, so a grade level's single percentage
        // belongs to the boost.
        return {UpgradableStat(StatName::BoostPercent, _boostPercent)};
    }

private:
    float _boostPercent = 1;
    float _changeBoostAnimationTime = 2;
};

/// The fortune family has no default stats: its grade levels keep their percentages as authored.
class FortuneStaticData : public PrefabStaticData {
public:
    static void Describe(Engine::Fields<FortuneStaticData>& fields) { DescribeBase(fields); }
    std::string_view KindName() const override { return "FortuneStaticData"; }
    std::vector<UpgradableStat> DefaultTowerStats() const override { return _defaultTowerStats; }

private:
    // Nothing in the class fills this list and it is not described, so DefaultTowerStats returns
    // an empty list.
    std::vector<UpgradableStat> _defaultTowerStats;
};

// ---- the tower and its grades ----

class GradeStaticData {
public:
    static void Describe(Engine::Fields<GradeStaticData>& fields) {
        // The cost modifier is not among the described fields, so a talent's discount does not end
        // up in the saved cost.
        fields("prefabStaticData", &GradeStaticData::prefabStaticData);
        fields("_gradeCost", &GradeStaticData::_gradeCost);
        fields("_sellCost", &GradeStaticData::_sellCost);
        fields("gradeImage", &GradeStaticData::gradeImage);
    }

    const std::shared_ptr<Quillmoor::PrefabStaticData>& PrefabStaticData() const { return prefabStaticData; }
    /// The build cost with the cost talent's change.
    int GradeCost() const { return _gradeCost + buyCostModifier; }
    /// Sets the authored cost only; the modifier stays.
    void SetGradeCost(int cost) { _gradeCost = cost; }
    int SellCost() const { return _sellCost; }
    void SetSellCost(int cost) { _sellCost = cost; }
    /// The cost talent: a share of the authored cost, truncated toward zero.
    void SetCostModifier(float talentValue) { buyCostModifier = int(float(_gradeCost) * talentValue); }
    void CleanUp();

    std::shared_ptr<Quillmoor::PrefabStaticData> prefabStaticData;
    Engine::AssetKey<Engine::Sprite> gradeImage;
    // SetCostModifier takes the share from _gradeCost, not from GradeCost(), so a second call
    // replaces the modifier instead of compounding it. With a cost of 70 and a talent value of
    // -0.15 the product is -10.5, stored as -10, and GradeCost returns 60. The result is a fixed
    // amount: after SetGradeCost it still reflects the old cost until SetCostModifier runs again.
    int buyCostModifier = 0; // run time, written by the cost talent

private:
    // Gives TowerStaticData direct access to the two stored costs, past the getter that adds the
    // modifier.
    friend class TowerStaticData;
    int _gradeCost = 0;
    int _sellCost = 0;
};

class TowerStaticData : public StaticRecord {
public:
    // Indices 0 to 3 form the ladder of grades. Code that steps from one grade to the next has to
    // treat index 4 as a branch beside 3, not as a step above it.
    static constexpr int ALT_GRADE_ENABLED = 3; // index 4 is the alternative of this top grade
    // A grade that costs 100 is followed by one of 140 and then one of 196, before any rounding to
    // whole costs.
    static constexpr float UpgradeRatio = 1.4f; // each grade costs this much more than the one below

    static void Describe(Engine::Fields<TowerStaticData>& fields) {
        fields("TowerButtonSprite", &TowerStaticData::TowerButtonSprite);
        fields("TowerActionSprite", &TowerStaticData::TowerActionSprite);
        fields("_gradesStaticData", &TowerStaticData::_gradesStaticData);
    }
    std::string_view KindName() const override { return "TowerStaticData"; }

    // Exposes the grades in place. A cost changed through this overload does not reach the other
    // grades until the costs are derived again.
    std::vector<GradeStaticData>& GradesStaticData() { return _gradesStaticData; }
    const std::vector<GradeStaticData>& GradesStaticData() const { return _gradesStaticData; }
    /// The share of a grade's cost that selling returns.
    float SellRatio() const { return 0.6f + _sellBoost; }

    /// LOYALTY_PROGRAM lowers grade 0's cost and CRAZY_CASHBACK raises the sell ratio, each recomputing the
    /// costs; every other talent goes to the grades' family records.
    void ActivateTalent(TalentID talentID, const SingleValueTalentData& talentData);
    /// Clears every boost of the tower and its families and recomputes the costs.
    virtual void CleanUp();
    /// Before saving: every grade takes grade 0's percentages level by level, then the costs are derived.
    void OnBeforeSerialize();

    Engine::AssetKey<Engine::Sprite> TowerButtonSprite;
    Engine::AssetKey<Engine::Sprite> TowerActionSprite;

private:
    // Has to follow a change of grade 0's cost or of the sell boost, because each grade stores its
    // costs instead of working them out on reading.
    void RecalculateCosts();

    std::vector<GradeStaticData> _gradesStaticData;
    // Added to the fixed 0.6 in SellRatio: a boost of 0.1 makes 0.7, so a grade that costs 100
    // sells for about 70.
    float _sellBoost = 0; // run time
};

struct TowerConfig {
    static void Describe(Engine::Fields<TowerConfig>& fields) {
        fields("towerStaticData", &TowerConfig::towerStaticData);
        fields("towerID", &TowerConfig::towerID);
    }
    // Null in a shop entry whose tower has no record, so it has to be checked before use.
    std::shared_ptr<TowerStaticData> towerStaticData;
    // The braces give the enum its zero value, where a plain declaration would leave it undefined
    // in a default-initialised entry.
    TowerID towerID{};
};

/// The towers the in-level shop offers, in slot order. Rebuilt from the saved shop set before each level.
class ShopTowersData : public StaticRecord {
public:
    // Empty because the list is rebuilt from the saved shop set, so the record has no data of its
    // own to load or save.
    static void Describe(Engine::Fields<ShopTowersData>&) {}
    std::string_view KindName() const override { return "ShopTowersData"; }

    /// One entry per saved shop tower, in order, with its record (none when the tower has no record).
    void LoadShopTowersData(const IStaticDataService& staticDataService, const std::vector<TowerID>& towersSetInShop);

    // The index is the shop slot. A tower without a record keeps its entry so that later towers
    // stay in place: with three saved towers and no record for the second, the list still has
    // three entries and the third stays at index 2.
    std::vector<TowerConfig> TowersInShop; // run time
};

} // namespace Quillmoor
