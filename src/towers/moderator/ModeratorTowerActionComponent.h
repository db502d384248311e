#pragma once
// Where the moderator tower's squad gathers: a collection point on the road near the tower, put on the nearest
// active tile when the tower stands, moved when a stage closes that road, set by the player's tap through the
// node menu's tower action, and kept across upgrades.

#include "towers/TowerActions.h"

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Quillmoor {

class ModeratorTowerActionComponent : public Engine::Component, public IRoadAction {
public:
    static constexpr float RoadSearchMargin = 0.65f; // beyond the action range, for roads near the tower
    static constexpr float PointOnRoadRange = 0.8f;  // an active tile this close keeps the point where it is

    static void Describe(Engine::Fields<ModeratorTowerActionComponent>& fields);

    /// 0 for a missing or closed tile or one beyond the range; else the point moves there and 2.
    int TowerAction(RoadBehavior* roadBehavior, glm::vec3 hitPosition) override;
    void StopAction() override {}

    /// The collection point while it stands on a road, else none.
    Engine::Transform* GetDataToUpgrade() const;
    void ReceiveDataToUpgrade(Engine::Transform* pointTransform);

    /// Turns the body to the road and puts the point on it unless it was handed over.
    void Initialize();
    void TryMovePointOnNearestRoad();
    RoadBehavior* FindNearestActiveRoad() const;
    void ActivateCollectionPoint(RoadBehavior& road);
    void MoveCollectionPoint(glm::vec3 newPosition, glm::quat newRotation);
    bool CheckIsRoadStillActive() const;
    bool HasActiveRoad() const { return _moderatorPointSet; }
    float FindRoadRange() const { return _towerActionRange + RoadSearchMargin; }

    void SetTowerActionRange(float range) { _towerActionRange = range; }
    float TowerActionRange() const { return _towerActionRange; }
    void SetTowerTransform(Engine::Transform* towerTransform) { _towerTransform = towerTransform; }
    Engine::SceneObject* CollectionPoint() const { return _moderatorsCollectionPoint.Get(); }

private:
    float _towerActionRange = 2.75f;
    Engine::Ref<Engine::SceneObject> _rotationMesh;
    Engine::Ref<Engine::SceneObject> _moderatorsCollectionPoint;
    Engine::Transform* _towerTransform = nullptr; // its own
    bool _moderatorPointSet = false;
};

} // namespace Quillmoor
