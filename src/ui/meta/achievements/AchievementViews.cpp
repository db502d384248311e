/*
 * Fills the achievement rows and carries a reward from the tap to the collected look. The
 * container's Init gathers the rows, gives them their texts, then their progress, and subscribes
 * to their taps. A tap runs from the button into the row's Collect, through the row's event to the
 * container's event, and the row then redraws itself as collected. Rows are matched to
 * achievements by position alone, so the order of rows under the parent, the order of sprite
 * numbers and the AchievementID values have to agree.
 */
#include "ui/meta/achievements/AchievementViews.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/AchievementProgress.h"
#include "infrastructure/progress/Notifications.h"
#include "infrastructure/services/IAchievementsService.h"
#include "infrastructure/services/INotificationService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "ui/windows/NotificationDot.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace Quillmoor {

// ---- a row ----

std::vector<std::shared_ptr<Engine::Sprite>> AchievementItem::SortedSprites(const Engine::SpriteSheet* sheet,
                                                                            std::string_view pattern) {
    // The sprite is a copy with its own shared owner, so the result does not point into the
    // sheet's vector.
    struct Numbered {
        int number;
        size_t order; // where it stands in the sheet, for equal numbers
        std::shared_ptr<Engine::Sprite> sprite;
    };
    std::vector<Numbered> numbered;
    if (sheet) {
        const std::regex expression{std::string(pattern)};
        for (const Engine::Sprite& sprite : sheet->sprites) {
            std::smatch match;
            // The whole name has to match, so "InactiveIcon_3" is not taken by the pattern for
            // complete icons although it ends in "Icon_3".
            if (std::regex_match(sprite.name, match, expression))
                numbered.push_back(
                    {std::stoi(match[1].str()), numbered.size(), std::make_shared<Engine::Sprite>(sprite)});
        }
    }
    // Sorting by the parsed number puts Icon_2 before Icon_10, which sorting by name would
    // reverse. The order field settles equal numbers, because std::sort alone may swap them.
    std::sort(numbered.begin(), numbered.end(), [](const Numbered& a, const Numbered& b) {
        return a.number != b.number ? a.number < b.number : a.order < b.order;
    });
    std::vector<std::shared_ptr<Engine::Sprite>> sorted;
    for (auto& entry : numbered)
        sorted.push_back(std::move(entry.sprite));
    return sorted;
}

// Runs its body once, whichever of Awake, InitLocalization or InitProgress comes first, so a row
// can be filled before its own Awake has run.
void AchievementItem::Prepare() {
    if (_prepared)
        return;
    _prepared = true;
    _notificationDot = Engine::Ref<NotificationDot>(Owner().GetComponentInChildren<NotificationDot>(true));
    if (auto* dot = _notificationDot.Get()) {
        dot->Init();
        dot->Disable();
    }
    _completeSprites = SortedSprites(_completeIcons.get(), COMPLETE_ICON_NAME_PATTERN);
    _incompleteSprites = SortedSprites(_incompleteIcons.get(), INCOMPLETE_ICON_NAME_PATTERN);
    // The background set in the scene is the one for completed rows. It has to be remembered
    // before InitProgress puts the inactive sprite in its place.
    if (auto* background = _achievementBG.Get())
        _activeIconBGSprite = background->GetSprite();
    _achievementButton = Engine::Ref<Engine::Button>(Owner().GetComponent<Engine::Button>());
}

