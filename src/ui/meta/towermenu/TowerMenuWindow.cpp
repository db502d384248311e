/*
 * Connects the tower list, grade list, stats panel and description, which report to this window
 * through events and not to each other. A picked tower reloads the grades and the description; a
 * picked grade reloads the stats and the description. A bought step changes the player's progress,
 * saves it and then refreshes what depends on it. ConstructMenu has to come before InitWindow,
 * which dereferences the pointers it stores.
 */
#include "ui/meta/towermenu/TowerMenuWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/data/TowerStaticData.h"
#include "infrastructure/helpers/StatExtensions.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/meta/towermenu/GradeButtons.h"
#include "ui/meta/towermenu/GradeDescriptionContainerView.h"
#include "ui/meta/towermenu/GradeStatsContainerView.h"
#include "ui/meta/towermenu/TowerButtons.h"

#include <stdexcept>

namespace Quillmoor {

// Keeps plain pointers, so the progress and the services must outlive the window.
void TowerMenuWindow::ConstructMenu(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                                    ISaveLoadService& saveLoadService, INotificationService& notificationService) {
    _playerProgress = &progressService.Progress();
    _staticDataService = &staticDataService;
    _saveLoadService = &saveLoadService;
    _notificationService = &notificationService;
}

void TowerMenuWindow::InitWindow() {
    WindowBase::Initialize();
    _fadeComponent = Engine::Ref<WindowFadeComponent>(Owner().GetComponent<WindowFadeComponent>());
    _towerButtonsContainerView->Init(*_staticDataService, _playerProgress->TowersProgress, *_notificationService);
    _gradeButtonContainerView->Init(*_playerProgress, *_notificationService);
    _gradeStatsContainerView->Init(*_localizationService);
    _descriptionContainerView->Init(*_localizationService, *_staticDataService);
    UpdateDopamineAmount();
}

void TowerMenuWindow::Enable() {
    Owner().SetActive(true);
    UpdateDopamineAmount();
    // Rebuilding the list in LoadStartupData does not touch the dots of unlocked towers, so the
    // states set here last through it.
    _towerButtonsContainerView->UpdateNotifications();
    LoadStartupData();
    // Bound to the window: hidden by its own button, it takes its back-key action with it.
    HideOnBackKey();
}

bool TowerMenuWindow::HasNotification() {
    auto* towers = _towerButtonsContainerView.Get();
    return towers && towers->HasNotification();
}

void TowerMenuWindow::LoadStartupData() {
    WindowBase::LoadStartupData();
    if (!_playerProgress)
        return; // made outside the map, with nothing to show
    // InitWindow or an earlier opening has already subscribed the list to its buttons. Without
    // this CleanUp, the next Init would add the handlers again and one click would be handled
    // twice.
    _towerButtonsContainerView->CleanUp();
    // Init reads the number of available towers again, so the list follows the progress at each
    // opening.
    _towerButtonsContainerView->Init(*_staticDataService, _playerProgress->TowersProgress, *_notificationService);
    LoadGradeButtons(TowerID::SpamControl);
    _descriptionContainerView->LoadTowerDescription(TowerID::SpamControl, 0);
}

// Each Add here has its matching Remove in Unsubscribe; keep the two in step.
void TowerMenuWindow::SubscribeUpdates() {
    WindowBase::SubscribeUpdates();
    _gradeButtonContainerView->OnGradeButtonClick.Add(this, &TowerMenuWindow::LoadGradeStats);
    _gradeButtonContainerView->OnGradeButtonClick.Add(this, &TowerMenuWindow::LoadGradeInfo);
    _gradeStatsContainerView->OnGradeLevelUp.Add(this, &TowerMenuWindow::GradeLevelUp);
    _towerButtonsContainerView->OnTowerButtonClick.Add(this, &TowerMenuWindow::LoadGradeButtons);
    _towerButtonsContainerView->OnTowerButtonClick.Add(this, &TowerMenuWindow::LoadTowerInfo);
}

// The views are checked because they may already be gone when the window is torn down.
void TowerMenuWindow::Unsubscribe() {
    if (auto* grades = _gradeButtonContainerView.Get()) {
        grades->OnGradeButtonClick.Remove(this, &TowerMenuWindow::LoadGradeStats);
        grades->OnGradeButtonClick.Remove(this, &TowerMenuWindow::LoadGradeInfo);
    }
    if (auto* stats = _gradeStatsContainerView.Get())
        stats->OnGradeLevelUp.Remove(this, &TowerMenuWindow::GradeLevelUp);
    if (auto* towers = _towerButtonsContainerView.Get()) {
        towers->OnTowerButtonClick.Remove(this, &TowerMenuWindow::LoadGradeButtons);
        towers->OnTowerButtonClick.Remove(this, &TowerMenuWindow::LoadTowerInfo);
    }
}

void TowerMenuWindow::Cleanup() {
    WindowBase::Cleanup();
    Unsubscribe();
    if (auto* towers = _towerButtonsContainerView.Get())
        towers->CleanUp();
}

void TowerMenuWindow::DisableWindow() {
    FadeOutAndHide(_fadeComponent);
    // Raised on closing so that listeners can ask HasNotification again, after upgrades bought
    // here may have changed the answer.
    _onNotificationUpdate();
}

void TowerMenuWindow::LoadGradeButtons(TowerID towerID) {
    const TowerProgress& tower = _playerProgress->TowersProgress.Progression().At(towerID);
    _gradeButtonContainerView->LoadGradeButtons(towerID, tower.AvailableGrades());
}

// A newly picked tower is described by its first grade, index 0.
void TowerMenuWindow::LoadTowerInfo(TowerID towerID) {
    _descriptionContainerView->LoadTowerDescription(towerID, 0);
}

void TowerMenuWindow::LoadGradeStats(TowerID towerID, int gradeIndex) {
    // Holding the shared pointer keeps the tower's record alive while the family reference below
    // is used.
    std::shared_ptr<TowerStaticData> tower = _staticDataService->GetTowerData(towerID);
    if (!tower)
        throw std::out_of_range("the tower menu has no record of the tower");
    // A negative index becomes a huge size_t in the cast, so -1 is out of range for at() like any
    // index past the end.
    const auto& family = tower->GradesStaticData().at(size_t(gradeIndex)).PrefabStaticData();
    if (!family)
        throw std::out_of_range("the tower menu's grade has no family record");
    _gradeStatsContainerView->LoadStatsData(*family, towerID, gradeIndex, *_playerProgress,
                                            _staticDataService->Data()->UpgradeCostList());
}

void TowerMenuWindow::LoadGradeInfo(TowerID towerID, int gradeIndex) {
    _descriptionContainerView->LoadTowerDescription(towerID, gradeIndex);
}

void TowerMenuWindow::GradeLevelUp(std::vector<UpgradableStat> statsBoost, TowerID towerID, int gradeIndex,
                                   int upgradeCost) {
    GradeProgress& grade =
        _playerProgress->TowersProgress.Progression().At(towerID).GradeProgression().at(size_t(gradeIndex));
    // The step's boosts are added to those the grade already has, so LevelUpGrade receives the
    // running total and not just this step.
    grade.LevelUpGrade(StatExtensions::SumStatLists(statsBoost, grade.CurrentStatsBoost()));
    _playerProgress->Currency.DecreaseDopamine(upgradeCost);
    // Saved after both the level and the payment are applied, so the save cannot hold one without
    // the other.
    _saveLoadService->SaveMainProgress();
    // Builds the stats panel again from the changed progress, which moves the buttons on to the
    // next step.
    LoadGradeStats(towerID, gradeIndex);
    UpdateDopamineAmount();
    _soundService->PlayUpgradingSound();
    // The dopamine spent here is shared by all towers and grades, so a step elsewhere may no
    // longer be affordable; both lists check their dots again.
    _towerButtonsContainerView->UpdateNotifications();
    _gradeButtonContainerView->UpdateNotifications();
}

void TowerMenuWindow::UpdateDopamineAmount() {
    if (auto* text = _dopamineAmount.Get())
        text->SetText(std::to_string(_playerProgress->Currency.DopamineAmount()));
}

} // namespace Quillmoor
