#pragma once
// The base of every button that carries a red dot: the map's meta buttons, the tower menu's tower, grade and
// upgrade buttons, the development tree's tabs and talents. At creation it finds its dot, on itself or below.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Quillmoor {

class NotificationDot;

class NotificationButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<NotificationButton>&) {}

    Engine::Ref<Quillmoor::NotificationDot> NotificationDot() const { return _notificationDot; }
    /// Whether its dot pulses; false without a dot.
    bool NotificationEnabled() const;

    /// Takes the first dot on its own object or below, inactive ones too, and readies it; warns when there is none.
    void InitializeNotification();

protected:
    /// The creation step; subclasses that extend it run this first.
    void Awake() override { InitializeNotification(); }
    void EnableDot();
    void DisableDot();

    Engine::Ref<Quillmoor::NotificationDot> _notificationDot;
};

} // namespace Quillmoor
