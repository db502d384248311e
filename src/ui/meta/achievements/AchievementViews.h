/*
 * Declares the row and its container as scene components that are filled in two stages. References
 * listed in Describe are bound by name, while the button, the dot, the sorted sprites and the item
 * lists are looked up at run time. After that the owner calls the container's Init, which drives
 * the rows; taps come back out through the two OnAchievementClicked events. The views pay nothing
 * themselves: a listener on the container's event has to grant the reward.
 */
#pragma once
// The rows of the achievement list: each shows its badge (in colour once done, greyed until then), its name, what
// it asks for, and either how far the count has come or the button that takes its one-time dopamine reward. The
// container holds the 22 rows in id order and forwards their reward taps.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "infrastructure/data/Enums.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
struct Sprite;
struct SpriteSheet;
} // namespace Engine

namespace Quillmoor {

class AchievementNotification;
class AchievementProgress;
class IAchievementsService;
class INotificationService;
class IStaticDataService;
class LocalizationService;
class NotificationDot;

// One row of the list. It keeps the texts and sprites for its states ready, so that going from
// waiting to collected needs no further lookup of services.
class AchievementItem : public Engine::Component {
public:
    // The parentheses capture the number used for sorting; SortedSprites reads the first group, so
    // a changed pattern must keep the digits there.
    static constexpr std::string_view COMPLETE_ICON_NAME_PATTERN = "Icon_(\\d+)";
    static constexpr std::string_view INCOMPLETE_ICON_NAME_PATTERN = "InactiveIcon_(\\d+)";

    // The strings repeat the member names by hand. Members not listed here, such as
    // _achievementButton, are set by Prepare or the Init methods.
    static void Describe(Engine::Fields<AchievementItem>& fields) {
        fields("_achievementIcon", &AchievementItem::_achievementIcon);
        fields("_achievementBG", &AchievementItem::_achievementBG);
        fields("_progressBarImage", &AchievementItem::_progressBarImage);
        fields("_progressBar", &AchievementItem::_progressBar);
        fields("_achievementName", &AchievementItem::_achievementName);
        fields("_achievementDescription", &AchievementItem::_achievementDescription);
        fields("_collectText", &AchievementItem::_collectText);
        fields("_progressText", &AchievementItem::_progressText);
        fields("_completeIcons", &AchievementItem::_completeIcons);
        fields("_incompleteIcons", &AchievementItem::_incompleteIcons);
        fields("_inactiveAchievementBGSprite", &AchievementItem::_inactiveAchievementBGSprite);
    }

    /// The sprites of a sheet in ascending order of the number that the pattern captures from their names;
    /// sprites whose names do not match are left out.
    static std::vector<std::shared_ptr<Engine::Sprite>> SortedSprites(const Engine::SpriteSheet* sheet,
                                                                      std::string_view pattern);

    // The index counts from 0 and becomes the row's id. smartValue is the number or name to be put
    // into the description, and may be empty.
    void InitLocalization(LocalizationService& localizationService, std::optional<std::string> smartValue, int index,
                          int dopamineReward);
    // The notification pointer is kept for the later tap, so its object has to outlive the row's
    // use of it; null is allowed.
    void InitProgress(const AchievementProgress& progress, AchievementNotification* notification);

    AchievementID Index() const { return _achievementID; }
    bool NotificationEnabled() const;

    // Raised once per waiting reward, before the row redraws itself as collected.
    Engine::Event<AchievementID> OnAchievementClicked;

protected:
    void Awake() override { Prepare(); }
    void OnDestroy() override;

private:
    void Prepare();
    void Collect();
    void ShowCollected();

    Engine::Ref<Engine::Image> _achievementIcon;
    Engine::Ref<Engine::Image> _achievementBG;
    Engine::Ref<Engine::Image> _progressBarImage;
    Engine::Ref<Engine::SceneObject> _progressBar;
    Engine::Ref<Engine::Text> _achievementName;
    Engine::Ref<Engine::Text> _achievementDescription;
    Engine::Ref<Engine::Text> _collectText;
    Engine::Ref<Engine::Text> _progressText;
    std::shared_ptr<Engine::SpriteSheet> _completeIcons;
    std::shared_ptr<Engine::SpriteSheet> _incompleteIcons;
    std::shared_ptr<Engine::Sprite> _inactiveAchievementBGSprite;

    // Indexed by the achievement id, not by the number in the sprite's name: if the names start at
    // Icon_1, that sprite stands at position 0.
    std::vector<std::shared_ptr<Engine::Sprite>> _completeSprites;
    std::vector<std::shared_ptr<Engine::Sprite>> _incompleteSprites;
    Engine::Ref<Engine::Button> _achievementButton;
    // Read from the background image in Prepare, not bound by name like its inactive counterpart.
    std::shared_ptr<Engine::Sprite> _activeIconBGSprite;
    AchievementID _achievementID{};
    std::string _receive;
    std::string _received;
    // Not owned.
    AchievementNotification* _achievementNotification = nullptr;
    Engine::Ref<NotificationDot> _notificationDot;
    bool _prepared = false;
    // True while Collect is attached to the button, which keeps adding and removing in pairs.
    bool _listening = false;
    // True from the moment InitProgress finds a completed, uncollected achievement until the tap;
    // it guards against paying twice.
    bool _rewardWaiting = false;
};

class AchievementContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<AchievementContainerView>& fields) {
        fields("_contentParent", &AchievementContainerView::_contentParent);
    }

    void Init(IAchievementsService& achievementsService, IStaticDataService& staticDataService,
              LocalizationService& localizationService, INotificationService& notificationService);
    /// Some row's reward waits.
    bool HasNotification() const;
    // In id order once Init has run, and empty before it and after Detach.
    const std::vector<Engine::Ref<AchievementItem>>& Items() const { return _achievementItems; }

    Engine::Event<AchievementID> OnAchievementClicked;

protected:
    void OnDestroy() override { Detach(); }

private:
    void Detach();
    void ItemClicked(AchievementID id) { OnAchievementClicked(id); }

    Engine::Ref<Engine::RectTransform> _contentParent;
    IStaticDataService* _staticDataService = nullptr;
    IAchievementsService* _achievementsService = nullptr;
    LocalizationService* _localizationService = nullptr;
    INotificationService* _notificationService = nullptr;
    std::vector<Engine::Ref<AchievementItem>> _achievementItems;
    // Collected separately from the rows, so HasNotification asks the dots themselves; it covers
    // all dots found under the content parent.
    std::vector<Engine::Ref<NotificationDot>> _achievementNotifications;
};

} // namespace Quillmoor
