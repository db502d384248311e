#pragma once
// One bubble of the story chat: an avatar, the message, its clock time and the read mark (one check while it is
// on its way, two once the other side has read it). The match's messages and the player's replies differ only in
// which text they read.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class LocalizationService;
class IPersistentProgressService;

class MessageView : public Engine::Component {
public:
    static void Describe(Engine::Fields<MessageView>& fields) {
        fields("_avatarImage", &MessageView::_avatarImage);
        fields("_checkBoxImage", &MessageView::_checkBoxImage);
        fields("_timeText", &MessageView::_timeText);
        fields("_messageText", &MessageView::_messageText);
        fields("_oneCheckSprite", &MessageView::_oneCheckSprite);
        fields("_doubleCheckSprite", &MessageView::_doubleCheckSprite);
    }

    /// Fills a message of the day's thread; index counts the exchanges from 0.
    virtual void Init(LocalizationService& localizationService, IPersistentProgressService& progress,
                      std::shared_ptr<Engine::Sprite> avatar, int index, std::string time);
    /// Fills a message of the evening they matched, already read.
    void InitOld(std::shared_ptr<Engine::Sprite> avatar, std::string time);
    void SetReadCheckBox();

    /// 1-based number of the exchange; 0 for an old message.
    int MessageIndex() const { return _messageIndex; }
    bool IsRead() const;

protected:
    void OnEnable() override;
    void SetAvatar(std::shared_ptr<Engine::Sprite> avatar);
    void SetTime(std::string time);
    void SetMessage(std::string text);

    Engine::Ref<Engine::Image> _avatarImage;
    Engine::Ref<Engine::Image> _checkBoxImage;
    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Text> _messageText;
    std::shared_ptr<Engine::Sprite> _oneCheckSprite;
    std::shared_ptr<Engine::Sprite> _doubleCheckSprite;

    LocalizationService* _localizationService = nullptr;
    IPersistentProgressService* _progress = nullptr;
    int _messageIndex = 0;
};

/// The love interest's message after a won level: "LEVEL/LEVEL n WIN"; the first greets the player by name.
class SorvaneMessageView : public MessageView {
public:
    static void Describe(Engine::Fields<SorvaneMessageView>& fields) { fields.Base<MessageView>(); }

    void Init(LocalizationService& localizationService, IPersistentProgressService& progress,
              std::shared_ptr<Engine::Sprite> avatar, int index, std::string time) override;
};

/// The player's reply: "CHAT/LEVEL n CHAT". It shows as read once the next message has come.
class PlayerMessageView : public MessageView {
public:
    static void Describe(Engine::Fields<PlayerMessageView>& fields) { fields.Base<MessageView>(); }

    void Init(LocalizationService& localizationService, IPersistentProgressService& progress,
              std::shared_ptr<Engine::Sprite> avatar, int index, std::string time) override;
};

} // namespace Quillmoor
