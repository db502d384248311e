// What a press or a completed click does in each state: these reach the node menu, the tower constructor, the
// tower nodes and the road tiles. The physics ray lives here, apart from the camera's.
#include "world/input/BaseInput.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "ui/level/NodeActionsView.h"
#include "ui/level/TowerConstructor.h"
#include "world/TowerContext.h"
#include "world/TowerNode.h"
#include "world/input/IGameInputStateMachine.h"
#include "world/input/IPortalAbility.h"
#include "world/input/MainCameraSettings.h"
#include "world/road/RoadBehavior.h"

namespace Quillmoor {

using namespace Input;

// Runs through the injection that Describe registers. The arguments are kept as plain pointers and
// not owned, so they must outlive this input. The state machine is not among them: it takes the
// states, and the states take this input, so asking for it here would close a circle.
// AttachStateMachine fetches it later.
void BaseInput::Construct(TowerContext& towerContext, NodeActionsView& nodeActionsView,
                          TowerConstructor& towerConstructor, IPortalAbility& portalAbilityButton,
                          IRandomEventsService& randomEventsService) {
    _towerContext = &towerContext;
    _nodeActionsView = &nodeActionsView;
    _towerConstructor = &towerConstructor;
    _abilityButton = &portalAbilityButton;
    _randomEventsService = &randomEventsService;
}

// Without a node menu the pointer is left as it was, which is why the click methods test
// _stateMachine before they switch.
void BaseInput::AttachStateMachine() {
    if (_nodeActionsView)
        _stateMachine = &_nodeActionsView->InputStateMachine();
}

// Leaves just the two states tied to a selected node. In the main state a missed tap therefore
// causes no needless Exit and Enter, and the replace and portal states are left alone.
void BaseInput::SwitchToMainState() {
    if (_stateMachine && (_stateMachine->IsActive<NodeActionsState>() || _stateMachine->IsActive<TowerActionState>()))
        _stateMachine->Switch<MainState>();
}

void BaseInput::UpdateNodeClick() {
    if (!CheckClickRoutineEndConditions())
        return;
    TowerNode* node = RaycastHitObject<TowerNode>();
    if (!node) {
        SwitchToMainState();
        return;
    }
    TryActivateNode(node);
}

// The target must not be null; UpdateNodeClick rules that out first.
void BaseInput::TryActivateNode(TowerNode* towerNodeTarget) {
    if (towerNodeTarget->CanBeInteracted())
        towerNodeTarget->OnClick();
}

// Casts no ray: a finished click closes the menu whatever it landed on, and the state's Exit then
// deselects the node.
void BaseInput::UpdateNodeActionsClick() {
    if (CheckClickRoutineEndConditions())
        SwitchToMainState();
}

// Acts on the press itself and not on a finished click, so this state's Tick has no
// UpdateClickOnObject step.
void BaseInput::UpdateTowerAction() {
    if (!Engine::Input::GetMouseButtonDown(Engine::MouseButton::Left) || Utils::IsOverUIElement() || !_cameraSettings)
        return;
    glm::vec3 origin, direction;
    if (!PointerRay(origin, direction))
        return;
    auto hit = Engine::Physics::Raycast({origin, direction}, Engine::Physics::Unlimited,
                                        _cameraSettings->RaycastLayermask(), Engine::QueryTriggers::Ignore);
    if (!hit || !_towerContext)
        return;
    Engine::SceneObject* object = hit->Object();
    // The road may be null here. CheckTowerRoadAction gets it with the hit point and decides;
    // false keeps the state, so the player can press again.
    RoadBehavior* road = object ? object->GetComponent<RoadBehavior>() : nullptr;
    if (_towerContext->CheckTowerRoadAction(road, hit->point) && _stateMachine)
        _stateMachine->Switch<MainState>();
}

void BaseInput::UpdateTowerReplaceClick() {
    if (!CheckClickRoutineEndConditions())
        return;
    TowerNode* node = RaycastHitObject<TowerNode>();
    if (!node) {
        // Switches directly, because SwitchToMainState does not cover the replace state and would
        // do nothing.
        if (_stateMachine)
            _stateMachine->Switch<MainState>();
        return;
    }
    // A node that already holds a tower, or the one last active, is no destination. The tap is
    // ignored and the state stays, so another node can be picked.
    if (node->CurrentTowerEntity() || node == _towerConstructor->LastActiveTowerNode())
        return;
    _nodeActionsView->ReplaceTower(*node);
    SetNewCameraTargetPosition(&node->GetTransform());
}

void BaseInput::UpdatePortalAbility() {
    if (!CheckClickRoutineEndConditions())
        return;
    RoadBehavior* road = RaycastHitObject<RoadBehavior>();
    // The null tests must come before InState. Both outcomes leave the portal state active as far
    // as this method goes.
    if (road && road->StateMachine() && road->StateMachine()->InState<Road::HighlightedRoadState>())
        _abilityButton->DoAbilityAction(road->GetTransform().Position());
    else
        _towerConstructor->SpawnActionMarker(false);
}

void BaseInput::ExitTowerActionState() {
    if (_towerContext)
        _towerContext->ExitTowerAction();
}

} // namespace Quillmoor

namespace Quillmoor::Input {

void NodeActionsState::Enter() {
    // Only the menu's entry drops a press: one that opened it must not close it again.
    _abstractInput.StopClickRoutine();
    // With no node selected the camera keeps its former target.
    if (TowerNode* node = _constructor.SelectedTowerNode())
        _abstractInput.SetNewCameraTargetPosition(&node->GetTransform());
}

void NodeActionsState::Exit() {
    _constructor.DeselectNode();
}

// Also ends what the node menu began: entering this state skips NodeActionsState::Exit, so the
// node is still selected and has to be deselected here, after the action has ended.
void TowerActionState::Exit() {
    _abstractInput.ExitTowerActionState();
    _constructor.DeselectNode();
}

void TowerReplaceState::Enter() {
    _constructor.ReadyToReplace(true);
}

// Undoes Enter. A pause in the middle of replacing comes through here too, since it switches to
// NoInputState.
void TowerReplaceState::Exit() {
    _constructor.ReadyToReplace(false);
}

} // namespace Quillmoor::Input
