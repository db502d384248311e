/*
 * Rebuilds a chat thread from the player's progress and shows or hides the window that holds it.
 * Setup takes the chat record first, then fills the messages already lying in the content, then
 * appends the day's messages, one exchange for each won level up to the limit. Two running indexes
 * hand out the clock texts, so the order of spawning decides which time a bubble gets. Hiding
 * reports the newest message as seen and then tells the listeners.
 */
#include "ui/meta/chat/ChatWindow.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "infrastructure/data/GameStaticData.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/meta/chat/MessageView.h"

#include <algorithm>
#include <stdexcept>

namespace Quillmoor {

// Twelve exchanges use exactly these 23 entries: twelve messages from the match and eleven
// replies, as the last exchange has no reply. Raising MAX_EXCHANGES needs two more times for each
// added exchange, or the last bubbles are not made.
const std::vector<std::string>& ChatWindow::MessageTimes() {
    static const std::vector<std::string> times{"8:01",  "8:03",  "8:19",  "9:05",  "9:40",  "10:11", "10:30", "11:04",
                                                "11:47", "12:23", "12:23", "13:19", "13:45", "14:08", "14:38", "15:15",
                                                "15:17", "16:43", "17:08", "17:51", "17:53", "18:59", "19:00"};
    return times;
}

// Each old message takes one entry, so a repeated time stands for two messages within the same
// minute.
const std::vector<std::string>& ChatWindow::OldMessageTimes() {
    static const std::vector<std::string> times{"18:16", "18:16", "19:00", "19:00", "19:07", "19:07",
                                                "19:08", "22:03", "22:08", "22:09", "22:09"};
    return times;
}

// Must run before InitWindow, which reads the progress service without a null check.
void ChatWindow::ConstructChat(IPersistentProgressService& progressService, INotificationService& notificationService,
                               IStaticDataService& staticDataService) {
    _progressService = &progressService;
    _notificationService = &notificationService;
    _staticDataService = &staticDataService;
}

void ChatWindow::InitWindow() {
    Initialize();
    _messageTimes = MessageTimes();
    _oldMessageTimes = OldMessageTimes();
    _messageTimeIndex = 0;
    _oldMessageTimeIndex = 0;
    if (_staticDataService && _staticDataService->Data())
        _chatWindowData = _staticDataService->Data()->ChatWindowData();
    // Everything below reads avatars and templates from this record without testing it again.
    if (!_chatWindowData)
        throw std::runtime_error("the configuration has no chat record");

    // Has to come before the loop below: it walks every child of the content, and would take the
    // day's new bubbles for old ones.
    InitOldMessages();

    // With three won levels the thread becomes match 0, reply 0, match 1, reply 1, match 2, at
    // 8:01, 8:03, 8:19, 9:05 and 9:40.
    const int won = int(_progressService->Progress().LevelsProgress.levelProgression.Count());
    const int exchanges = std::min(won, MAX_EXCHANGES);
    for (int i = 0; i < exchanges; ++i) {
        // The match's next message proves that the previous reply was read. The index is in range
        // because each earlier pass stored one entry, even if it was an empty reference.
        if (i > 0)
            if (auto* reply = _playerMessages.at(size_t(i - 1)).Get())
                reply->SetReadCheckBox();
        SpawnSorvaneMessage(i);
        // The newest exchange stays without a reply until another level is won.
        if (i + 1 != exchanges)
            SpawnPlayerMessage(i);
    }

    _fadeComponent = Engine::Ref<WindowFadeComponent>(Owner().GetComponent<WindowFadeComponent>());
    _chatNotifications = _notificationService ? _notificationService->GetNotificationData<ChatNotification>() : nullptr;
    // Opened from the result window the chat is shown at once: with the newest message in view.
    if (auto* scroll = _scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(0);
}

void ChatWindow::InitOldMessages() {
    auto* content = _content.Get();
    if (!content)
        return;
    Engine::SceneObject& parent = content->Owner();
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        auto* view = parent.Child(i)->GetComponent<MessageView>();
        // A child without a message view uses up no time, and views beyond the last time keep what
        // their template gave them.
        if (!view || _oldMessageTimeIndex >= _oldMessageTimes.size())
            continue;
        const bool player = dynamic_cast<PlayerMessageView*>(view) != nullptr;
        view->InitOld(player ? PlayerAvatar() : SorvaneAvatar(), _oldMessageTimes[_oldMessageTimeIndex++]);
    }
}

std::shared_ptr<Engine::Sprite> ChatWindow::PlayerAvatar() const {
    return _chatWindowData->GetAvatarByName(_progressService->Progress().NarrativeProgress.PlayerAvatarName()).Get();
}

std::shared_ptr<Engine::Sprite> ChatWindow::SorvaneAvatar() const {
    return _chatWindowData->GetAvatarByName(_progressService->Progress().NarrativeProgress.SorvaneAvatarName()).Get();
}

void ChatWindow::SpawnSorvaneMessage(int index) {
    SpawnMessage(SorvaneAvatar(), false, index);
}

void ChatWindow::SpawnPlayerMessage(int index) {
    Engine::Ref<MessageView> view = SpawnMessage(PlayerAvatar(), true, index);
    // The cast gives null when the template carries another kind of view; the entry is stored all
    // the same, so positions keep matching exchange numbers.
    _playerMessages.emplace_back(dynamic_cast<PlayerMessageView*>(view.Get()));
}

// Returns an empty reference when there is no content or the times have run out; a bad template
// throws instead.
Engine::Ref<MessageView> ChatWindow::SpawnMessage(const std::shared_ptr<Engine::Sprite>& avatar, bool player,
                                                  int index) {
    auto* content = _content.Get();
    if (!content || _messageTimeIndex >= _messageTimes.size())
        return {};
    const std::string time = _messageTimes[_messageTimeIndex++];
    // The flag only picks the template. Which text is loaded depends on the view class on that
    // template, through the virtual Init.
    const auto& key = player ? _chatWindowData->PlayerMessagePrefab() : _chatWindowData->SorvaneMessagePrefab();
    auto original = key.Get();
    if (!original)
        throw std::runtime_error("the chat record names no message template");
    Engine::SceneObject* made = original->Instantiate(GetWorld(), Engine::Placement{&content->Owner(), {}, {}});
    auto* view = made ? made->GetComponent<MessageView>() : nullptr;
    if (!view)
        throw std::runtime_error("a chat message template without a message view: " + key.Key());
    view->Init(*_localizationService, *_progressService, avatar, index, time);

    // The thread grows by one bubble; both kinds are drawn as tall as each other.
    const auto* rect = made->GetComponent<Engine::RectTransform>();
    // A template without a rectangle adds no height, so its bubble would not lengthen the
    // scrollable area.
    const float height = rect ? rect->SizeDelta().y : 0;
    content->SetSizeDelta({content->SizeDelta().x, content->SizeDelta().y + height});
    return Engine::Ref<MessageView>(view);
}

void ChatWindow::Enable() {
    Owner().SetActive(true);
    // The newest message is at the bottom of the thread.
    if (auto* scroll = _scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(0);
    HideOnBackKey();
}

// False as well when no notification record was found during setup.
bool ChatWindow::HasNotification() {
    return _chatNotifications && _chatNotifications->HasNotification();
}

// The message is marked seen before the event is raised, so a listener that asks HasNotification
// gets the state after the marking.
void ChatWindow::DisableWindow() {
    if (_chatNotifications)
        _chatNotifications->NotificationSeen();
    FadeOutAndHide(_fadeComponent);
    _onNotificationUpdate();
}

} // namespace Quillmoor
