#pragma once
// The root of a level's field. It owns the road collector and the stage animator, switches every road border
// between the slow breathing of planning and the steady glow of a wave, plays a path change when a wave asks,
// lets towers and the portal highlight roads, and follows the player's effects setting with the camera's
// post-processing and the fog.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "world/road/RoadCollector.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class SceneObject;
class Transform;
} // namespace Engine

namespace Quillmoor {

class IPersistentProgressService;
class LevelAnimator;
class RoadBehavior;
struct PlayerSettings;

class GameFieldVisual : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameFieldVisual>& fields);
    ~GameFieldVisual() override;

    /// Where units put their health bars.
    static inline Engine::Ref<Engine::SceneObject> UnitsHpBarsContainer;

    void Construct(IPersistentProgressService& progressService);
    /// Once, after the rest of the level is made; throws when the scene has no object tagged "Fog" or a tile
    /// cannot be coloured.
    void Init();

    void ChangePathState();
    void EnableRoadsHighlight();
    void DisableRoadsHighlight();
    void EnableRoadsHighlight(glm::vec3 position, float radius, bool enable);
    void PlanningStateEmission();
    void BattleStateEmission();
    std::vector<RoadBehavior*> GetActiveRoadsInRange(glm::vec3 origin, float range) const;

    RoadCollector* Roads() const { return _roadCollector.get(); }
    void SetHpBarsContainer(Engine::SceneObject* container) { _unitsHpBarsContainer = container; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyEffectsSettings();

    LevelAnimator* _levelAnim = nullptr;
    std::unique_ptr<RoadCollector> _roadCollector;
    Engine::Ref<Engine::Camera> _cameraSettings;
    Engine::Ref<Engine::SceneObject> _fog;
    IPersistentProgressService* _progress = nullptr;
    Engine::Ref<Engine::SceneObject> _unitsHpBarsContainer;
    Engine::HandlerId _roadDoneHandler{}, _effectsHandler{};
    bool _subscribed = false;
};

} // namespace Quillmoor
