#pragma once
// The range circle and the road highlight around the selected tower node while the player chooses what to build
// or looks at a tower, and the hand-over of a tapped road to the selected tower's road action.

#include "infrastructure/data/TowerStaticData.h"

#include "engine/core/Object.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Engine {
class MeshRenderer;
class SceneObject;
} // namespace Engine

namespace Quillmoor {

class GameFieldVisual;
class IPersistentProgressService;
class RoadBehavior;
class TowerConstructor;
class TowerNode;

class TowerContext {
public:
    static constexpr float CircleVisualMultiplier = 2;
    static constexpr float RadiusFadeDuration = 0.3f; // seconds
    static constexpr float RadiusOffset = 0.1f;       // the circle floats this high above the node

    TowerContext(IPersistentProgressService& progressService, GameFieldVisual& gameFieldVisual);

    void InitTowerRadius(TowerConstructor& towerConstructor);
    void ShowTowerRadius(const TowerStaticData& towerStaticData, int towerGradeIndex);
    void ShowBuildingTowerRadius(const TowerStaticData& towerStaticData, int towerGradeIndex);
    void ShowTowerActionRadius(const TowerStaticData& towerStaticData, int towerGradeIndex);
    void HideTowerContext(const TowerStaticData* towerStaticData, int towerGradeIndex);
    void ShowAvailableRoads();
    bool CheckTowerRoadAction(RoadBehavior* roadBehavior, glm::vec3 hitPosition);
    void ExitTowerAction();

    /// The radius a range grade shows on the selected node: its record's range, the range bought for the grade
    /// and the totem boost of the node's tower. None for a grade without range.
    std::optional<float> GradeRadius(const TowerStaticData& towerStaticData, int towerGradeIndex,
                                     bool moderatorCounts) const;
    float CircleAlpha() const;

private:
    void ShowRadius(float radius);
    void HideRadius();
    void FadeCircle(float alpha, float duration);
    void HighlightRoads(bool on);
    TowerNode* SelectedNode() const;

    IPersistentProgressService& _progressService;
    GameFieldVisual& _gameFieldVisual;
    TowerConstructor* _towerConstructor = nullptr;
    Engine::Ref<Engine::MeshRenderer> _circleMaterial;
    Engine::Ref<Engine::SceneObject> _circleRadius;
    float _firewallRange = 2.35f;
    float _defaultRadiusAlfa = 1;
};

} // namespace Quillmoor
