#pragma once
// The achievement list: the 22 achievements as rows with their badge and progress, counted during play. A
// completed achievement offers its dopamine reward once, and its red dot stays until the reward is taken. The map
// keeps the list hidden and shows it from its button.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/INotificationWindow.h"
#include "ui/windows/WindowBase.h"

namespace Quillmoor {

class AchievementContainerView;
class IAchievementsService;
class INotificationService;
class IStaticDataService;

class AchievementsWindow : public WindowBase, public INotificationWindow {
public:
    static void Describe(Engine::Fields<AchievementsWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_achievementContainer", &AchievementsWindow::_achievementContainer);
        fields.Inject(&AchievementsWindow::ConstructAchievements);
    }

    void ConstructAchievements(IStaticDataService& staticDataService, IAchievementsService& achievementsService,
                               ISaveLoadService& saveLoadService, IPersistentProgressService& progressService,
                               INotificationService& notificationService);

    Engine::Event<>& OnNotificationUpdate() override { return _onNotificationUpdate; }
    void InitWindow() override;
    void Enable() override;
    bool HasNotification() override;
    void DisableWindow() override;

    void HandleAchievementClicked(AchievementID id);

protected:
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    Engine::Ref<AchievementContainerView> _achievementContainer;

    IStaticDataService* _staticDataService = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    IPersistentProgressService* _progressService = nullptr;
    INotificationService* _notificationService = nullptr;
    Engine::Ref<WindowFadeComponent> _fadeComponent;
    bool _subscribed = false;
    Engine::Event<> _onNotificationUpdate;
};

} // namespace Quillmoor
