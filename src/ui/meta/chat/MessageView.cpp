/*
 * Fills one chat bubble with its avatar, clock time, text and read mark. The shared setup stores
 * the services and the exchange number, and the two derived kinds then build their localization
 * key from that number. Carriage returns are removed in one of two places, depending on whether
 * the bubble is already active when its text arrives.
 */
#include "ui/meta/chat/MessageView.h"

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quillmoor {

// Sets neither the text nor the read mark; the derived versions call this first and add them.
void MessageView::Init(LocalizationService& localizationService, IPersistentProgressService& progress,
                       std::shared_ptr<Engine::Sprite> avatar, int index, std::string time) {
    _localizationService = &localizationService;
    _progress = &progress;
    SetAvatar(std::move(avatar));
    // Callers count from 0 but the text keys count from 1, so index 0 reads the text of level 1.
    _messageIndex = index + 1;
    SetTime(std::move(time));
}

// The message text stays as the template has it, and the index stays 0.
void MessageView::InitOld(std::shared_ptr<Engine::Sprite> avatar, std::string time) {
    SetAvatar(std::move(avatar));
    SetTime(std::move(time));
    SetReadCheckBox();
}

void MessageView::SetReadCheckBox() {
    if (auto* check = _checkBoxImage.Get())
        check->SetSprite(_doubleCheckSprite);
}

bool MessageView::IsRead() const {
    const auto* check = _checkBoxImage.Get();
    // The sprite must be set, or an empty image would equal an empty sprite and count as read.
    return check && _doubleCheckSprite && check->GetSprite() == _doubleCheckSprite;
}

void MessageView::OnEnable() {
    // Texts written on another system may carry carriage returns, which would show as empty boxes.
    if (auto* text = _messageText.Get()) {
        std::string message = text->GetText();
        if (message.find('\r') != std::string::npos) {
            std::erase(message, '\r');
            text->SetText(std::move(message));
        }
    }
}

void MessageView::SetAvatar(std::shared_ptr<Engine::Sprite> avatar) {
    if (auto* image = _avatarImage.Get())
        image->SetSprite(std::move(avatar));
}

void MessageView::SetTime(std::string time) {
    if (auto* text = _timeText.Get())
        text->SetText(std::move(time));
}

void MessageView::SetMessage(std::string message) {
    // An active bubble has already had its OnEnable, so the text is stripped here; an inactive one
    // is stripped when it is enabled.
    if (IsActiveAndEnabled())
        std::erase(message, '\r');
    if (auto* text = _messageText.Get())
        text->SetText(std::move(message));
}

void SorvaneMessageView::Init(LocalizationService& localizationService, IPersistentProgressService& progress,
                              std::shared_ptr<Engine::Sprite> avatar, int index, std::string time) {
    // Must come first, since the key below uses the index it sets.
    MessageView::Init(localizationService, progress, std::move(avatar), index, std::move(time));
    const std::string key = fmt::format("{0}/LEVEL {1} WIN", LocalizationConst::LEVEL, _messageIndex);
    // Only the first text is given the player's name as a parameter.
    if (_messageIndex == 1)
        SetMessage(localizationService(key, "playerName", progress.Progress().NarrativeProgress.PlayerName()));
    else
        SetMessage(localizationService(key));
    // The match's own messages show as read from the start.
    SetReadCheckBox();
}

void PlayerMessageView::Init(LocalizationService& localizationService, IPersistentProgressService& progress,
                             std::shared_ptr<Engine::Sprite> avatar, int index, std::string time) {
    MessageView::Init(localizationService, progress, std::move(avatar), index, std::move(time));
    // The read mark is left alone here; ChatWindow sets it when the next message from the match is
    // spawned.
    SetMessage(localizationService(fmt::format("{0}/LEVEL {1} CHAT", LocalizationConst::CHAT, _messageIndex)));
}

} // namespace Quillmoor
