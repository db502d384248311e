/*
 * Ties the level's roads, stage animator, camera and fog to events raised elsewhere. The highlight
 * and emission methods do nothing until Init has made the collector they forward to. Start then
 * attaches two EventHub handlers: one returns the roads to breathing after a road animation, the
 * other reapplies the effects setting. Both capture this object, so OnDestroy has to take them
 * off.
 */
#include "world/GameFieldVisual.h"

#include "engine/render/Camera.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/EventHub.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "world/level/LevelAnimator.h"

#include <stdexcept>

namespace Quillmoor {

void GameFieldVisual::Describe(Engine::Fields<GameFieldVisual>& fields) {
    fields("_unitsHpBarsContainer", &GameFieldVisual::_unitsHpBarsContainer);
    fields.Inject(&GameFieldVisual::Construct);
}

GameFieldVisual::~GameFieldVisual() = default;

void GameFieldVisual::Construct(IPersistentProgressService& progressService) {
    _progress = &progressService;
}

void GameFieldVisual::Init() {
    _levelAnim = Owner().GetComponentInChildren<LevelAnimator>(true);
    _roadCollector = std::make_unique<RoadCollector>();
    _roadCollector->EnableBreathingEmission();
    _cameraSettings = Engine::Camera::Main();
    // The search comes before the shared container is set and the effects are applied, so a level
    // without fog throws with neither done.
    Engine::SceneObject* fog = GetWorld().FindWithTag("Fog");
    if (!fog)
        throw std::runtime_error("the level has no object tagged Fog");
    _fog = fog;
    // This member is static: with several fields, the one whose Init ran last decides where the
    // health bars go.
    UnitsHpBarsContainer = _unitsHpBarsContainer;
    // The event reports later changes, so the current setting is applied once here, after the
    // camera and the fog have been found.
    ApplyEffectsSettings();
}

void GameFieldVisual::Start() {
    _roadDoneHandler = EventHub::OnRoadAnimationDone.Add([this] { PlanningStateEmission(); });
    _effectsHandler = EventHub::OnEffectsSettingsChanged.Add([this] { ApplyEffectsSettings(); });
    _subscribed = true;
}

void GameFieldVisual::OnDestroy() {
    if (_roadCollector)
        _roadCollector->KillRoadTweeners();
    // Without a completed Start the handler ids are still their defaults, and there is nothing to
    // remove.
    if (_subscribed) {
        EventHub::OnRoadAnimationDone.Remove(_roadDoneHandler);
        EventHub::OnEffectsSettingsChanged.Remove(_effectsHandler);
        _subscribed = false;
    }
    // Cleared last: with the road handler gone, that event can no longer restart the breathing on
    // a cleared collector.
    if (_roadCollector)
        _roadCollector->ClearUp();
}

void GameFieldVisual::ChangePathState() {
    if (_levelAnim)
        _levelAnim->NextAnimState();
    else
        EventHub::RoadAnimationDone(); // a field without stages has nothing to change
    EventHub::RoadAnimationStarted();
}

void GameFieldVisual::EnableRoadsHighlight() {
    if (_roadCollector)
        _roadCollector->HighlightRoads(true);
}

void GameFieldVisual::DisableRoadsHighlight() {
    if (_roadCollector)
        _roadCollector->HighlightRoads(false);
}

// Here the switch is the last argument, but the collector takes it first.
void GameFieldVisual::EnableRoadsHighlight(glm::vec3 position, float radius, bool enable) {
    if (_roadCollector)
        _roadCollector->HighlightRoads(enable, position, radius);
}

void GameFieldVisual::PlanningStateEmission() {
    if (_roadCollector)
        _roadCollector->EnableBreathingEmission();
}

void GameFieldVisual::BattleStateEmission() {
    if (_roadCollector)
        _roadCollector->EnableConstantEmission();
}

// This goes to a static function of the collector class, so it does not depend on Init having run.
std::vector<RoadBehavior*> GameFieldVisual::GetActiveRoadsInRange(glm::vec3 origin, float range) const {
    return RoadCollector::GetActiveRoadsInRange(origin, range);
}

void GameFieldVisual::ApplyEffectsSettings() {
    // Without a progress service the effects count as switched on.
    const bool effects = _progress ? _progress->Progress().PlayerSettings.effects : true;
    if (auto* camera = _cameraSettings.Get())
        camera->SetPostProcessing(effects);
    if (auto* fog = _fog.Get())
        fog->SetActive(effects);
}

} // namespace Quillmoor
