#pragma once
// One of the map's five meta windows (tower menu, development tree, chat, bestiary, achievements). The
// notification service makes it hidden at every map load and builds it once; its map button shows it, and asks
// it whether it holds something new for the button's red dot.

#include "engine/core/Event.h"

namespace Quillmoor {

class INotificationWindow {
public:
    virtual ~INotificationWindow() = default;
    /// Raised when the window is hidden (at the start of its fade), so that the map reads the dots again.
    virtual Engine::Event<>& OnNotificationUpdate() = 0;
    /// Builds the window's content and dots from the progress while it is hidden.
    virtual void InitWindow() = 0;
    /// Shows the window and puts its hiding on the back key.
    virtual void Enable() = 0;
    virtual bool HasNotification() = 0;
};

} // namespace Quillmoor