void AchievementItem::InitLocalization(LocalizationService& localized, std::optional<std::string> smartValue, int index,
                                       int dopamineReward) {
    Prepare();
    _achievementID = AchievementID(index);
    // Ids count from 0 and the localization keys from 1: index 0 reads "ACHIEVEMENT 1" and
    // "ACHIEVEMENT TEXT 1".
    const int number = index + 1;
    if (auto* name = _achievementName.Get())
        name->SetText(localized(fmt::format("{0}/ACHIEVEMENT {1}", LocalizationConst::ACHIEVEMENTS, number)));
    if (auto* description = _achievementDescription.Get()) {
        const std::string key = fmt::format("{0}/ACHIEVEMENT TEXT {1}", LocalizationConst::ACHIEVEMENTS, number);
        // A missing or empty value falls back to the plain text, so X is passed only when there is
        // something to put there.
        description->SetText(smartValue && !smartValue->empty() ? localized(key, "X", *smartValue) : localized(key));
    }
    const std::string table(LocalizationConst::ACHIEVEMENTS);
    // The sprite tag goes in as an argument. A reward of 5 appends " +5 <sprite index=10
    // color=#FC68B2>" to the localized word.
    _receive =
        localized(table + "/RECEIVE") + fmt::format(" +{0} <{1} color=#FC68B2>", dopamineReward, "sprite index=10");
    _received = localized(table + "/RECEIVED");
}

// Needs InitLocalization first, which sets the id used to pick the icon and the texts used for the
// button. It may run again: each branch sets the visibility of both texts and the bar, so nothing
// stays from the earlier state.
void AchievementItem::InitProgress(const AchievementProgress& progress, AchievementNotification* notification) {
    Prepare();
    _achievementNotification = notification;
    const size_t index = size_t(_achievementID);
    auto* button = _achievementButton.Get();
    _rewardWaiting = false;
    if (progress.Completed()) {
        // at() throws when the sheet gave fewer matching sprites than the id requires; id 21 needs
        // at least 22 of them. The incomplete icons below follow the same rule.
        if (auto* icon = _achievementIcon.Get())
            icon->SetSprite(_completeSprites.at(index));
        if (auto* background = _achievementBG.Get())
            background->SetSprite(_activeIconBGSprite);
        if (progress.Collected()) {
            ShowCollected();
        } else {
            if (auto* text = _collectText.Get())
                text->SetText(_receive);
            if (button) {
                button->SetInteractable(true);
                // A second InitProgress on an uncollected row must not add the handler again, or
                // one click would call Collect twice.
                if (!_listening) {
                    button->OnClick.Add(this, &AchievementItem::Collect);
                    _listening = true;
                }
            }
            if (auto* dot = _notificationDot.Get())
                dot->Enable();
            _rewardWaiting = true;
        }
        if (auto* text = _collectText.Get())
            text->Owner().SetActive(true);
        if (auto* text = _progressText.Get())
            text->Owner().SetActive(false);
        if (auto* bar = _progressBar.Get())
            bar->SetActive(false);
        return;
    }

    if (auto* icon = _achievementIcon.Get())
        icon->SetSprite(_incompleteSprites.at(index));
    if (auto* background = _achievementBG.Get())
        background->SetSprite(_inactiveAchievementBGSprite);
    if (auto* text = _progressText.Get()) {
        text->SetText(fmt::format("<color=#FC68B2>{0}</color>/{1}", progress.CurrentValue(), progress.TargetValue()));
        text->Owner().SetActive(true);
    }
    if (auto* text = _collectText.Get())
        text->Owner().SetActive(false);
    if (button)
        button->SetInteractable(false);
    const int target = progress.TargetValue();
    // A count of 3 out of 10 fills 0.3 of the bar. A target of zero gives an empty bar instead of
    // a division by zero.
    if (auto* fill = _progressBarImage.Get())
        fill->SetFillAmount(target > 0 ? float(progress.CurrentValue()) / float(target) : 0.0f);
    if (auto* bar = _progressBar.Get())
        bar->SetActive(true);
}

void AchievementItem::ShowCollected() {
    if (auto* text = _collectText.Get())
        text->SetText(_received);
    if (auto* button = _achievementButton.Get())
        button->SetInteractable(false);
    if (auto* dot = _notificationDot.Get())
        dot->Disable();
}

bool AchievementItem::NotificationEnabled() const {
    const auto* dot = _notificationDot.Get();
    return dot && dot->NotificationEnabled();
}

