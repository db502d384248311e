#pragma once
// The melee moderator's eyes. It measures from the moderator's wait point rather than from the moderator, so a
// moderator does not chase an enemy down the road; it sees stealthed fakes and uncovers those near it.

#include "towers/components/DetectComponent.h"

namespace Quillmoor {

class EnemyUnit;
class GuardData;

class ModeratorDetectComponent : public DetectComponent {
public:
    static void Describe(Engine::Fields<ModeratorDetectComponent>& fields);

    /// The base's tick, then every fake near the wait point loses its stealth.
    void Tick() override;
    /// Only enemies that can fight in melee.
    bool UnitCanBeDetected(BasicUnit* unit, float range, Engine::Transform* origin) override;
    using DetectComponent::IsTargetCloseEnough;
    bool IsTargetCloseEnough(glm::vec3 target, float detectRange) override;
    bool UnitIsCoveredFake(BasicUnit* unit) override;

    /// The enemies in range one after another on successive calls, then none once, then from the first again.
    EnemyUnit* GetNextAvailableEnemy();
    bool EnemyInRange(EnemyUnit* enemy);
    void SetGuardData(GuardData* guardData) { _guardData = guardData; }

private:
    GuardData* _guardData = nullptr; // the owner's
    int _enemyIndex = 0;
};

} // namespace Quillmoor
