#pragma once
// Defenders for unit tests: the shipped moderator templates, set up as the unit factory sets them up, with
// records the test writes, beside spideys and enemies that are only their health, all listed by the registry.

#include "game/units/UnitRig.h"

#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "support/GameData.h"
#include "towers/TowerComponents.h"
#include "units/UnitComponents.h"
#include "units/defenders/ModeratorUnit.h"
#include "units/defenders/RangeModeratorUnit.h"
#include "units/defenders/TerminatorModeratorUnit.h"
#include "world/collectors/UnitCollector.h"

#include <memory>
#include <string>

namespace Quillmoor {

/// A defender record with the numbers a test gives it; the terminator's blast too.
struct DefenderRecord : ExplodeModeratorStaticData {
    DefenderRecord(float health = 50, float damage = 10, float attackSpeed = 1, float detectRange = 2) {
        _health = health;
        _damageToUnits = damage;
        _attackSpeed = attackSpeed;
        _detectRange = detectRange;
        _detectMask = 1u << UnitLayers::Enemy;
        _defenceTypes = {{DamageType::Physical, 1}, {DamageType::Laser, 1}};
    }
    DefenderRecord& Crit(int percent) { return _critChance = percent, *this; }
    DefenderRecord& Respawn(float seconds) { return _respawnDelay = seconds, *this; }
    DefenderRecord& Heal(float share) { return _healAmount = share, *this; }
    DefenderRecord& Type(Quillmoor::DamageType type) { return _damageType = type, *this; }
};

/// Answers COUNTERSTRIKE as bought, with the value a test gives it.
struct CounterStrikeTalent : QuietTalents {
    explicit CounterStrikeTalent(float value) { record->TalentValue = value; }
    bool HasTalentRecord(TalentID id, std::shared_ptr<TalentStaticData>& out) const override {
        if (id != TalentID::COUNTERSTRIKE)
            return false;
        out = record;
        return true;
    }
    std::shared_ptr<SingleValueTalentData> record = std::make_shared<SingleValueTalentData>();
};

struct DefenderRig {
    DefenderRig() {
        UseGameData();
        RegisterStaticDataRecords();
        RegisterUnitComponents();
        RegisterTowerComponents();
        Engine::Layers::Define(UnitLayers::Enemy, "Enemy");
        Engine::Layers::Define(UnitLayers::Defender, "Defender");
        enemies = rig.world.CreateObject("Enemies");
        units.Init(enemies);
    }
    ~DefenderRig() {
        units.Cleanup();
        Engine::Pool::Clear();
    }

    /// A shipped defender kind ("units/Moderator_1" ...) at a point, guarding a wait point there, its tower's
    /// home a few steps behind it.
    template <class T = ModeratorUnit>
    T* Defender(const std::string& key, glm::vec3 at, const DefenderRecord& record = DefenderRecord(),
                std::vector<UpgradableStat> boosts = {}) {
        records.push_back(std::make_unique<DefenderRecord>(record));
        return Defender<T>(key, at, static_cast<const BaseUnitStaticData&>(*records.back()), std::move(boosts));
    }
    /// The same with a record kept elsewhere (a shipped one).
    template <class T = ModeratorUnit>
    T* Defender(const std::string& key, glm::vec3 at, const BaseUnitStaticData& record,
                std::vector<UpgradableStat> boosts = {}) {
        Engine::SceneObject* object = Engine::Template::Load(key)->Instantiate(
            rig.world, {nullptr, at, glm::quat(1, 0, 0, 0)}, [&](Engine::SceneObject& root) {
                root.GetComponent<DefenderUnit>()->Inject(rig.achievements, rig.sceneContext, *rig.hub);
            });
        auto* unit = object->GetComponent<T>();
        unit->Init();
        unit->Construct(record, boosts, rig.sound, *talents);
        unit->OnSpawn();
        auto* point = rig.world.CreateObject("WaitPoint");
        point->GetTransform().SetPosition(at);
        home = rig.world.CreateObject("Home");
        home->GetTransform().SetPosition(at + glm::vec3(0, 0, -3));
        unit->SetSignificantPoints(point, home);
        return unit;
    }

    /// An enemy that is only its health (and a combat component, so that moderators may take it), listed.
    EnemyUnit* Enemy(glm::vec3 at, float health = 100, bool melee = true) {
        auto* object = rig.world.CreateObject("Enemy", enemies);
        object->SetLayer(UnitLayers::Enemy);
        object->GetTransform().SetPosition(at);
        if (melee)
            object->AddComponent<EnemyCombatComponent>();
        object->AddComponent<HealthComponent>()->Construct(health, {{DamageType::Physical, 1}, {DamageType::Laser, 1}});
        auto* enemy = object->AddComponent<EnemyUnit>();
        enemy->Inject(rig.achievements, rig.sceneContext, *rig.hub);
        object->AddComponent<Engine::NavAgent>();
        object->AddComponent<StunComponent>();
        object->AddComponent<BurnComponent>();
        enemy->Init();
        EventHub::UnitSpawn(enemy);
        return enemy;
    }
    static float Health(BasicUnit* unit) { return unit->GetHealthComponent()->CurrentHealth(); }

    UnitRig rig;
    UnitCollector units;
    QuietTalents quietTalents;
    ITalentService* talents = &quietTalents;
    Engine::SceneObject* enemies = nullptr;
    Engine::SceneObject* home = nullptr;
    std::vector<std::unique_ptr<DefenderRecord>> records;
};

} // namespace Quillmoor
