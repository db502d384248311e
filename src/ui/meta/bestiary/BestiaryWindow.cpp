/*
 * Connects the three parts of the bestiary and carries the chosen enemy kind between them. A click
 * in the grid loads both the stats and the reward panel, and a collected reward travels back to
 * the grid to clear its dots. ConstructBestiary has to run before InitWindow, which dereferences
 * the stored services. Each container is optional and is skipped when its reference is empty.
 */
#include "ui/meta/bestiary/BestiaryWindow.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "ui/meta/bestiary/BestiaryViews.h"
#include "ui/windows/NotificationDot.h"

namespace Quillmoor {

void BestiaryWindow::ConstructBestiary(IPersistentProgressService& progressService, IStaticDataService& staticData,
                                       ISaveLoadService& saveLoadService, INotificationService& notificationService) {
    _progressService = &progressService;
    _staticData = &staticData;
    _saveLoadService = &saveLoadService;
    _notificationService = &notificationService;
}

void BestiaryWindow::InitWindow() {
    // Fetched before the containers are set up, because the grid's Init takes it.
    _bestiaryNotifications = _notificationService->GetNotificationData<BestiaryNotification>();
    if (auto* items = _spamItemsContainer.Get())
        items->Init(*_progressService, *_staticData, _bestiaryNotifications);
    if (auto* stats = _statsContainer.Get())
        stats->Init(*_staticData, *_localizationService);
    if (auto* reward = _rewardContainer.Get())
        reward->Init(*_progressService, *_staticData, *_localizationService, *_saveLoadService, *_soundService);
    _fadeComponent = Engine::Ref<WindowFadeComponent>(Owner().GetComponent<WindowFadeComponent>());
    // A repeated InitWindow refreshes the containers but stops here. Adding the handlers again
    // would load the panels twice for one click.
    if (_subscribed)
        return;
    if (auto* items = _spamItemsContainer.Get())
        items->OnItemClicked.Add(this, &BestiaryWindow::LoadEnemyPanel);
    if (auto* reward = _rewardContainer.Get())
        reward->OnRewardCollected.Add(this, &BestiaryWindow::UpdateNotification);
    _subscribed = true;
}

void BestiaryWindow::LoadEnemyPanel(EnemyType type) {
    if (auto* stats = _statsContainer.Get())
        stats->LoadEnemyInfo(type);
    if (auto* reward = _rewardContainer.Get())
        reward->LoadEnemy(type);
}

void BestiaryWindow::UpdateNotification(EnemyType type) {
    if (auto* items = _spamItemsContainer.Get())
        items->UpdateNotification(type);
}

void BestiaryWindow::Enable() {
    Owner().SetActive(true);
    HideOnBackKey();
}

bool BestiaryWindow::HasNotification() {
    auto* items = _spamItemsContainer.Get();
    return items && items->NotificationEnabled();
}

void BestiaryWindow::DisableWindow() {
    FadeOutAndHide(_fadeComponent);
    // Raised on closing, so that a listener can ask HasNotification again after entries were
    // opened or rewards taken.
    _onNotificationUpdate();
}

void BestiaryWindow::Cleanup() {
    WindowBase::Cleanup();
    if (_subscribed) {
        if (auto* items = _spamItemsContainer.Get())
            items->OnItemClicked.Remove(this, &BestiaryWindow::LoadEnemyPanel);
        if (auto* reward = _rewardContainer.Get())
            reward->OnRewardCollected.Remove(this, &BestiaryWindow::UpdateNotification);
        _subscribed = false;
    }
    // The argument true includes inactive children, so dots that are hidden at this moment are
    // disabled as well.
    for (NotificationDot* dot : Owner().GetComponentsInChildren<NotificationDot>(true))
        dot->Disable();
}

} // namespace Quillmoor
