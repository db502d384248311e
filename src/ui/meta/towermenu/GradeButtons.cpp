/*
 * Runs a row of grade buttons for one tower and reports which grade is picked. A click travels
 * from the engine button through GradeButton's own event to the container, which adds the current
 * tower and raises its event, then moves the highlight. Container Init must come first, since it
 * collects the buttons and sets them up; LoadGradeButtons then rebuilds the state of the row for
 * each tower. Only buttons of available grades are connected to the container.
 */
#include "ui/meta/towermenu/GradeButtons.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/INotificationService.h"

#include <algorithm>

namespace Quillmoor {

namespace {

constexpr float HalfAlpha = 0.5f;

// False for the three towers with a single fourth grade; this decides both the label at index 3
// and whether index 4 is visible.
bool HasAlternativeGrade(TowerID towerID) {
    return towerID != TowerID::Totem && towerID != TowerID::Donate && towerID != TowerID::Fortuna;
}

} // namespace

// ---- one grade ----

void GradeButton::Init() {
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    _button = Engine::Ref<Engine::Button>(Owner().GetComponentInChildren<Engine::Button>(true));
    _gradeText = Engine::Ref<Engine::Text>(Owner().GetComponentInChildren<Engine::Text>(true));
    if (auto* button = _button.Get()) {
        // Removing first keeps a repeated Init from adding a second listener, which would report
        // each click twice.
        button->OnClick.Remove(this, &GradeButton::Clicked);
        button->OnClick.Add(this, &GradeButton::Clicked);
    }
    InitializeNotification();
}

void GradeButton::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &GradeButton::Clicked);
}

void GradeButton::InitButton(TowerID towerID, int gradeIndex) {
    _towerGradeIndex = gradeIndex;
    // The previous tower may have hidden this button, so it is shown again before the check below
    // decides whether index 4 stays.
    Owner().SetActive(true);
    CheckIfTowerHas4Grades(towerID);
    if (auto* button = _button.Get())
        button->SetInteractable(false);
    DisableDot();
}

void GradeButton::CheckIfTowerHas4Grades(TowerID towerID) {
    auto* label = _gradeText.Get();
    const bool alternative = HasAlternativeGrade(towerID);
    // Index 3 is relabelled on each load because the text depends on the tower: "4" for the Totem,
    // "4A" for a tower with an alternative. Index 4 always reads "4B" and is hidden instead when
    // there is no alternative.
    if (_towerGradeIndex == 3 && label)
        label->SetText(alternative ? "4A" : "4");
    else if (_towerGradeIndex == 4) {
        if (label)
            label->SetText("4B");
        Owner().SetActive(alternative);
    }
}

void GradeButton::ActivateButton(int gradeIndex) {
    if (auto* button = _button.Get())
        button->SetInteractable(true);
    if (gradeIndex == 0)
        SetFullAlpha();
}

void GradeButton::SetFullAlpha() {
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(1);
}

void GradeButton::SetHalfAlpha() {
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(HalfAlpha);
}

float GradeButton::Alpha() const {
    auto* group = _canvasGroup.Get();
    return group ? group->Alpha() : 1;
}

std::string GradeButton::Label() const {
    auto* label = _gradeText.Get();
    return label ? label->GetText() : std::string();
}

// ---- the row ----

void GradeButtonContainerView::Init(PlayerProgress& playerProgress, INotificationService& notificationService) {
    _playerProgress = &playerProgress;
    _notificationService = &notificationService;
    _gradeButtons.clear();
    if (auto* parent = _gradeButtonParent.Get()) {
        auto found = parent->GetComponentsInChildren<GradeButton>(true);
        std::reverse(found.begin(), found.end()); // the last one in the row's hierarchy is the first grade
        for (auto* button : found) {
            button->Init();
            _gradeButtons.emplace_back(button);
        }
    }
}

void GradeButtonContainerView::OnDestroy() {
    for (auto& item : _gradeButtons)
        if (auto* button = item.Get())
            button->OnGradeButtonClick.Remove(this, &GradeButtonContainerView::NotifyGradeButtonClicked);
}

void GradeButtonContainerView::LoadGradeButtons(TowerID towerID, int availableGrades) {
    // Drops the links made for the previous tower, so that a grade available there but not here no
    // longer reports, and one available in both is not linked twice.
    for (auto& item : _gradeButtons)
        if (auto* button = item.Get())
            button->OnGradeButtonClick.Remove(this, &GradeButtonContainerView::NotifyGradeButtonClicked);
    _currentTowerID = towerID;
    // Every button is reset to not interactable first; the loop below then opens the available
    // ones, so the two loops can't trade places. With 3 available grades, indices 0 to 2 open and
    // 3 and 4 stay closed.
    for (size_t i = 0; i < _gradeButtons.size(); ++i)
        if (auto* button = _gradeButtons[i].Get())
            button->InitButton(towerID, int(i));
    for (int i = 0; i < availableGrades && size_t(i) < _gradeButtons.size(); ++i)
        if (auto* button = _gradeButtons[size_t(i)].Get()) {
            button->ActivateButton(i);
            button->OnGradeButtonClick.Add(this, &GradeButtonContainerView::NotifyGradeButtonClicked);
        }
    // Picks grade 0 as if clicked, so listeners get the new tower at once, even when no grade is
    // available.
    NotifyGradeButtonClicked(0);
    UpdateNotifications();
}

void GradeButtonContainerView::NotifyGradeButtonClicked(int gradeIndex) {
    OnGradeButtonClick(_currentTowerID, gradeIndex);
    // All buttons are dimmed, including other available grades, so full alpha marks the picked
    // grade and not ownership.
    for (auto& item : _gradeButtons)
        if (auto* button = item.Get())
            button->SetHalfAlpha();
    // A negative index turns into a huge size_t and fails this test, leaving the whole row dimmed.
    if (size_t(gradeIndex) < _gradeButtons.size())
        if (auto* button = _gradeButtons[size_t(gradeIndex)].Get())
            button->SetFullAlpha();
}

void GradeButtonContainerView::UpdateNotifications() {
    if (!_playerProgress || !_notificationService)
        return;
    // A tower that is not in the saved map is a fault of the level order: it ends the handler.
    const TowerProgress& tower = _playerProgress->TowersProgress.Progression().At(_currentTowerID);
    // Grades beyond the available ones are skipped; InitButton has already taken their dots away.
    for (int i = 0; i < tower.AvailableGrades() && size_t(i) < _gradeButtons.size(); ++i)
        if (auto* button = _gradeButtons[size_t(i)].Get()) {
            if (_notificationService->TowerGradeHasNotification(_currentTowerID, i))
                button->EnableNotification();
            else
                button->DisableNotification();
        }
}

} // namespace Quillmoor
