/*
 * Keeps the record of notifications and the hidden meta windows that work on it. Initialize()
 * drops the old handlers, loads the record, opens the windows, initialises them and only then
 * attaches saving and the relay of their updates. From there a change in one of the record's parts
 * writes the whole record. The tower queries stand apart: they compare progress and currency with
 * the upgrade costs and never touch the record.
 */
#include "ui/meta/NotificationService.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/INotificationWindow.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUIFactory.h"
#include "ui/windows/WindowBase.h"

#include <nlohmann/json.hpp>

namespace Quillmoor {

INotificationWindow* AsNotificationWindow(const Engine::Ref<WindowBase>& window) {
    return dynamic_cast<INotificationWindow*>(window.Get());
}

NotificationService::NotificationService(ISaveLoadService& saveLoadService, IUIFactory& uiFactory,
                                         IPersistentProgressService& progressService,
                                         IStaticDataService& staticDataService)
    : _saveLoadService(saveLoadService), _uiFactory(uiFactory), _progressService(progressService),
      _staticDataService(staticDataService) {}

// The handlers capture this, so they are removed while the record, a member, still exists.
NotificationService::~NotificationService() {
    ClearWindows();
    ClearRecord();
}

// The map holds bare pointers into _notifications, so this has to run before that record is
// replaced.
void NotificationService::ClearRecord() {
    for (auto& [type, record] : _notificationData)
        record->OnValueChanged.RemoveOwner(this);
    _notificationData.clear();
}

void NotificationService::ClearWindows() {
    for (auto& [id, window] : _notificationWindows)
        if (auto* meta = AsNotificationWindow(window))
            meta->OnNotificationUpdate().RemoveOwner(this);
    _notificationWindows.clear();
    _registrationOrder.clear();
}

void NotificationService::SaveRecord() {
    if (_notifications)
        _saveLoadService.SaveNotifications(_notifications->ToJson());
}

Engine::Task<void> NotificationService::Initialize() {
    ClearRecord();
    ClearWindows();

    LoadRecord();

    for (WindowID id : _metaWindowsID) {
        // The windows are opened one after another, each awaited, so the registration order
        // follows _metaWindowsID.
        Engine::Ref<WindowBase> window = co_await _uiFactory.OpenAndReturnMetaWindow(id);
        if (!window)
            continue;
        // A window of another kind is hidden as well, but not registered.
        window->Owner().SetActive(false);
        if (AsNotificationWindow(window)) {
            _notificationWindows[id] = window;
            _registrationOrder.push_back(id);
        }
    }

    // Starts after the loop above, so a window that asks for another one while initialising finds
    // it registered. The vector gives a fixed order, which the unordered map does not.
    for (WindowID id : _registrationOrder)
        if (auto* meta = AsNotificationWindow(_notificationWindows[id]))
            meta->InitWindow();

    // Attached after InitWindow(), so changes made while the windows initialise do not each cause
    // a save; the single SaveRecord() at the end writes them together.
    AttachSaving();
    for (WindowID id : _registrationOrder)
        if (auto* meta = AsNotificationWindow(_notificationWindows[id]))
            meta->OnNotificationUpdate().Add(
                [this] {
                    if (!OnNotificationUpdate.Empty())
                        OnNotificationUpdate();
                },
                this);

    SaveRecord();
}

bool NotificationService::TryGetNotificationWindow(WindowID id, Engine::Ref<WindowBase>& window) const {
    auto it = _notificationWindows.find(id);
    if (it == _notificationWindows.end()) {
        window = {};
        return false;
    }
    window = it->second;
    return true;
}

void NotificationService::LoadRecord() {
    auto notifications = std::make_unique<Notifications>();
    // With nothing stored, the record stays as newly constructed.
    if (auto stored = _saveLoadService.LoadNotifications())
        notifications->FromJson(*stored);
    // This frees the previous record, so the map of pointers into it is rebuilt straight
    // afterwards.
    _notifications = std::move(notifications);
    _notificationData = {
        {typeid(BestiaryNotification), &_notifications->BestiaryNotifications()},
        {typeid(TowerMenuNotification), &_notifications->TowerMenuNotifications()},
        {typeid(AchievementNotification), &_notifications->AchievementNotifications()},
        {typeid(DevTreeNotification), &_notifications->DevTreeNotifications()},
        {typeid(ChatNotification), &_notifications->ChatNotifications()},
    };
}

void NotificationService::AttachSaving() {
    for (auto& [type, record] : _notificationData)
        record->OnValueChanged.Add([this] { SaveRecord(); }, this);
}

NotificationData* NotificationService::FindNotificationData(std::type_index type) const {
    // A new player goes from the profile straight into the first level: its win still marks the chat unread,
    // in the stored record, which the first map load then reads.
    if (!_notifications) {
        // The method is const, yet the first query has to load the record. Saving is attached too,
        // so a mark set before Initialize() is still written; Initialize() later removes these
        // handlers and loads afresh.
        auto* self = const_cast<NotificationService*>(this);
        self->LoadRecord();
        self->AttachSaving();
    }
    // A type outside the five listed in LoadRecord() gives null.
    auto it = _notificationData.find(type);
    return it == _notificationData.end() ? nullptr : it->second;
}

bool NotificationService::TowerGradeHasNotification(TowerID towerID, int gradeIndex) const {
    if (towerID == TowerID::Fortuna)
        return false;
    auto& progress = _progressService.Progress();
    const TowerProgress* tower = progress.TowersProgress.Progression().Find(towerID);
    if (!tower)
        return false;
    // The current level is also the index of the next upgrade's cost. At level 1, with costs of
    // 10, 20 and 30, an amount of 20 or more gives a notification. Level 3 returns first, so no
    // cost is looked up for it.
    int level = tower->GradeProgression().at(size_t(gradeIndex)).CurrentGradeLevel();
    if (level == 3)
        return false;
    const auto& costs = _staticDataService.Data()->UpgradeCostList();
    return progress.Currency.DopamineAmount() >= costs.at(size_t(level));
}

bool NotificationService::TowerButtonHasNotification(TowerID towerID) const {
    const TowerProgress* tower = _progressService.Progress().TowersProgress.Progression().Find(towerID);
    if (!tower)
        return false;
    // Only unlocked grades count: with two available, indices 0 and 1 are tested, and with none
    // the answer is false.
    for (int grade = 0; grade < tower->AvailableGrades(); ++grade)
        if (TowerGradeHasNotification(towerID, grade))
            return true;
    return false;
}

} // namespace Quillmoor
