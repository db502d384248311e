#pragma once
// The story thread between the player and their match, one exchange per won level, under the evening they
// matched. It is rebuilt from the number of won levels whenever it is made; hiding it marks the newest message
// read. The map keeps one hidden and shows it from its button; the level-passed window opens one of its own.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/services/INotificationWindow.h"
#include "ui/windows/WindowBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class ScrollRect;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class ChatNotification;
class ChatWindowData;
class INotificationService;
class IStaticDataService;
class MessageView;
class PlayerMessageView;

class ChatWindow : public WindowBase, public INotificationWindow {
public:
    /// Clock texts of the day's messages and of the evening they matched, in the order they are used.
    static const std::vector<std::string>& MessageTimes();
    static const std::vector<std::string>& OldMessageTimes();
    static constexpr int MAX_EXCHANGES = 12; // one message a won level, the last one of the day at seven

    static void Describe(Engine::Fields<ChatWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_content", &ChatWindow::_content);
        fields("_scrollRect", &ChatWindow::_scrollRect);
        fields.Inject(&ChatWindow::ConstructChat);
    }

    void ConstructChat(IPersistentProgressService& progressService, INotificationService& notificationService,
                       IStaticDataService& staticDataService);

    Engine::Event<>& OnNotificationUpdate() override { return _onNotificationUpdate; }
    void InitWindow() override;
    void Enable() override;
    bool HasNotification() override;
    void DisableWindow() override;

    const std::vector<Engine::Ref<PlayerMessageView>>& PlayerMessages() const { return _playerMessages; }

private:
    void InitOldMessages();
    void SpawnSorvaneMessage(int index);
    void SpawnPlayerMessage(int index);
    Engine::Ref<MessageView> SpawnMessage(const std::shared_ptr<Engine::Sprite>& avatar, bool player, int index);
    std::shared_ptr<Engine::Sprite> PlayerAvatar() const;
    std::shared_ptr<Engine::Sprite> SorvaneAvatar() const;

    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::ScrollRect> _scrollRect;

    IPersistentProgressService* _progressService = nullptr;
    INotificationService* _notificationService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    std::shared_ptr<ChatWindowData> _chatWindowData;
    Engine::Ref<WindowFadeComponent> _fadeComponent;
    ChatNotification* _chatNotifications = nullptr; // lives in the notification service's record

    std::vector<Engine::Ref<PlayerMessageView>> _playerMessages;
    std::vector<std::string> _messageTimes;
    std::vector<std::string> _oldMessageTimes;
    size_t _messageTimeIndex = 0;
    size_t _oldMessageTimeIndex = 0;
    Engine::Event<> _onNotificationUpdate;
};

} // namespace Quillmoor
