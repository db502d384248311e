/*
 * Joins the pages, tabs, plate, stars counter and rollback confirmation into one window, and
 * carries out purchases and rollbacks on the player's progress. A press on a talent travels from
 * button to page to page container to this window, which fills the plate; a press on the plate
 * comes back as a purchase, which is written to the progress, saved and then shown. InitWindow
 * builds the views, SubscribeUpdates connects their events and Cleanup disconnects them, so a full
 * rebuild runs Cleanup, InitWindow and SubscribeUpdates in that order. ConstructTree has to supply
 * the services before any of this.
 */
#include "ui/meta/devtree/DevelopmentTreeWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/ITalentService.h"
#include "ui/meta/devtree/DevelopmentTreePanels.h"
#include "ui/meta/devtree/TalentTrees.h"
#include "ui/windows/NotificationDot.h"

namespace Quillmoor::DevelopmentTree {

namespace {
// Opacity of the rollback button while no stars are spent and there is nothing to return.
constexpr float DisabledRollbackAlpha = 0.5f;
}

void DevelopmentTreeWindow::ConstructTree(IPersistentProgressService& progressService,
                                          ISaveLoadService& saveLoadService, IStaticDataService& staticDataService,
                                          ITalentService& talentService, INotificationService&) {
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _staticDataService = &staticDataService;
    _talentService = &talentService;
}

void DevelopmentTreeWindow::InitWindow() {
    _fadeComponent = Engine::Ref<WindowFadeComponent>(Owner().GetComponent<WindowFadeComponent>());
    PlayerProgress& progress = _progressService->Progress();
    // The order matters. The counter comes first because the pages ask it for the stars left,
    // which it can tell only once it holds the progress; the pages come before the tabs because
    // each tab reads its dot from its page.
    _currencyContainer->Init(*_progressService);
    _talentTreesContainer->Init(progress.TalentsProgress, *_currencyContainer);
    _treeButtonsContainer->Init(*_talentTreesContainer);
    _purchasePlateContainer->Init(*_localizationService, *_progressService);
    _rollbackContainer->Init(*_localizationService, progress);
    CheckRollbackButtonAvailable();
}

void DevelopmentTreeWindow::SubscribeUpdates() {
    WindowBase::SubscribeUpdates();
    // A rebuild subscribes again; whatever an earlier one attached goes first, so each press acts once.
    _treeButtonsContainer->OnTreeButtonPressed.Remove(this, &DevelopmentTreeWindow::OpenTalentTree);
    _talentTreesContainer->OnTalentPressed.Remove(this, &DevelopmentTreeWindow::UpdatePurchaseWindow);
    _purchasePlateContainer->OnPurchaseButtonPressed.Remove(this, &DevelopmentTreeWindow::PurchaseNewTalent);
    _rollbackContainer->OnTalentsRollback.Remove(this, &DevelopmentTreeWindow::ResetAllTalents);
    _treeButtonsContainer->OnTreeButtonPressed.Add(this, &DevelopmentTreeWindow::OpenTalentTree);
    _talentTreesContainer->OnTalentPressed.Add(this, &DevelopmentTreeWindow::UpdatePurchaseWindow);
    _purchasePlateContainer->OnPurchaseButtonPressed.Add(this, &DevelopmentTreeWindow::PurchaseNewTalent);
    _rollbackContainer->OnTalentsRollback.Add(this, &DevelopmentTreeWindow::ResetAllTalents);
    if (auto* button = _rollbackButton.Get()) {
        button->OnClick.Remove(this, &DevelopmentTreeWindow::RollbackClicked);
        button->OnClick.Add(this, &DevelopmentTreeWindow::RollbackClicked);
    }
}

// InitWindow and SubscribeUpdates follow the view references unchecked, but here each one is
// tested, so a view that is already gone is skipped. The views also drop their own links to their
// buttons, which the next InitWindow makes again.
void DevelopmentTreeWindow::Cleanup() {
    WindowBase::Cleanup();
    if (auto* tabs = _treeButtonsContainer.Get()) {
        tabs->OnTreeButtonPressed.Remove(this, &DevelopmentTreeWindow::OpenTalentTree);
        tabs->Unsubscribe();
    }
    if (auto* trees = _talentTreesContainer.Get()) {
        trees->OnTalentPressed.Remove(this, &DevelopmentTreeWindow::UpdatePurchaseWindow);
        trees->CleanUp();
    }
    if (auto* plate = _purchasePlateContainer.Get()) {
        plate->OnPurchaseButtonPressed.Remove(this, &DevelopmentTreeWindow::PurchaseNewTalent);
        plate->CleanUp();
    }
    if (auto* rollback = _rollbackContainer.Get()) {
        rollback->OnTalentsRollback.Remove(this, &DevelopmentTreeWindow::ResetAllTalents);
        rollback->CleanUp();
    }
    if (auto* button = _rollbackButton.Get())
        button->OnClick.Remove(this, &DevelopmentTreeWindow::RollbackClicked);
    for (NotificationDot* dot : Owner().GetComponentsInChildren<NotificationDot>(true))
        dot->Disable();
}

void DevelopmentTreeWindow::Enable() {
    Owner().SetActive(true);
    HideOnBackKey();
}

void DevelopmentTreeWindow::DisableWindow() {
    FadeOutAndHide(_fadeComponent);
    // Listeners are told on closing because buying or returning talents in the open window can
    // change the answer of HasNotification, and neither action raises this event itself.
    _onNotificationUpdate();
}

bool DevelopmentTreeWindow::HasNotification() {
    auto* trees = _talentTreesContainer.Get();
    return trees && trees->IsNotificationEnabled();
}

void DevelopmentTreeWindow::OpenTalentTree(TreeID id) {
    _talentTreesContainer->OpenTree(int(id));
    // The plate must not outlive its page: PurchaseNewTalent books the talent under the page that
    // is open at that moment, so a talent of page 0 bought while page 1 is open would be recorded
    // in the wrong tree.
    _purchasePlateContainer->HidePlate();
}

void DevelopmentTreeWindow::UpdatePurchaseWindow(TalentID talent, TalentStatus status, int cost) {
    _purchasePlateContainer->SetPlateInfo(talent, status, cost);
    // Reads the dots of the tabs afresh. Only the links between the container and its tabs are
    // renewed; the window's own subscription to the container stays.
    _treeButtonsContainer->Unsubscribe();
    _treeButtonsContainer->Init(*_talentTreesContainer);
}

void DevelopmentTreeWindow::PurchaseNewTalent(TalentID talent, int cost) {
    PlayerTalentsProgress& talents = _progressService->Progress().TalentsProgress;
    // The plate has already required Available, as shown by the button. The check below tests the
    // saved status only for Purchased, because a talent opened through a link on the page may
    // still be saved as NotAvailable.
    const TreeID tree = _talentTreesContainer->CurrentTreeID();
    // Only a talent still for sale whose price the stars left cover is paid for, and only once.
    if (talents.GetTalentStatus(tree, talent) == TalentStatus::Purchased || _currencyContainer->GetStarsLeft() < cost)
        return;
    // The spent stars and the new status are both written before the save, so one save holds the
    // price together with the talent it paid for.
    talents.AddSpentStars(cost);
    talents.UpdateTalentStatus(tree, talent, TalentStatus::Purchased);
    _saveLoadService->SaveMainProgress();
    _currencyContainer->UpdateCurrency();
    _talentTreesContainer->UpdateTrees();
    UpdatePurchaseWindow(talent, TalentStatus::Purchased, cost);
    CheckRollbackButtonAvailable();
    _talentService->LoadTalents();
    _soundService->PlayUpgradingSound();
    // UpdateTrees leaves each button with the star count it got at Init, and this rebuild hands
    // out the new one. With 5 stars, buying for 3 leaves 2, and an available neighbour priced 3
    // loses its dot only here.
    ResetTreesAndButtons();
}

// Pages go before tabs, as in InitWindow. The page container remembers its current page, so the
// player stays on the same one.
void DevelopmentTreeWindow::ResetTreesAndButtons() {
    _talentTreesContainer->CleanUp();
    _talentTreesContainer->Init(_progressService->Progress().TalentsProgress, *_currencyContainer);
    _treeButtonsContainer->Unsubscribe();
    _treeButtonsContainer->Init(*_talentTreesContainer);
}

void DevelopmentTreeWindow::ResetAllTalents() {
    // The progress is reset before the rebuild so that the views read the new state. Cleanup drops
    // the window's subscriptions, so SubscribeUpdates has to follow, or the rebuilt window would
    // not answer presses.
    _progressService->Progress().TalentsProgress.ResetProgress();
    _saveLoadService->SaveMainProgress();
    _staticDataService->TowersDataCleanUp();
    Cleanup();
    InitWindow();
    SubscribeUpdates();
    _rollbackContainer->DisableRollbackWindow();
}

void DevelopmentTreeWindow::RollbackClicked() {
    _rollbackContainer->EnableRollbackWindow();
}

void DevelopmentTreeWindow::CheckRollbackButtonAvailable() {
    auto* button = _rollbackButton.Get();
    if (!button)
        return;
    const bool spent = _progressService->Progress().TalentsProgress.StarsSpent() != 0;
    button->SetInteractable(spent);
    // Dimming needs a CanvasGroup on the button's object; without one only the interactable flag
    // changes.
    if (auto* group = button->Owner().GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(spent ? 1.0f : DisabledRollbackAlpha);
}

} // namespace Quillmoor::DevelopmentTree
