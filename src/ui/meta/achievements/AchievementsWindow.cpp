/*
 * Connects the achievement list to the services that record, pay and save a reward. Services
 * arrive through ConstructAchievements, InitWindow hands them to the container, and
 * SubscribeUpdates attaches the window to the container's tap event. Each accepted tap then marks
 * the achievement, adds the dopamine, saves and plays a sound. Cleanup undoes the subscription.
 */
#include "ui/meta/achievements/AchievementsWindow.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/meta/achievements/AchievementViews.h"
#include "ui/windows/NotificationDot.h"

namespace Quillmoor {

void AchievementsWindow::ConstructAchievements(IStaticDataService& staticDataService,
                                               IAchievementsService& achievementsService,
                                               ISaveLoadService& saveLoadService,
                                               IPersistentProgressService& progressService,
                                               INotificationService& notificationService) {
    _staticDataService = &staticDataService;
    _achievementsService = &achievementsService;
    _saveLoadService = &saveLoadService;
    _progressService = &progressService;
    _notificationService = &notificationService;
}

// ConstructAchievements must have run before, because the service pointers are dereferenced here
// without a check.
void AchievementsWindow::InitWindow() {
    Initialize();
    _fadeComponent = Engine::Ref<WindowFadeComponent>(Owner().GetComponent<WindowFadeComponent>());
    if (auto* container = _achievementContainer.Get())
        container->Init(*_achievementsService, *_staticDataService, *_localizationService, *_notificationService);
}

void AchievementsWindow::SubscribeUpdates() {
    WindowBase::SubscribeUpdates();
    // The flag keeps a repeated call from attaching the handler twice.
    if (auto* container = _achievementContainer.Get(); container && !_subscribed) {
        container->OnAchievementClicked.Add(this, &AchievementsWindow::HandleAchievementClicked);
        _subscribed = true;
    }
}

void AchievementsWindow::HandleAchievementClicked(AchievementID id) {
    // A reward already taken is never paid again, whoever asks.
    if (_achievementsService->GetAchievementProgress(id).Collected())
        return;
    // The save comes after both the mark and the payment, so that it finds both changes made.
    // Saved between the two, the progress could hold a taken reward without its dopamine.
    _achievementsService->RewardCollected(id);
    _progressService->Progress().Currency.IncreaseDopamine(
        _staticDataService->GetDopamineReward(WindowID::Achievements));
    _saveLoadService->SaveMainProgress();
    if (_soundService)
        _soundService->PlayExtraMoneySound();
}

void AchievementsWindow::Enable() {
    Owner().SetActive(true);
    HideOnBackKey();
}

bool AchievementsWindow::HasNotification() {
    auto* container = _achievementContainer.Get();
    return container && container->HasNotification();
}

// The update event goes out on closing, so listeners can ask HasNotification again after rewards
// may have been taken.
void AchievementsWindow::DisableWindow() {
    FadeOutAndHide(_fadeComponent);
    _onNotificationUpdate();
}

void AchievementsWindow::Cleanup() {
    WindowBase::Cleanup();
    if (auto* container = _achievementContainer.Get(); container && _subscribed)
        container->OnAchievementClicked.Remove(this, &AchievementsWindow::HandleAchievementClicked);
    // Reset even when the container is already gone, so that a later SubscribeUpdates can attach
    // again.
    _subscribed = false;
    for (NotificationDot* dot : Owner().GetComponentsInChildren<NotificationDot>(true))
        dot->Disable();
}

} // namespace Quillmoor
