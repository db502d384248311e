#pragma once
// A boss skill that switches off every tower within its reach for a while, with a bolt flying to each.

#include "engine/assets/Assets.h"
#include "units/skills/SkillComponent.h"

#include <vector>

namespace Engine {
class Template;
}

namespace Quillmoor {

class TowerNode;

class TowerDeactivationSkillComponent : public SkillComponent {
public:
    static void Describe(Engine::Fields<TowerDeactivationSkillComponent>& fields);

    void Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) override;
    Engine::Task<void> Perform() override;

    /// Nodes that hold a tower within the radius (in three dimensions), in the registry's order.
    std::vector<TowerNode*> FindNearestTowerNodes() const;

    int DurationMilliseconds() const { return _duration; }
    float Radius() const { return _radius; }

private:
    void DeactivateTowers(const std::vector<TowerNode*>& nodes);
    void DeactivateTower(TowerNode& node);

    SoundClip _skillSound;
    Engine::AssetKey<Engine::Template> _deactivationParticles; // the bolt
    int _duration = 3;                                         // milliseconds once Init has run
    float _radius = 5;
};

} // namespace Quillmoor
