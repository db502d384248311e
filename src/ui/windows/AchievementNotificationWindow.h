#pragma once
// The toast that says an achievement is done: a card at the top of the screen with the achievement's badge, its
// name, what it asked for and how far the count has come. It slides in, waits, fades out and destroys itself, all
// on real time, so that it plays while the game is paused; the queue of toasts shows the next one after it.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"
#include "infrastructure/progress/AchievementProgress.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
struct Sprite;
struct SpriteSheet;
} // namespace Engine

namespace Quillmoor {

class IStaticDataService;
class IAchievementsService;
class LocalizationService;
class AchievementStaticData;

class AchievementNotificationWindow : public Engine::Component {
public:
    static void Describe(Engine::Fields<AchievementNotificationWindow>& fields) {
        fields("_achievementIcon", &AchievementNotificationWindow::_achievementIcon);
        fields("_progressBarImage", &AchievementNotificationWindow::_progressBarImage);
        fields("_achievementName", &AchievementNotificationWindow::_achievementName);
        fields("_achievementDescription", &AchievementNotificationWindow::_achievementDescription);
        fields("_progressText", &AchievementNotificationWindow::_progressText);
        fields("_completeIcons", &AchievementNotificationWindow::_completeIcons);
        fields("_moveTime", &AchievementNotificationWindow::_moveTime);
        fields("_fadeTime", &AchievementNotificationWindow::_fadeTime);
        fields("_fadeDelay", &AchievementNotificationWindow::_fadeDelay);
        fields("_moveYPos", &AchievementNotificationWindow::_moveYPos);
        fields.Inject(&AchievementNotificationWindow::Construct);
    }

    void Construct(IStaticDataService& staticDataService, LocalizationService& localizationService,
                   IAchievementsService& achievementsService);
    /// Fills the card for the achievement and starts its sequence.
    void Init(AchievementID achievementID);

    /// The achievement shown.
    AchievementID Id() const { return _achievementID; }

    /// "<color=#FC68B2>current</color>/target".
    static std::string ProgressText(const AchievementProgress& progress);

protected:
    void OnDestroy() override;

private:
    void ShowTexts();
    void StartSequence();

    Engine::Ref<Engine::Image> _achievementIcon;
    Engine::Ref<Engine::Image> _progressBarImage;
    Engine::Ref<Engine::Text> _achievementName;
    Engine::Ref<Engine::Text> _achievementDescription;
    Engine::Ref<Engine::Text> _progressText;
    std::shared_ptr<Engine::SpriteSheet> _completeIcons; // one badge per achievement, in id order
    float _moveTime = 0.15f;                             // seconds of real time
    float _fadeTime = 0.15f;                             // seconds of real time
    float _fadeDelay = 0.25f;                            // seconds of real time between the slide and the fade
    float _moveYPos = -20;                               // the anchored height it slides to

    IStaticDataService* _staticDataService = nullptr;
    LocalizationService* _localizationService = nullptr;
    IAchievementsService* _achievementsService = nullptr;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Sequence _notificationSequence;
    Engine::Ref<Engine::RectTransform> _rect;
    AchievementProgress _achievementProgress;
    std::shared_ptr<AchievementStaticData> _staticData;
    std::vector<std::shared_ptr<Engine::Sprite>> _iconSprites;
    AchievementID _achievementID{};
};

} // namespace Quillmoor
