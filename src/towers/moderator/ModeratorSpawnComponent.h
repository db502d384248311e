#pragma once
// The moderator tower's squad: one defender for each wait point of its collection point (up to the grade's
// slots), a quarter second apart, and a replacement for each that falls once its respawn delay has passed.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/UpgradableStat.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quillmoor {

class BasicUnit;
class DefenderUnit;
class IAchievementsService;
class IUnitFactory;

/// A fallen defender and the game time from which its replacement may come.
struct RespawnQuedUnit {
    Engine::Ref<BasicUnit> Unit;
    float RespawnTime = 0;
    bool operator==(const RespawnQuedUnit&) const = default;
};

class ModeratorSpawnComponent : public Engine::Component {
public:
    static constexpr float ModeratorSpawnDelay = 0.25f; // seconds of game time between the first defenders

    static void Describe(Engine::Fields<ModeratorSpawnComponent>& fields);

    void Construct(IUnitFactory& unitFactory, std::vector<UpgradableStat> statsBoost,
                   IAchievementsService& achievementsService);
    /// Creates the squad, once: later calls do nothing.
    void Initialize();
    /// One defender into slot pointIndex, guarding wait point pointIndex; not awaited by its callers.
    Engine::Task<void> SpawnUnit(int pointIndex);
    void OnUnitDeath(BasicUnit* unit, float respawnDelay);
    /// Every due respawn into the first free slot; with no free slot the entry waits.
    void TryRespawnUnits();
    /// The squad's end: in play each defender falls first (its death effects, its queued respawn).
    void DestroyModerators();

    int ModeratorsAliveMax() const { return _moderatorsAliveMax; }
    UnitType ModeratorType() const { return _moderatorType; }
    Engine::SceneObject* CollectionPoint() const { return _moderatorsCollectionPoint.Get(); }
    /// The slots, once the squad was created; an empty Ref is a free slot.
    const std::optional<std::vector<Engine::Ref<DefenderUnit>>>& Moderators() const { return _moderatorsArray; }
    const std::vector<RespawnQuedUnit>& RespawnQueue() const { return _respawnQueue; }

    Engine::Event<> UnitSpawned;

protected:
    void Update() override;

private:
    Engine::Routine CreateModerators();

    int _moderatorsAliveMax = 3;
    glm::vec3 _spawnOffset{0};
    UnitType _moderatorType = UnitType::Moderator_1;
    Engine::Ref<Engine::SceneObject> _moderatorsCollectionPoint;
    std::vector<Engine::Ref<Engine::SceneObject>> _moderatorWaitPoints;
    std::optional<std::vector<Engine::Ref<DefenderUnit>>> _moderatorsArray;
    IAchievementsService* _achievementsService = nullptr; // services outlive every scene
    IUnitFactory* _unitFactory = nullptr;
    std::vector<RespawnQuedUnit> _respawnQueue;
    std::vector<UpgradableStat> _statsBoost;
    // Spawns in flight: a slot is taken from the start of its spawn, so that two respawns never share it.
    std::vector<bool> _pending;
    bool _waitingForSlot = false;
};

} // namespace Quillmoor
