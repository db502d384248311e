#pragma once
// A pad beside a road on which the player builds a tower. The level loader places the nodes and numbers them in
// reading order of the level's map. A node holds at most one tower and carries out what the player confirms in
// the node menu (build, upgrade, sell, the two halves of a move) and what enemy skills do to it (switch it off,
// downgrade it, swap it for another kind). Every new tower comes from the tower factory after a short wait.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/data/TowerStaticData.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <vector>

namespace Engine {
class Collider;
class MeshRenderer;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quillmoor {

class IAchievementsService;
class IGameInputStateMachine;
class ISoundService;
class ITowerFactory;
class TowerConstructor;
class TowerEntity;

/// The node's look: its own colour with an activated one, a mesh that dips while an empty node is selected,
/// and a small collider that an occupied node swaps for a wider one.
class NodeAnimationSystem {
public:
    static void Describe(Engine::Fields<NodeAnimationSystem>& fields);

    void Init();
    void SetActivatedColor();
    void SetDefaultColor();
    void SetActivatedPosition();
    void SetDefaultPosition();
    void ExpandCollider();
    void DefaultCollider();

    Engine::Ref<Engine::SceneObject> _meshTransform;
    Engine::Ref<Engine::MeshRenderer> _renderer;
    Engine::Ref<Engine::Collider> _defaultCollider;
    Engine::Ref<Engine::Collider> _expandedCollider;
    glm::vec4 _activatedNodeColor{0.03f, 0.98f, 1.0f, 1};
    float _colorChangeTime = 0.15f; // seconds
    float _movementTime = 0.15f;    // seconds
    float _movementAmount = -0.1f;  // local height of the dipped mesh

private:
    void TweenColor(glm::vec4 color);
    void TweenHeight(float height);

    Engine::Tween _colorTween, _positionTween;
    glm::vec4 _defaultColor{1};
    float _defaultPosition = 0;
};

class TowerNode : public Engine::Component {
public:
    static constexpr float TOWER_SPAWN_DELAY = 0.9f;   // seconds of game time
    static constexpr float TOWER_REPLACE_DELAY = 0.9f; // seconds of game time

    static void Describe(Engine::Fields<TowerNode>& fields);

    void Construct(TowerConstructor& towerConstructor, ITowerFactory& towerFactory, ISoundService& soundService,
                   IAchievementsService& achievementsService, IGameInputStateMachine& gameInputStateMachine);

    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    void OnClick();
    void BuildTower();
    void UpgradeTower();
    void SellTower();
    void RemoveTurret();
    void ReplaceTower(int towerGradeIndex);
    void BuildSpecificTower(TowerConfig config, int gradeIndex);
    void DowngradeTower();
    void DeactivateByVirus(int duration);
    void TryCloseNodeActions();
    void NodeActivated();
    void NodeIdle();
    void OnNodeExit();

    TowerEntity* CurrentTowerEntity() const;
    const std::optional<TowerConfig>& CurrentTowerConfig() const { return _currentTowerConfig; }
    TowerID CurrentTowerID() const { return _currentTowerID; }
    int TowerGradeIndex() const { return _towerGradeIndex; }
    bool CanBeInteracted() const { return _canBeInteracted; }
    Engine::Transform* CachedTransform() const { return _cachedTransform; }
    glm::vec3 GetBuildPosition() const;
    glm::quat GetBuildRotation() const { return glm::quat(1, 0, 0, 0); }
    NodeAnimationSystem& AnimationSystem() { return _animationSystem; }
    /// A build, removal or virus period is under way.
    bool Busy() const { return _operations > 0 || _virusRoutine != 0; }

protected:
    void Start() override;

private:
    /// What stands (or will stand) on the node: a tower's configuration, kind and grade.
    struct Holding {
        std::optional<TowerConfig> config;
        TowerID towerID = TowerID::SpamControl;
        int gradeIndex = 0;
    };

    Engine::Routine BuildingTowerRoutine(TowerID towerID, int gradeIndex, float spawnDelay, bool constructWihSound,
                                         int paid);
    Engine::Task<void> SpawnTower(Holding target, Engine::Ref<TowerEntity> expected, bool constructWihSound, int paid);
    Engine::Routine RemovingTower(float removeDelay);
    Engine::Routine VirusDeactivation(int duration, Engine::Ref<TowerEntity> tower);
    void StartBuilding(float spawnDelay, bool constructWihSound, int paid);
    void SpawnEffect(const Engine::AssetKey<Engine::Template>& effect, glm::vec3 position);
    /// The tower the operation began with is still the one on the node, and it stands.
    bool StillHolds(const Engine::Ref<TowerEntity>& expected) const;
    /// Back to what the standing tower is, after an operation that could not finish.
    void ShowStanding();
    void OperationEnded();
    void FindLook();

    Engine::Ref<TowerEntity> _currentTowerEntity;
    std::optional<TowerConfig> _currentTowerConfig;
    NodeAnimationSystem _animationSystem;
    TowerConstructor* _towerConstructor = nullptr; // level services outlive the level's nodes
    ITowerFactory* _towerFactory = nullptr;
    ISoundService* _soundService = nullptr;
    Engine::RoutineRunner::Id _virusRoutine = 0;
    TowerID _currentTowerID = TowerID::SpamControl;
    glm::vec3 _buildParticlesOffset{0, 0.1f, 0};
    IAchievementsService* _achievementsService = nullptr;
    IGameInputStateMachine* _gameInputStateMachine = nullptr;
    int _towerGradeIndex = 0;
    bool _canBeInteracted = true;
    Engine::Transform* _cachedTransform = nullptr;
    int _index = 0;
    int _operations = 0; // builds and removals under way
    Holding _standing;   // the tower now on the node
    std::vector<Engine::Task<void>> _spawning;
};

} // namespace Quillmoor
