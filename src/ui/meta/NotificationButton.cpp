/*
 * Finds the button's dot once and passes enabling, disabling and queries on to it. The reference
 * is looked up at each use, so without a dot these calls do nothing or answer false.
 */
#include "ui/meta/NotificationButton.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/windows/NotificationDot.h"

namespace Quillmoor {

bool NotificationButton::NotificationEnabled() const {
    auto* dot = _notificationDot.Get();
    return dot && dot->NotificationEnabled();
}

void NotificationButton::InitializeNotification() {
    auto* dot = Owner().GetComponentInChildren<Quillmoor::NotificationDot>(true);
    if (!dot) {
        // Emptied so that a repeated search cannot leave a dot from an earlier one in place.
        _notificationDot = {};
        Engine::Log::Warning("No notification dot was found on button {}", Owner().Path());
        return;
    }
    _notificationDot = Engine::Ref<Quillmoor::NotificationDot>(dot);
    dot->Init();
}

void NotificationButton::EnableDot() {
    if (auto* dot = _notificationDot.Get())
        dot->Enable();
}

void NotificationButton::DisableDot() {
    if (auto* dot = _notificationDot.Get())
        dot->Disable();
}

} // namespace Quillmoor
