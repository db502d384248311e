#pragma once
// The new-enemy alert: the first time a kind of enemy walks onto the field, a small "new spam" badge slides in
// from the left with its portrait and a pulsing dot. A tap on it pauses the level and opens the details: the
// enemy's picture, name, a line of warning and how hard it hits, how much it takes and how fast it walks, each
// as a band from low to very high. Closing it resumes the level and the alert is gone.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"
#include "ui/windows/WindowBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class SceneObject;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class EnemyStaticData;
class IStaticDataService;
class ISceneContextService;
class IUpdateBehaviourService;
class NotificationDot;

/// One stat row of the alert: a small icon and the band's words.
class StatView : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatView>& fields) {
        fields("_statText", &StatView::_statText);
        fields("_statImg", &StatView::_statImg);
    }
    void SetStatText(const std::string& text);
    void SetStatSprite(std::shared_ptr<Engine::Sprite> sprite);

private:
    Engine::Ref<Engine::Text> _statText;
    Engine::Ref<Engine::Image> _statImg;
};

class EnemyAlertWindow : public WindowBase {
public:
    static constexpr float FLASH_TWEEN_DURATION = 2.0f; // seconds of real time
    static constexpr float SLIDE_FROM_X = -600;         // where the badge starts, left of its place
    static constexpr float SLIDE_DURATION = 1.0f;       // seconds of game time

    enum class StatStrings { low = 0, medium = 1, high = 2, veryHigh = 3 };

    static void Describe(Engine::Fields<EnemyAlertWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_enemyPicture", &EnemyAlertWindow::_enemyPicture);
        fields("_enemyPortrait", &EnemyAlertWindow::_enemyPortrait);
        fields("_enemyName", &EnemyAlertWindow::_enemyName);
        fields("_enemyAlertText", &EnemyAlertWindow::_enemyAlertText);
        fields("_backButton", &EnemyAlertWindow::_backButton);
        fields("_statsContainer", &EnemyAlertWindow::_statsContainer);
        fields("_alertButton", &EnemyAlertWindow::_alertButton);
        fields("_alertPortrait", &EnemyAlertWindow::_alertPortrait);
        fields("_alertName", &EnemyAlertWindow::_alertName);
        fields("_enemyWindow", &EnemyAlertWindow::_enemyWindow);
        fields("_flashCanvasGroup", &EnemyAlertWindow::_flashCanvasGroup);
        fields("_notificationDot", &EnemyAlertWindow::_notificationDot);
        fields.Inject(&EnemyAlertWindow::Construct);
        fields.Action("OpenAlertWindow", &EnemyAlertWindow::OpenAlertWindow);
        fields.Action("CloseAlertWindow", &EnemyAlertWindow::CloseAlertWindow);
    }

    void Construct(IStaticDataService& staticDataService, ISceneContextService& sceneContextService,
                   IUpdateBehaviourService& updateBehaviourService, IGlobalInputService& globalInputService);
    /// Called by the interface factory right after the window is made.
    void Init(EnemyType enemyType);
    /// The badge's tap: pauses the level and shows the details.
    void OpenAlertWindow();
    /// Resumes the level and destroys the alert, opened or not.
    void CloseAlertWindow();

    /// The bands of the three rows; a value on a boundary falls into the higher band, and speed is never very high.
    static StatStrings DamageBand(float damageToUnits);
    static StatStrings HealthBand(float health);
    static StatStrings SpeedBand(float movingSpeed);
    /// "LEVEL/" + letter + the band's upper-cased name: LEVEL/DVERYHIGH, LEVEL/HLOW, LEVEL/SMEDIUM.
    static std::string StatKey(char letter, StatStrings band);
    /// The model a kind of enemy is drawn from: the first one its unit template names.
    static std::string PortraitModelOf(const EnemyStaticData& record);

    EnemyType Type() const { return _enemyType; }
    bool Opened() const { return _opened; }

protected:
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    /// posed: the live enemy of the kind is drawn as it stands, and false while it has nothing to draw yet.
    bool ShowPicture(bool posed);
    void Update() override;
    static constexpr double POSE_DELAY = 1.0; // real seconds after the alert, when the enemy stands whole
    bool _posePending = false;
    double _poseAt = 0;
    void FillStats();
    void Unbind();
    void AlertClicked() { OpenAlertWindow(); }
    void CloseClicked() { CloseAlertWindow(); }
    void EscapePressed() { CloseAlertWindow(); }

    Engine::Ref<Engine::Image> _enemyPicture;
    Engine::Ref<Engine::RawImage> _enemyPortrait, _alertPortrait; // the model's portrait while there is no sprite
    Engine::Ref<Engine::Text> _enemyName, _enemyAlertText;
    Engine::Ref<Engine::Text> _alertName; // the badge says whom it announces
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::SceneObject> _statsContainer;
    Engine::Ref<Engine::Button> _alertButton;
    Engine::Ref<Engine::SceneObject> _enemyWindow;
    Engine::Ref<Engine::CanvasGroup> _flashCanvasGroup;
    Engine::Ref<NotificationDot> _notificationDot;

    Engine::Tween _alertButtonTween, _flashTween;
    EnemyType _enemyType{};
    std::shared_ptr<EnemyStaticData> _staticData;
    Engine::Ref<Engine::RectTransform> _alertButtonRect;
    std::vector<Engine::Ref<StatView>> _statViews;

    IStaticDataService* _staticDataService = nullptr;

    bool _clicksBound = false;
    bool _alertBound = false;
    bool _escapeBound = false;
    bool _opened = false;
    bool _closed = false;
};

} // namespace Quillmoor
