/*
 * Builds enemies for tests in which they touch defenders. ContactRig::Make copies the given record
 * into the rig and passes it, with the rig's raiser, device and prepare hook, to MakeContactUnit,
 * which puts the object together and returns the spawned unit. Units that ask for a fake get it
 * from FakeRaiser, which notes the request and answers through a coroutine. Tests read the
 * requests and the raised units from public members.
 */
#pragma once
// The unit rig with the enemies that fight by contact: records a test tunes, the units made as the unit factory
// makes them, defenders on the defenders' layer, the unit registry listing them, and a unit factory that raises
// each fake when the test lets it.

#include "engine/core/Coroutine.h"
#include "engine/device/HeadlessDevice.h"
#include "game/units/UnitRig.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/UnitComponents.h"
#include "units/bosses/ExUnit.h"
#include "units/bosses/VirusBoss.h"
#include "units/enemies/SmileUnit.h"
#include "units/enemies/VirusMinion.h"
#include "world/collectors/UnitCollector.h"

#include <functional>
#include <optional>

namespace Quillmoor {

// Derives from the static data to write its fields, through this-> because the base depends on the
// template argument. The collision mask holds the Defender layer's bit alone.
template <class Record>
struct ContactRecord : Record {
    ContactRecord(float radius = 0.6f, float stopTime = 1, float speed = 2, float health = 40) {
        this->_movingSpeed = speed;
        this->_health = health;
        this->_rewardRating = 12;
        this->_collisionDamageRadius = radius;
        this->_stopMoveTime = stopTime;
        this->_whatCanBeCollided = 1u << UnitLayers::Defender;
        this->_defenceTypes = {{DamageType::Physical, 1}};
    }
};

// Speed 2 and health 40 come from ContactRecord's defaults, as only radius and stop time are
// passed on.
template <class Record>
struct VirusRecord : ContactRecord<Record> {
    VirusRecord(float infectChance, float damagePercent, float radius = 0.6f, float stopTime = 1)
        : ContactRecord<Record>(radius, stopTime) {
        this->_infectChance = infectChance;
        this->_collisionDamagePercent = damagePercent;
    }
};

/// Spawns each fake as a spidey standing where it is asked, at once or when the test releases it.
struct FakeRaiser : IUnitFactory {
    struct Request {
        UnitType type;
        glm::vec3 position;
        glm::quat rotation;
        bool autoPathCalculate;
    };
    // Not owned, and needed before the first SpawnEnemy; ContactRig sets it in its constructor,
    // while a test with a raiser of its own sets it by hand.
    UnitRig* rig = nullptr;
    bool holdBack = false;
    std::vector<Request> requests;
    std::vector<Engine::Ref<BasicUnit>> raised;
    std::vector<std::shared_ptr<Engine::TaskCompletionSource<>>> held;

