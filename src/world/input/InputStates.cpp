/*
 * Runs each state's fixed list of operations on the one shared BaseInput: zoom, camera, clicks,
 * then the escape button. A click step may switch the state in mid-tick; the rest of the old
 * state's list still runs in that frame.
 */
#include "world/input/InputStates.h"

#include "engine/physics/Collider.h"
#include "world/TowerNode.h"
#include "world/input/BaseInput.h"
#include "world/road/RoadBehavior.h"

namespace Quillmoor::Input {

void MainState::Tick() {
    _abstractInput.UpdateZoom();
    _abstractInput.UpdateCameraMovement();
    _abstractInput.UpdateClickOnObject<TowerNode>();
    _abstractInput.UpdateNodeClick();
    _abstractInput.UpdateEscapeButton();
}

void NodeActionsState::Tick() {
    // The menu holds the camera over its node: no panning here.
    _abstractInput.UpdateZoom();
    _abstractInput.MoveCameraToTargetPosition();
    // Asks for any collider and not just a node, since a tap beside the node must close the menu
    // too.
    _abstractInput.UpdateClickOnObject<Engine::Collider>();
    _abstractInput.UpdateNodeActionsClick();
    _abstractInput.UpdateEscapeButton();
}

void TowerActionState::Tick() {
    _abstractInput.UpdateZoom();
    _abstractInput.UpdateCameraMovement();
    _abstractInput.UpdateTowerAction();
    _abstractInput.UpdateEscapeButton();
}

void TowerReplaceState::Tick() {
    _abstractInput.UpdateZoom();
    _abstractInput.UpdateCameraMovement();
    // Any collider counts, so a tap that misses the nodes can end the replacing.
    _abstractInput.UpdateClickOnObject<Engine::Collider>();
    _abstractInput.UpdateTowerReplaceClick();
    _abstractInput.UpdateEscapeButton();
}

void PortalAbilityState::Tick() {
    _abstractInput.UpdateZoom();
    _abstractInput.UpdateCameraMovement();
    _abstractInput.UpdateClickOnObject<RoadBehavior>();
    _abstractInput.UpdatePortalAbility();
    _abstractInput.UpdateEscapeButton();
}

} // namespace Quillmoor::Input
