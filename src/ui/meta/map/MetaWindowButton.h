#pragma once
// The map's buttons for its five meta windows (tower menu, development tree, chat, bestiary, achievements). Each
// unlocks when its level is won; until then it is grey and its tooltip says from which level it opens. An
// unlocked button carries its window's red dot and shows the window when pressed.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"
#include "ui/meta/NotificationButton.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Quillmoor {

class INotificationService;
class IPersistentProgressService;
class PlayerProgress;
class PopUpCaller;
class WindowBase;

class MetaWindowButton : public NotificationButton {
public:
    static void Describe(Engine::Fields<MetaWindowButton>& fields) {
        fields.Base<NotificationButton>();
        fields("_windowID", &MetaWindowButton::_windowID);
        fields("_levelToOpen", &MetaWindowButton::_levelToOpen);
    }

    void SetNotificationService(INotificationService& notificationService) {
        _notificationService = &notificationService;
    }
    LevelID LevelToOpen() const { return _levelToOpen; }
    WindowID GetWindowID() const { return _windowID; }

    /// Unlocked: pressable, tooltip gone, its dot follows its window.
    void ButtonActive();
    /// Locked: grey, not answering, its tooltip names the level it opens from.
    void ButtonInactive();
    void ValidateNotifications();
    /// Shows its window, when one is registered.
    void EnableWindow();

    Engine::Ref<PopUpCaller> PopUp() const { return _popUp; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    WindowID _windowID = WindowID::TowerMenu;
    LevelID _levelToOpen = LevelID::Level_1;
    Engine::Ref<PopUpCaller> _popUp;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<WindowBase> _metaWindow;
    INotificationService* _notificationService = nullptr;
};

/// The row of meta window buttons: it unlocks each by the player's won levels.
class WindowButtonsContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<WindowButtonsContainerView>&) {}

    void Init(IPersistentProgressService& progressService, INotificationService& notificationService);
    const std::vector<Engine::Ref<MetaWindowButton>>& Buttons() const { return _towerMenuWindowButtons; }

private:
    std::vector<Engine::Ref<MetaWindowButton>> _towerMenuWindowButtons;
    const PlayerProgress* _playerProgress = nullptr;
};

} // namespace Quillmoor
