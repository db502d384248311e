/*
 * Shows the circle of actions around the selected tower node and carries out what the player
 * confirms there. SetTarget stores the node, opens the build or upgrade menu and fades the circle
 * in; a confirmation then arrives through the circle's OnConfirmClicked in DoNodeAction, which
 * acts on the node and switches the input state. SelectedTowerNode links these steps: the circle
 * follows it, and null means there is nothing to follow. Construct has to run before Init, which
 * already uses the injected services.
 */
#include "ui/level/NodeActionsView.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/level/CircleContainerView.h"
#include "ui/level/DescriptionContainerView.h"
#include "ui/level/LevelLinks.h"
#include "ui/level/NodeActionsBehaviors.h"
#include "ui/level/TowerConstructor.h"
#include "world/input/IGameInputStateMachine.h"

#include "world/TowerNode.h"

namespace Quillmoor {

void NodeActionsView::Describe(Engine::Fields<NodeActionsView>& fields) {
    fields("_circleContainer", &NodeActionsView::_circleContainer);
    fields("_descriptionContainer", &NodeActionsView::_descriptionContainer);
    fields.Inject(&NodeActionsView::Construct);
}

void NodeActionsView::Construct(TowerConstructor& towerConstructor, IGameInputStateMachine& gameInputStateMachine,
                                IPersistentProgressService& progressService, Shop& shop,
                                IStaticDataService& staticDataService, ISoundService& soundService,
                                LocalizationService& localizationService) {
    // Only addresses are kept, so the services must outlive this view.
    _towerConstructor = &towerConstructor;
    _gameInputStateMachine = &gameInputStateMachine;
    _progressService = &progressService;
    _shop = &shop;
    _staticDataService = &staticDataService;
    _soundService = &soundService;
    _localizationService = &localizationService;
}

CircleContainerView* NodeActionsView::Circle() const {
    return _circleContainer.Get();
}

// Sets the view up and leaves it active but closed: transparent, without a target and letting taps
// through. The object is switched off during the setup, so no half-prepared circle is seen.
void NodeActionsView::Init() {
    _gameInputStateMachine->Init();
    Owner().SetActive(false);
    CircleContainerView& circle = *_circleContainer;
    circle.Init(*_shop, *_towerConstructor, *_descriptionContainer, *_localizationService, *_staticDataService,
                _progressService->Progress());
    // Guards against a repeated Init: a second subscription would run every confirmed action
    // twice.
    if (!_subscribed) {
        _subscribed = true;
        circle.OnConfirmClicked.Add(this, &NodeActionsView::DoNodeAction);
    }
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponentInChildren<Engine::CanvasGroup>(true));
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(0);
    DisableNodeActions();
    Owner().SetActive(true);
}

void NodeActionsView::OnDestroy() {
    Cleanup();
}

// Can be called more than once, since the flag lets only the first call through. The circle is
// checked because it may be gone before this view.
void NodeActionsView::Cleanup() {
    if (!_subscribed)
        return;
    _subscribed = false;
    if (auto* circle = _circleContainer.Get())
        circle->OnConfirmClicked.Remove(this, &NodeActionsView::DoNodeAction);
}

// Opens the circle on a node; a null config means the node has no tower and gets the build menu.
// Tapping the node already selected changes nothing, so the fade and the sound do not start over.
void NodeActionsView::SetTarget(TowerNode& towerNode, const TowerConfig* towerConfig) {
    if (&towerNode == SelectedTowerNode)
        return;
    // The old selection is dropped before the new node is stored, so whatever the deselection
    // clears cannot be the new one.
    _towerConstructor->DeselectNode();
    SelectedTowerNode = &towerNode;
    _gameInputStateMachine->Switch<Input::NodeActionsState>();
    if (towerConfig)
        EnableUpgradeMenu();
    else
        _circleContainer->EnableBuildMenu();
    EnableNodeActions();
    // Places the circle at once instead of waiting for the next LateUpdate, so it does not first
    // appear at the previous node.
    FollowNode();
    _soundService->PlayNodeUIClip();
}

void NodeActionsView::DoNodeAction(NodeAction mode) {
    TowerNode* node = SelectedTowerNode;
    switch (mode) {
    case NodeAction::Build:
    case NodeAction::Upgrade:
        // The confirm tap checks the price again: money spent or a piggy born since the first tap would make
        // it unaffordable, and a node never builds on credit.
        if (!node || !_towerConstructor->CanBuild()) {
            // A refused action refreshes the prices and opens the same menu again, undoing the
            // confirm state. The input state is left as it is, so the player can go on choosing.
            UpdateTowerCosts();
            if (mode == NodeAction::Build)
                _circleContainer->EnableBuildMenu();
            else
                EnableUpgradeMenu();
            return;
        }
        if (mode == NodeAction::Build)
            node->BuildTower();
        else
            node->UpgradeTower();
        _gameInputStateMachine->Switch<Input::MainState>();
        break;
    case NodeAction::Sell:
        if (node)
            node->SellTower();
        _gameInputStateMachine->Switch<Input::MainState>();
        break;
    case NodeAction::Replace:
        // Only the input state changes here; the tower stays where it is until ReplaceTower is
        // called with the target node.
        _gameInputStateMachine->Switch<Input::TowerReplaceState>();
        break;
    case NodeAction::TowerAction:
        CheckTowerAction();
        break;
    }
}

