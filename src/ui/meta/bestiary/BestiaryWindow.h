#pragma once
// The bestiary: an entry for every enemy kind, opened once the kind has been met in a level, with its story,
// stats and resistances and a one-time dopamine reward. The map keeps it hidden and shows it from its button;
// an entry carries a red dot until it has been opened and its reward taken.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/services/INotificationWindow.h"
#include "ui/windows/WindowBase.h"

namespace Quillmoor {

class BestiaryNotification;
class INotificationService;
class IStaticDataService;
class RewardContainerView;
class SpamItemsContainerView;
class StatsContainerView;

class BestiaryWindow : public WindowBase, public INotificationWindow {
public:
    static void Describe(Engine::Fields<BestiaryWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_spamItemsContainer", &BestiaryWindow::_spamItemsContainer);
        fields("_statsContainer", &BestiaryWindow::_statsContainer);
        fields("_rewardContainer", &BestiaryWindow::_rewardContainer);
        fields.Inject(&BestiaryWindow::ConstructBestiary);
    }

    void ConstructBestiary(IPersistentProgressService& progressService, IStaticDataService& staticData,
                           ISaveLoadService& saveLoadService, INotificationService& notificationService);

    Engine::Event<>& OnNotificationUpdate() override { return _onNotificationUpdate; }
    void InitWindow() override;
    void Enable() override;
    bool HasNotification() override;
    void DisableWindow() override;

    void LoadEnemyPanel(EnemyType type);
    void UpdateNotification(EnemyType type);

protected:
    void Cleanup() override;

private:
    Engine::Ref<SpamItemsContainerView> _spamItemsContainer;
    Engine::Ref<StatsContainerView> _statsContainer;
    Engine::Ref<RewardContainerView> _rewardContainer;

    IPersistentProgressService* _progressService = nullptr;
    IStaticDataService* _staticData = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    INotificationService* _notificationService = nullptr;
    Engine::Ref<WindowFadeComponent> _fadeComponent;
    BestiaryNotification* _bestiaryNotifications = nullptr;
    bool _subscribed = false;
    Engine::Event<> _onNotificationUpdate;
};

} // namespace Quillmoor
