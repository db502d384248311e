#pragma once
// A field for unit tests: the update hub, quiet services, road tiles laid out on a grid of 1.5 like the level's,
// and spideys built from a record the test writes, set up in the order the unit factory uses.

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/ServiceDoubles.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/ISceneContextService.h"
#include "infrastructure/services/UpdateBehaviour.h"
#include "support/TestWorld.h"
#include "units/HealthComponent.h"
#include "units/MeleeCombat.h"
#include "units/UnitLayers.h"
#include "units/ai/MoveData.h"
#include "units/ai/PathFinder.h"
#include "units/defenders/DefenderUnit.h"
#include "units/effects/BurnComponent.h"
#include "units/effects/StunComponent.h"
#include "units/enemies/SpiderUnit.h"
#include "world/Stats.h"

#include <string>
#include <vector>

namespace Quillmoor {

struct NoSceneContext : ISceneContextService {
    void InitializeSceneContext() override {}
    void InitMapContext() override {}
    void SetInputStateMachine(IGameInputStateMachine*) override {}
    IGameInputStateMachine* GetInputStateMachine() const override { return nullptr; }
    const std::vector<Engine::Ref<Engine::Component>>& GetSceneSpawnPoints() const override { return _none; }

protected:
    const std::vector<Engine::Ref<Engine::Component>>& Entries() const override { return _none; }
    void Append(Engine::Component&) override {}

private:
    std::vector<Engine::Ref<Engine::Component>> _none;
};

/// A spidey record with the numbers a test gives it.
struct SpideyRecord : SpideyStaticData {
    SpideyRecord(float speed = 2, float health = 20, int reward = 8, int damageToBase = 2) {
        _movingSpeed = speed;
        _health = health;
        _rewardRating = reward;
        _damageToBase = damageToBase;
        _prefabReference = "units/Spidey";
        _damageToUnits = 6;
        _attackSpeed = 2;
        _defenceTypes = {{DamageType::Physical, 1}, {DamageType::Fire, 1.2f}};
    }
};

struct CountingAchievements : QuietAchievements {
    void IncreaseAchievementProgress(AchievementID id) override { advanced.push_back(id); }
    std::vector<AchievementID> advanced;
};

class UnitRig {
public:
    static constexpr int RoadLayer = UnitLayers::Road;
    static constexpr int GatesLayer = UnitLayers::Gates;
    static constexpr float Cell = 1.5f;

    UnitRig() {
        EventHub::Reset();
        Stats::Reset();
        stats.Init(0);
        Engine::Layers::Reset();
        Engine::Layers::Define(RoadLayer, "Road");
        Engine::Layers::Define(GatesLayer, "Gates");
        hub = world.Make<UpdateBehaviour>("Hub");
        EventHub::OnUnitSpawn.Add([this](BasicUnit* u) { spawned.push_back(u); });
        EventHub::OnUnitDespawn.Add([this](BasicUnit* u) { despawned.push_back(u); });
    }
    ~UnitRig() {
        EventHub::Reset();
        Stats::Reset();
        Engine::Layers::Reset();
    }

    /// A road tile at a cell of the grid (column right, row forward), as the level lays them.
    Engine::SceneObject* Tile(int column, int row, bool gate = false) {
        auto* tile = world.CreateObject("Road " + std::to_string(column) + "," + std::to_string(row));
        tile->GetTransform().SetPosition({column * Cell, -1, row * Cell});
        tile->SetLayer(gate ? GatesLayer : RoadLayer);
        tile->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
        return tile;
    }
    /// Tiles along a text map: '#' road, '@' the gate; the first line is the farthest row.
    void Roads(const std::vector<std::string>& map) {
        for (size_t r = 0; r < map.size(); ++r)
            for (size_t c = 0; c < map[r].size(); ++c)
                if (map[r][c] == '#' || map[r][c] == '@')
                    Tile(int(c), int(map.size() - 1 - r), map[r][c] == '@');
    }
    static glm::vec3 At(int column, int row) { return {column * Cell, -0.5f, row * Cell}; }

    /// A spidey standing at a cell and facing along yaw degrees, made as the unit factory makes one.
    SpiderUnit* Spidey(glm::vec3 position, float yaw = 0, bool findPath = true,
                       const SpideyRecord& data = SpideyRecord()) {
        records.push_back(std::make_unique<SpideyRecord>(data));
        auto* object = world.CreateObject("Spidey");
        object->AddComponent<Engine::NavAgent>()->SetAngularSpeed(100000);
        object->AddComponent<HealthComponent>();
        object->AddComponent<StunComponent>();
        object->AddComponent<BurnComponent>();
        object->AddComponent<EnemyCombatComponent>();
        object->AddComponent<PathFinder>()->SetLayers(Engine::Layers::Mask({"Road", "Gates"}),
                                                      Engine::Layers::Mask({"Gates"}));
        auto* spidey = object->AddComponent<SpiderUnit>();
        spidey->Inject(achievements, sceneContext, *hub);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles({0, yaw, 0});
        spidey->Init();
        spidey->Construct(*records.back(), sound);
        spidey->OnSpawn();
        if (findPath)
            spidey->GetMoveData()->CalculatePath();
        return spidey;
    }

    /// A melee defender standing at a point, with the place for its enemy one step in front of it.
    DefenderUnit* Defender(glm::vec3 position, float health = 30) {
        defenderRecords.push_back(std::make_unique<MeleeRecord>(health));
        auto* object = world.CreateObject("Moderator");
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::NavAgent>();
        object->AddComponent<HealthComponent>();
        object->AddComponent<ModeratorCombatComponent>();
        auto* defender = object->AddComponent<DefenderUnit>();
        defender->Inject(achievements, sceneContext, *hub);
        defender->Init();
        defender->Construct(*defenderRecords.back(), {}, sound, talents);
        defender->OnSpawn();
        return defender;
    }

    TestWorld world;
    UpdateBehaviour* hub;
    QuietSound sound;
    QuietTalents talents;
    CountingAchievements achievements;
    NoSceneContext sceneContext;
    struct MeleeRecord : MeleeModeratorStaticData {
        explicit MeleeRecord(float health) {
            _health = health;
            _defenceTypes = {{DamageType::Physical, 1}};
        }
    };
    std::vector<std::unique_ptr<SpideyRecord>> records;
    std::vector<std::unique_ptr<MeleeRecord>> defenderRecords;
    std::vector<BasicUnit*> spawned, despawned;
    Stats stats; // 20 health, no rating

    static int Money() { return Stats::Money(); }
    static int PlayerHealth() { return Stats::HealthPoints(); }
};

} // namespace Quillmoor