void NodeActionsView::CheckTowerAction() {
    TowerNode* node = SelectedTowerNode;
    if (!node)
        return;
    // A totem needs no target on the field, so its boosts open within the same circle and the
    // input state stays the same.
    if (LevelLinks::TowerOn(*node).totem) {
        _circleContainer->EnableTotemBoostMenu();
        return;
    }
    // Fades the circle without calling DisableNodeActions, which would also clear
    // SelectedTowerNode.
    DoNodeAnimation(0);
    _descriptionContainer->DisableWindow();
    _gameInputStateMachine->Switch<Input::TowerActionState>();
    _towerConstructor->ShowTowerActionRadius();
}

// Completes a move: the turret leaves the last active node, the particles jump to the new one, and
// the tower is set up there. The grade is taken from the tower constructor because the old node
// has already lost its turret.
void NodeActionsView::ReplaceTower(TowerNode& newNode) {
    if (TowerNode* from = _towerConstructor->LastActiveTowerNode())
        from->RemoveTurret();
    _towerConstructor->DoReplaceParticleJump(newNode.GetTransform().Position());
    newNode.ReplaceTower(_towerConstructor->TowerGradeIndex);
    _gameInputStateMachine->Switch<Input::MainState>();
    newNode.NodeActivated();
    SelectedTowerNode = nullptr;
}

void NodeActionsView::DisableNodeActions() {
    DoNodeAnimation(0);
    // Taps are let through at once, not at the end of the fade, so a vanishing circle cannot catch
    // them.
    if (auto* group = _canvasGroup.Get())
        group->SetBlocksRaycasts(false);
    SelectedTowerNode = nullptr;
    if (auto* description = _descriptionContainer.Get())
        description->DisableWindow();
    if (auto* circle = _circleContainer.Get())
        circle->ResetButtons();
}

void NodeActionsView::UpdateTowerCosts() {
    if (auto* circle = _circleContainer.Get())
        circle->UpdateButtonStatus();
}

void NodeActionsView::EnableNodeActions() {
    DoNodeAnimation(1);
    if (auto* group = _canvasGroup.Get())
        group->SetBlocksRaycasts(true);
    _circleContainer->UpdateButtonStatus();
}

// Needs SelectedTowerNode to be set, and SetTarget stores it beforehand. The grade costs are
// updated here before EnableNodeActions refreshes the labels and availability from them.
void NodeActionsView::EnableUpgradeMenu() {
    TowerNode& node = *SelectedTowerNode;
    _circleContainer->CheckTowerActionButtonAvailable(node);
    _circleContainer->EnableUpgradeMenu(node);
    _circleContainer->GetReplaceBehavior().CheckReplaceButtonAvailable(node.TowerGradeIndex());
    _towerConstructor->UpdateGradeCosts(node);
}

void NodeActionsView::EnableBuildMenu() {
    _circleContainer->EnableBuildMenu();
}

// Fades and scales the circle; value is 1 to show and 0 to hide, and serves as the end value of
// both tweens. Showing starts from alpha 0 even if an earlier fade was cut short, while hiding
// starts from the current alpha.
void NodeActionsView::DoNodeAnimation(int value) {
    auto* group = _canvasGroup.Get();
    if (!group)
        return;
    if (value == 1)
        group->SetAlpha(0);
    // Tweens still running from the previous call are stopped first, or old and new would write to
    // the same alpha and scale.
    _canvasGroupTween.Kill();
    _canvasGroupTween2.Kill();
    // The lambdas hold a Ref instead of the raw pointer and check it at each step, as the group
    // may be destroyed while the tween runs.
    Engine::Ref<Engine::CanvasGroup> target(group);
    _canvasGroupTween = Engine::Tween::To<float>(
                            target, [target] { return target ? target->Alpha() : 0.0f; },
                            [target](float alpha) {
                                if (auto* g = target.Get())
                                    g->SetAlpha(alpha);
                            },
                            float(value), FADE_TIME)
                            .SetRealTime();
    // Opening overshoots full size slightly before settling, and closing speeds up towards zero.
    // Both tweens run in real time, so a paused or slowed game does not hold up the menu.
    _canvasGroupTween2 =
        Engine::Tween::Scale(Engine::Ref<Engine::SceneObject>(group->Owner()), float(value), SCALE_TIME)
            .SetEase(value == 1 ? Engine::Ease::OutBack : Engine::Ease::InQuad)
            .SetRealTime();
}

void NodeActionsView::SetCurrentNode(TowerNode* newTowerNode) {
    if (newTowerNode != SelectedTowerNode)
        SelectedTowerNode = newTowerNode;
}

void NodeActionsView::LateUpdate() {
    FollowNode();
}

void NodeActionsView::FollowNode() {
    // The circle stands around its node wherever the camera takes the field.
    TowerNode* node = SelectedTowerNode;
    auto* group = _canvasGroup.Get();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!node || !group || !camera)
        return;
    auto* rect = group->Owner().GetComponent<Engine::RectTransform>();
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent)
        return;
    const glm::vec3 screen = camera->WorldToScreenPoint(node->GetTransform().Position());
    // The node is behind the camera or level with it, where a projected point is meaningless; the
    // circle keeps its last position.
    if (screen.z <= 0)
        return;
    // The anchored position is relative to the parent, so the screen point is first converted into
    // the parent's local space.
    rect->SetAnchoredPosition(parent->ScreenToLocal(glm::vec2(screen)));
}

} // namespace Quillmoor
