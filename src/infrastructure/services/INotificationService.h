#pragma once
// The map's red dots: at every map load the service makes the five meta windows hidden, registers them by id and
// lets each build itself; it keeps the saved record of what the player has already seen and answers whether a
// tower or one of its grades can be upgraded now.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/progress/Notifications.h"

#include <typeindex>

namespace Quillmoor {

class WindowBase;
class INotificationWindow;

class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// Raised whenever a registered meta window raises its own OnNotificationUpdate.
    Engine::Event<> OnNotificationUpdate;

    /// Loads the record and makes, registers and builds the five meta windows; completes when all stand.
    virtual Engine::Task<void> Initialize() = 0;
    /// The window registered under the id at the last map load; false (and window none) when there is none.
    virtual bool TryGetNotificationWindow(WindowID id, Engine::Ref<WindowBase>& window) const = 0;
    /// The part of the record of exactly that type (before the first map load, of the stored record).
    template <class T>
    T* GetNotificationData() const {
        return dynamic_cast<T*>(FindNotificationData(std::type_index(typeid(T))));
    }
    /// Whether any of the tower's available grades can be upgraded with the dopamine held.
    virtual bool TowerButtonHasNotification(TowerID towerID) const = 0;
    /// Whether that grade's next upgrade is affordable; false when fully upgraded, not owned, or the wheel.
    virtual bool TowerGradeHasNotification(TowerID towerID, int gradeIndex) const = 0;

protected:
    virtual NotificationData* FindNotificationData(std::type_index type) const = 0;
};

/// The meta window behind a registered window's base, or nothing once it is gone.
INotificationWindow* AsNotificationWindow(const Engine::Ref<WindowBase>& window);

} // namespace Quillmoor
