#pragma once
// A boss skill that turns one tower within its reach into another tower of this level's shop, keeping its grade
// as far as the new tower has one.

#include "infrastructure/data/TowerStaticData.h"
#include "units/skills/SkillComponent.h"

#include <optional>
#include <vector>

namespace Quillmoor {

class IPersistentProgressService;
class IStaticDataService;
class PlayerTowersProgress;
class TowerNode;

class TowerSwapSkillComponent : public SkillComponent {
public:
    static void Describe(Engine::Fields<TowerSwapSkillComponent>& fields);

    void Inject(IStaticDataService& staticDataService, IPersistentProgressService& progressService);
    void Init(EnemyUnit& owner, const SkillData& skillData, ISoundService& soundService) override;
    Engine::Task<void> Perform() override;

    /// Nodes that hold a tower within the radius.
    std::vector<TowerNode*> FindTowerNodeForSwap() const;
    /// Another tower of the shop, or none when the shop holds no other.
    std::optional<TowerConfig> GetNewTowerConfig(const TowerNode& node) const;
    /// The grade the new tower gets on that node; never above the new tower's highest grade.
    int GetNewGradeIndex(const TowerConfig& newTower, const TowerNode& node) const;
    float Radius() const { return _radius; }

private:
    void SwapTowers(const std::vector<TowerNode*>& nodes);
    bool Is4BGradeOpen(TowerID towerID) const;

    SoundClip _skillSound;
    IStaticDataService* _staticDataService = nullptr; // services outlive every scene
    IPersistentProgressService* _progressService = nullptr;
    const PlayerTowersProgress* _towersProgress = nullptr;
    float _radius = 5;
};

} // namespace Quillmoor