void AchievementItem::Collect() {
    // Paid once: a second tap in the same frame comes before the button has been redrawn as taken.
    if (!_rewardWaiting)
        return;
    // Cleared before the event goes out, so a call that comes back into Collect from a listener
    // stops at the check above.
    _rewardWaiting = false;
    OnAchievementClicked(_achievementID);
    ShowCollected();
    if (_achievementNotification)
        _achievementNotification->NotificationSeen(_achievementID);
    if (auto* dot = _notificationDot.Get())
        dot->Disable();
}

void AchievementItem::OnDestroy() {
    if (auto* button = _achievementButton.Get(); button && _listening)
        button->OnClick.Remove(this, &AchievementItem::Collect);
    _listening = false;
}

// ---- the list ----

void AchievementContainerView::Init(IAchievementsService& achievementsService, IStaticDataService& staticDataService,
                                    LocalizationService& localizationService,
                                    INotificationService& notificationService) {
    _achievementsService = &achievementsService;
    _staticDataService = &staticDataService;
    _localizationService = &localizationService;
    _notificationService = &notificationService;
    Detach();
    // Without a content parent the rows are searched for under the container's own object.
    Engine::SceneObject& parent = _contentParent ? _contentParent->Owner() : Owner();
    for (AchievementItem* item : parent.GetComponentsInChildren<AchievementItem>(true))
        _achievementItems.emplace_back(item);
    for (NotificationDot* dot : parent.GetComponentsInChildren<NotificationDot>(true))
        _achievementNotifications.emplace_back(dot);

    const int reward = staticDataService.GetDopamineReward(WindowID::Achievements);
    // The position in the search result becomes the id, so moving a row in the hierarchy gives it
    // another achievement's texts and progress.
    for (size_t i = 0; i < _achievementItems.size(); ++i) {
        const auto id = AchievementID(int(i));
        std::optional<std::string> smartValue;
        // The type of the record decides what fills the description: a value record with 50 gives
        // "50", a level record gives the localized name of its level, and any other record, or
        // none, leaves the text without a value.
        auto record = staticDataService.GetAchievementData<AchievementStaticData>(id);
        if (auto counted = std::dynamic_pointer_cast<AchievementValueStaticData>(record))
            smartValue = std::to_string(counted->AchievementValue());
        else if (auto level = std::dynamic_pointer_cast<AchievementLevelStaticData>(record))
            smartValue =
                localizationService(fmt::format("{0}/LEVEL {1}", LocalizationConst::MAP_MENU, int(level->LevelID())));
        _achievementItems[i]->InitLocalization(localizationService, smartValue, int(i), reward);
    }
    // The record may be null; Collect checks it before use. Progress comes in a second loop, after
    // all rows have their ids and texts.
    auto* record = notificationService.GetNotificationData<AchievementNotification>();
    for (size_t i = 0; i < _achievementItems.size(); ++i) {
        _achievementItems[i]->InitProgress(achievementsService.GetAchievementProgress(AchievementID(int(i))), record);
        _achievementItems[i]->OnAchievementClicked.Add(this, &AchievementContainerView::ItemClicked);
    }
}

bool AchievementContainerView::HasNotification() const {
    return std::any_of(_achievementNotifications.begin(), _achievementNotifications.end(),
                       [](const Engine::Ref<NotificationDot>& dot) { return dot && dot->NotificationEnabled(); });
}

// Shared by Init and OnDestroy. Rows already destroyed are skipped, and the handlers come off
// before the list is cleared, since afterwards the rows could no longer be reached.
void AchievementContainerView::Detach() {
    for (auto& item : _achievementItems)
        if (auto* live = item.Get())
            live->OnAchievementClicked.Remove(this, &AchievementContainerView::ItemClicked);
    _achievementItems.clear();
    _achievementNotifications.clear();
}

} // namespace Quillmoor