    Engine::Task<Engine::Ref<BasicUnit>> SpawnEnemy(UnitType type, glm::vec3 position, glm::quat rotation,
                                                    bool autoPathCalculate) override {
        // Noted before any wait, so a test sees the request while its fake is still held back.
        requests.push_back({type, position, rotation, autoPathCalculate});
        if (holdBack) {
            held.push_back(std::make_shared<Engine::TaskCompletionSource<>>());
            co_await held.back()->GetTask();
        }
        Engine::Ref<BasicUnit> fake = *rig->Spidey(position, 0, false);
        raised.push_back(fake);
        co_return fake;
    }
    Engine::Task<Engine::Ref<DefenderUnit>> SpawnDefender(UnitType, glm::vec3, glm::quat, Engine::SceneObject*,
                                                          std::vector<UpgradableStat>) override {
        co_return Engine::Ref<DefenderUnit>{};
    }
    void ReleaseAll() {
        // Moved out first because a resumed coroutine may run on inside TrySetResult and ask for
        // another fake, which would grow held during the loop. Such a fake waits for the next
        // ReleaseAll.
        auto waiting = std::move(held);
        for (auto& source : waiting)
            source->TrySetResult();
    }
};

/// An enemy of a contact kind at a point, facing along yaw degrees, set up on a unit rig in the unit factory's
/// order. The record stays with the rig's caller.
template <class Unit>
Unit* MakeContactUnit(UnitRig& rig, FakeRaiser& raiser, Engine::HeadlessDevice& device,
                      const BaseUnitStaticData& record, glm::vec3 position, float yaw, bool findPath,
                      const std::function<void(Engine::SceneObject&)>& prepare) {
    auto* object = rig.world.CreateObject("Contact");
    object->SetLayer(UnitLayers::Enemy);
    object->AddComponent<Engine::NavAgent>()->SetAngularSpeed(100000);
    object->AddComponent<HealthComponent>();
    object->AddComponent<StunComponent>();
    object->AddComponent<BurnComponent>();
    object->AddComponent<EnemyCombatComponent>();
    object->AddComponent<PathFinder>()->SetLayers(Engine::Layers::Mask({"Road", "Gates"}),
                                                  Engine::Layers::Mask({"Gates"}));
    // What the hook adds is on the object before the unit component and its Init, so the unit can
    // find it there.
    if (prepare)
        prepare(*object);
    auto* unit = object->AddComponent<Unit>();
    unit->Inject(rig.achievements, rig.sceneContext, *rig.hub);
    // Branches not taken are discarded for the chosen Unit, so each kind needs just its own
    // overload; a SmileUnit gets nothing beyond the common Inject.
    if constexpr (std::is_same_v<Unit, VirusMinion>)
        unit->Inject(raiser);
    else if constexpr (std::is_same_v<Unit, VirusBoss>)
        unit->Inject(raiser, device);
    else if constexpr (std::is_same_v<Unit, ExUnit>)
        unit->InjectDevice(device);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles({0, yaw, 0});
    unit->Init();
    unit->Construct(record, rig.sound);
    unit->OnSpawn();
    if (findPath)
        unit->GetMoveData()->CalculatePath();
    return unit;
}

class ContactRig : public UnitRig {
public:
    ContactRig() {
        RegisterUnitComponents();
        Engine::Layers::Define(UnitLayers::Enemy, "Enemy");
        Engine::Layers::Define(UnitLayers::Defender, "Defender");
        registry.Init(world.CreateObject("Units"));
        // The raiser points back at this rig, so the rig must stay where it was built.
        raiser.rig = this;
    }
    // Runs before the members and the base rig are destroyed, so the registry is cleaned up while
    // the world still exists.
    ~ContactRig() { registry.Cleanup(); }

    template <class Unit, class Record>
    Unit* Make(const Record& data, glm::vec3 position, float yaw = 90, bool findPath = true) {
        // Each record has its own allocation, so its address stays the same when the vector grows
        // and units made earlier keep a valid record.
        auto& record = *contactRecords.emplace_back(std::make_unique<Record>(data));
        return MakeContactUnit<Unit>(*this, raiser, device, record, position, yaw, findPath, prepare);
    }

    /// A defender that contact can reach.
    DefenderUnit* Guard(glm::vec3 position, float health = 30) {
        DefenderUnit* defender = Defender(position, health);
        defender->Owner().SetLayer(UnitLayers::Defender);
        return defender;
    }

    // A unit marked for destruction can still be reached through its Ref for a while, so the mark
    // counts as gone too.
    static bool Gone(const Engine::Ref<DefenderUnit>& unit) { return !unit || unit->Owner().IsBeingDestroyed(); }

    UnitCollector registry;
    FakeRaiser raiser;
    Engine::HeadlessDevice device;
    // Applies to each later Make and is skipped when empty.
    std::function<void(Engine::SceneObject&)> prepare;
    std::vector<std::unique_ptr<BaseUnitStaticData>> contactRecords;
};

} // namespace Quillmoor
