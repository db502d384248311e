#pragma once
// The map's red dots and its five meta windows. At every map load it loads the record of what the player has
// seen, makes the tower menu, development tree, chat, bestiary and achievement list hidden under the interface's
// root, builds each once and relays their updates to the map's buttons; every change of the record is saved at once.

#include "infrastructure/services/INotificationService.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quillmoor {

class ISaveLoadService;
class IUIFactory;
class IPersistentProgressService;
class IStaticDataService;

class NotificationService : public INotificationService {
public:
    NotificationService(ISaveLoadService& saveLoadService, IUIFactory& uiFactory,
                        IPersistentProgressService& progressService, IStaticDataService& staticDataService);
    ~NotificationService() override;

    Engine::Task<void> Initialize() override;
    bool TryGetNotificationWindow(WindowID id, Engine::Ref<WindowBase>& window) const override;
    bool TowerButtonHasNotification(TowerID towerID) const override;
    bool TowerGradeHasNotification(TowerID towerID, int gradeIndex) const override;

    const std::vector<WindowID>& MetaWindowsID() const { return _metaWindowsID; }

protected:
    NotificationData* FindNotificationData(std::type_index type) const override;

private:
    void ClearRecord();
    void LoadRecord();
    void AttachSaving();
    void ClearWindows();
    void SaveRecord();

    std::unordered_map<WindowID, Engine::Ref<WindowBase>> _notificationWindows;
    std::vector<WindowID> _registrationOrder;
    std::unordered_map<std::type_index, NotificationData*> _notificationData;
    const std::vector<WindowID> _metaWindowsID{WindowID::TowerMenu, WindowID::DevelopmentTree, WindowID::Chat,
                                               WindowID::Bestiary, WindowID::Achievements};
    std::unique_ptr<Notifications> _notifications;

    ISaveLoadService& _saveLoadService;
    IUIFactory& _uiFactory;
    IPersistentProgressService& _progressService;
    IStaticDataService& _staticDataService;
};

} // namespace Quillmoor
