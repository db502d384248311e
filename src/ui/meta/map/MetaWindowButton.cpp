/*
 * Locks or unlocks each meta window button by the levels won and keeps its dot in step with its
 * window. Awake finds the control and the tooltip and adds the click handler. Later the
 * container's Init hands over the notification service and calls ButtonActive or ButtonInactive
 * once per button. An unlocked button then listens for notification updates, and a press goes to
 * the window it looked up.
 */
#include "ui/meta/map/MetaWindowButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/INotificationWindow.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "ui/meta/PopUps.h"
#include "ui/windows/WindowBase.h"

namespace Quillmoor {

namespace {

constexpr glm::vec4 LockedTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

void MetaWindowButton::Awake() {
    NotificationButton::Awake();
    _button = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
    // Only the first tooltip found is used. It is hidden here and shown again only if the button
    // turns out to be locked.
    for (auto* caller : Owner().GetComponentsInChildren<PopUpCaller>(false)) {
        _popUp = Engine::Ref<PopUpCaller>(caller);
        break;
    }
    if (auto* caller = _popUp.Get())
        caller->Owner().SetActive(false);
    if (auto* button = _button.Get())
        button->OnClick.Add(this, &MetaWindowButton::EnableWindow);
}

void MetaWindowButton::OnDestroy() {
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &MetaWindowButton::EnableWindow);
    if (_notificationService)
        _notificationService->OnNotificationUpdate.Remove(this, &MetaWindowButton::ValidateNotifications);
}

void MetaWindowButton::ButtonActive() {
    if (auto* button = _button.Get())
        button->SetInteractable(true);
    // An unlocked button has no more use for its tooltip, so the whole object is destroyed and the
    // reference emptied.
    if (auto* caller = _popUp.Get())
        Engine::World::Current().Destroy(&caller->Owner());
    _popUp = {};
    if (!_notificationService)
        return;
    // If no window is found under this ID, nothing is subscribed and the dot stays as it was.
    if (_notificationService->TryGetNotificationWindow(_windowID, _metaWindow)) {
        _notificationService->OnNotificationUpdate.Add(this, &MetaWindowButton::ValidateNotifications);
        // The event tells only of later updates, so the present state is read once by hand.
        ValidateNotifications();
    }
}

void MetaWindowButton::ValidateNotifications() {
    auto* window = AsNotificationWindow(_metaWindow);
    if (window && window->HasNotification())
        EnableDot();
    else
        DisableDot();
}

void MetaWindowButton::ButtonInactive() {
    if (auto* image = Owner().GetComponent<Engine::Image>())
        image->SetColor(LockedTint);
    // The lock works by taking the handler away, not by switching the control off. ButtonActive
    // does not add it back, so the choice made in Init lasts for the button's life.
    if (auto* button = _button.Get())
        button->OnClick.Remove(this, &MetaWindowButton::EnableWindow);
    if (auto* caller = _popUp.Get()) {
        caller->Owner().SetActive(true);
        // The button opens once its level is won, which makes the next level the first one with
        // it: a value of 3 is shown as 4.
        caller->SetAvailableAtLevel(int(_levelToOpen) + 1);
    }
    DisableDot();
}

void MetaWindowButton::EnableWindow() {
    if (auto* window = AsNotificationWindow(_metaWindow))
        window->Enable();
}

void WindowButtonsContainerView::Init(IPersistentProgressService& progressService,
                                      INotificationService& notificationService) {
    _playerProgress = &progressService.Progress();
    _towerMenuWindowButtons.clear();
    for (auto* button : Owner().GetComponentsInChildren<MetaWindowButton>(false))
        _towerMenuWindowButtons.emplace_back(button);
    // All buttons get the service before any is unlocked, since ButtonActive returns early without
    // it and would leave the window unlinked.
    for (auto& button : _towerMenuWindowButtons)
        button->SetNotificationService(notificationService);
    for (auto& button : _towerMenuWindowButtons) {
        if (_playerProgress->LevelsProgress.IsLevelCompleted(button->LevelToOpen()))
            button->ButtonActive();
        else
            button->ButtonInactive();
    }
}

} // namespace Quillmoor
