/*
 * Spreads one use over several timed spawns. Perform halts the owner and waits before each minion,
 * then SpawnVirusMinion reads the owner's place and path and starts SpawnMinion, which runs apart
 * from the loop. A stop during the waits ends Perform early with the status Stopped, from which
 * Process knows to release the owner and end.
 */
#include "units/skills/VirusMinionSpawnSkillComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/Transform.h"
#include "infrastructure/data/UnitStaticData.h"
#include "infrastructure/helpers/TasksExtensions.h"
#include "infrastructure/services/IUnitFactory.h"
#include "units/enemies/EnemyUnit.h"

#include <stdexcept>

namespace Quillmoor {

void VirusMinionSpawnSkillComponent::Describe(Engine::Fields<VirusMinionSpawnSkillComponent>& fields) {
    fields.Base<SkillComponent>();
    fields("_skillSound", &VirusMinionSpawnSkillComponent::_skillSound);
    fields("_spawnCount", &VirusMinionSpawnSkillComponent::_spawnCount);
    fields("_spawnDelay", &VirusMinionSpawnSkillComponent::_spawnDelay);
    fields("_spawnOffsetRate", &VirusMinionSpawnSkillComponent::_spawnOffsetRate);
}

void VirusMinionSpawnSkillComponent::Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) {
    SkillComponent::Init(owner, skillData, soundService);
    const auto* data = dynamic_cast<const VirusMinionSpawnSkillData*>(&skillData);
    if (!data)
        throw std::logic_error(DebugName() + ": the minion spawn needs a virus-minion-spawn record");
    _spawnCount = data->SpawnCount();
    _spawnDelay = data->SpawnDelay();
    _spawnOffsetRate = data->SpawnPositionOffset();
}

Engine::Task<void> VirusMinionSpawnSkillComponent::Perform() {
    // The minions are the use's sound and sight: no skill sound, and OnSkillUse at each of them.
    SetStatus(ESkillStatus::Running);
    SetOwnerSkillSpeed(0);
    // Taken once for the whole use, while WaitTime asks for its own token at each start. A Stop
    // that falls between two waits is therefore still seen by the check below.
    const Engine::CancellationToken stop = _compositeDisposable.CancellationToken();
    for (int i = 0; i < _spawnCount; ++i) {
        // With 3 minions and a delay of 2 they come about 2, 4 and 6 seconds into the use. When
        // the wait is cut short it has already called Finish, so returning is enough.
        if (!co_await WaitTime(_spawnDelay))
            co_return;
        if (stop.IsCancellationRequested() || OwnerIsGone()) {
            Finish(false);
            co_return;
        }
        OnSkillUse();
        SpawnVirusMinion();
    }
}

void VirusMinionSpawnSkillComponent::SpawnVirusMinion() {
    EnemyUnit* owner = _owner.Get();
    if (!owner || !UnitFactory)
        return;
    const Engine::Transform& transform = owner->GetTransform();
    MoveData* moveData = owner->GetMoveData();
    // Not awaited, so a slow spawn does not hold up the next minion's wait. Without move data the
    // path is null and the minion is spawned with no path set here.
    TasksExtensions::HandleExceptions(
        SpawnMinion(UnitFactory, transform.Position() + transform.Forward() * _spawnOffsetRate, transform.Rotation(),
                    moveData ? moveData->EnemyPath : nullptr, moveData ? moveData->WaypointIndex : 0));
}

Engine::Task<void> VirusMinionSpawnSkillComponent::SpawnMinion(IUnitFactory* unitFactory, glm::vec3 position,
                                                               glm::quat rotation, UnitPath path, int waypointIndex) {
    Engine::Ref<BasicUnit> minion = co_await unitFactory->SpawnEnemy(UnitType::VirusMinion, position, rotation, false);
    // Checked after the await, because the Ref may hold no unit by then. The waypoint index goes
    // with the path, so the minion joins the road where the boss was heading instead of at its
    // start.
    if (BasicUnit* unit = minion.Get(); unit && path)
        if (MoveData* moveData = unit->GetMoveData())
            moveData->SetPath(path, waypointIndex);
}

} // namespace Quillmoor
