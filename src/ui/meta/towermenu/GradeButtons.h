#pragma once
// The tower menu's row of grade buttons for the picked tower: the grades the player owns can be picked, the
// others show at half alpha. Towers with an alternative top grade label their last two "4A" and "4B"; the others
// have one fourth grade, "4", and no fifth button.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "ui/meta/NotificationButton.h"

#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class SceneObject;
class Text;
} // namespace Engine

namespace Quillmoor {

class INotificationService;
class PlayerProgress;

class GradeButton : public NotificationButton {
public:
    static void Describe(Engine::Fields<GradeButton>&) {}

    /// Takes its canvas group, control and label, and listens to clicks.
    void Init();
    /// Shown, labelled for the tower, not interactable and without a dot.
    void InitButton(TowerID towerID, int gradeIndex);
    void ActivateButton(int gradeIndex);
    void SetFullAlpha();
    void SetHalfAlpha();
    void EnableNotification() { EnableDot(); }
    void DisableNotification() { DisableDot(); }

    int GradeIndex() const { return _towerGradeIndex; }
    Engine::Button* Control() const { return _button.Get(); }
    float Alpha() const;
    std::string Label() const;

    Engine::Event<int> OnGradeButtonClick;

protected:
    void OnDestroy() override;

private:
    void Clicked() { OnGradeButtonClick(_towerGradeIndex); }
    /// Index 3 and 4 read "4A" and "4B", or "4" and no fifth button for the towers with one fourth grade.
    void CheckIfTowerHas4Grades(TowerID towerID);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _gradeText;
    Engine::Ref<Engine::Button> _button;
    int _towerGradeIndex = 0;
};

class GradeButtonContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<GradeButtonContainerView>& fields) {
        fields("_gradeButtonParent", &GradeButtonContainerView::_gradeButtonParent);
    }

    void Init(PlayerProgress& playerProgress, INotificationService& notificationService);
    /// Relabels the row for the tower, makes its owned grades pickable and picks grade 0.
    void LoadGradeButtons(TowerID towerID, int availableGrades);
    void UpdateNotifications();

    /// Grade index i is at position i.
    const std::vector<Engine::Ref<GradeButton>>& GradeButtons() const { return _gradeButtons; }
    TowerID CurrentTowerID() const { return _currentTowerID; }

    Engine::Event<TowerID, int> OnGradeButtonClick;

protected:
    void OnDestroy() override;

private:
    void NotifyGradeButtonClicked(int gradeIndex);

    Engine::Ref<Engine::SceneObject> _gradeButtonParent;
    TowerID _currentTowerID = TowerID::SpamControl;
    std::vector<Engine::Ref<GradeButton>> _gradeButtons;
    INotificationService* _notificationService = nullptr;
    PlayerProgress* _playerProgress = nullptr;
};

} // namespace Quillmoor
