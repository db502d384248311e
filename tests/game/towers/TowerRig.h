#pragma once
// A small level for tower tests: the engine without a backend, the update hub, quiet services, enemies that are
// only their health, and towers made from the game's own templates and records.

#include "support/GameData.h"
#include "support/TestWorld.h"

#include "../ServiceDoubles.h"

#include "engine/inject/Container.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/data/StaticRecord.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/UpdateBehaviour.h"
#include "towers/TowerComponents.h"
#include "towers/TowerEntity.h"
#include "units/HealthComponent.h"
#include "units/UnitComponents.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/EnemyUnit.h"
#include "world/collectors/TowerCollector.h"
#include "world/collectors/UnitCollector.h"

#include <map>
#include <memory>
#include <string>

namespace Quillmoor {

constexpr int EnemyLayer = 10;    // the layer the spam-control records detect
constexpr int DefenderLayer = 11; // a layer they do not

/// Counts what towers report to the achievements.
struct TowerRigAchievements : QuietAchievements {
    void IncreaseAchievementProgress(AchievementID id) override { ++increased[id]; }
    void ValidateDeathRay(float amount) override { deathRay += amount; }
    void ValidateWasteOfMoney() override { ++wasteOfMoney; }
    std::map<AchievementID, int> increased;
    float deathRay = 0;
    int wasteOfMoney = 0;
};

/// Answers FIRE_EYE as bought, with a record that always triggers.
struct TowerRigFireEye : QuietTalents {
    TowerRigFireEye() {
        record->TalentValue = 4;
        record->TriggerChance = 2; // above any roll
        record->Duration = 3;
    }
    bool HasTalentRecord(TalentID id, std::shared_ptr<TalentStaticData>& out) const override {
        if (id != TalentID::FIRE_EYE)
            return false;
        out = record;
        return true;
    }
    std::shared_ptr<DurationChanceTalentData> record = std::make_shared<DurationChanceTalentData>();
};

struct TowerRig {
    TestWorld world;
    Engine::Container container;
    QuietSound sound;
    QuietTalents quietTalents;
    ITalentService* talents = &quietTalents;
    TowerRigAchievements achievements;
    UpdateBehaviour* hub = nullptr;
    UnitCollector units;
    Engine::SceneObject* enemies = nullptr;

    TowerRig() {
        UseGameData();
        RegisterStaticDataRecords();
        RegisterTowerComponents();
        RegisterUnitComponents();
        Engine::Template::Load("towers/SpamShot"); // also teaches the assets to load templates by key
        EventHub::Reset();
        hub = world.Make<UpdateBehaviour>("Hub");
        enemies = world.CreateObject("Enemies");
        units.Init(enemies);
        TowerCollector().Init();
    }
    ~TowerRig() {
        units.Cleanup();
        TowerCollector().Cleanup();
        Engine::Pool::Clear();
    }

    void Bind() {
        container.Bind<ISoundService>().FromInstance(sound);
        container.Bind<ITalentService>().FromInstance(*talents);
        container.Bind<IAchievementsService>().FromInstance(achievements);
        container.Bind<IUpdateBehaviourService>().FromInstance(static_cast<IUpdateBehaviourService&>(*hub));
    }

    /// An enemy standing at a point: health and nothing else, listed as a living unit.
    template <class T = EnemyUnit>
    T* Enemy(glm::vec3 position, float health = 100, int layer = EnemyLayer) {
        auto* object = world.CreateObject("Enemy", enemies);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        auto* enemy = object->AddComponent<T>();
        object->AddComponent<HealthComponent>()->Construct(
            health, {DefenceType{DamageType::Physical, 1.0f}, DefenceType{DamageType::Fire, 1.0f}});
        EventHub::UnitSpawn(enemy);
        return enemy;
    }
    /// An enemy as the game wires it, so that it answers for its own damage and death and can be stunned; it takes
    /// physical, fire and lightning damage in full.
    template <class T = EnemyUnit>
    T* LiveEnemy(glm::vec3 position, float health = 100) {
        auto* object = world.CreateObject("Enemy", enemies);
        object->SetLayer(EnemyLayer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::NavAgent>();
        object->AddComponent<HealthComponent>()->Construct(health, {DefenceType{DamageType::Physical, 1.0f},
                                                                    DefenceType{DamageType::Fire, 1.0f},
                                                                    DefenceType{DamageType::Lightning, 1.0f}});
        object->AddComponent<StunComponent>();
        auto* enemy = object->AddComponent<T>();
        enemy->Init();
        EventHub::UnitSpawn(enemy);
        return enemy;
    }
    static float Health(EnemyUnit* enemy) { return enemy->Owner().GetComponent<HealthComponent>()->CurrentHealth(); }

    template <class T>
    std::shared_ptr<T> Record(const std::string& key) {
        return std::dynamic_pointer_cast<T>(StaticRecords::Load(key));
    }

    /// A tower of the game's templates, set up as the factory does, standing at the origin.
    template <class T>
    T* Tower(const std::string& templateKey, PrefabStaticData& record, std::vector<UpgradableStat> boosts = {},
             glm::vec3 position = {0, -1, 0}) {
        auto original = Engine::Template::Load(templateKey);
        Engine::SceneObject* object =
            original->Instantiate(world, Engine::Placement{nullptr, position, {}},
                                  [this](Engine::SceneObject& root) { container.Inject(root); });
        auto* tower = object->GetComponent<T>();
        tower->Init();
        tower->Construct(record, std::move(boosts), sound, false);
        tower->TowerReady();
        return tower;
    }
};

} // namespace Quillmoor
