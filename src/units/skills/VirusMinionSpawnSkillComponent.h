#pragma once
// A boss skill that stands still and lets out virus minions one after another, each ahead of the boss and on
// the boss's own road from the point it is walking to.

#include "units/ai/MoveData.h"
#include "units/skills/SkillComponent.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillmoor {

class IUnitFactory;

class VirusMinionSpawnSkillComponent : public SkillComponent {
public:
    static void Describe(Engine::Fields<VirusMinionSpawnSkillComponent>& fields);

    void Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) override;
    Engine::Task<void> Perform() override;

    int SpawnCount() const { return _spawnCount; }
    float SpawnDelay() const { return _spawnDelay; }
    float SpawnOffsetRate() const { return _spawnOffsetRate; }

    IUnitFactory* UnitFactory = nullptr; // set by the boss before Init

private:
    void SpawnVirusMinion();
    /// Runs on its own: the path is read when the spawn starts, so a minion gets it even when the boss is gone.
    static Engine::Task<void> SpawnMinion(IUnitFactory* unitFactory, glm::vec3 position, glm::quat rotation,
                                          UnitPath path, int waypointIndex);

    SoundClip _skillSound; // the template may carry one; a use plays none
    int _spawnCount = 3;
    float _spawnDelay = 2;          // seconds of game time before each minion
    float _spawnOffsetRate = 0.25f; // distance ahead of the boss
};

} // namespace Quillmoor
