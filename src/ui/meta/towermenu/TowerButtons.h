#pragma once
// The tower menu's list of the eight tower kinds. The unlocked ones can be picked: the picked one's padding
// lights up, the menu's content fades out, changes to that tower and fades back in. Locked ones stay grey and
// tell, when pointed at, from which level they are available.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/data/Enums.h"
#include "ui/meta/NotificationButton.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class IStaticDataService;
class INotificationService;
class PlayerTowersProgress;
class PopUpCaller;

class TowerButton : public NotificationButton {
public:
    static constexpr float FADE_DURATION = 0.2f; // seconds of the padding's fade

    static void Describe(Engine::Fields<TowerButton>& fields) {
        fields("_iconImage", &TowerButton::_iconImage);
        fields("_portrait", &TowerButton::_portrait);
        fields("_paddingImage", &TowerButton::_paddingImage);
        fields("_popUpCaller", &TowerButton::_popUpCaller);
    }

    /// Shows the icon (the tower's model when it has no sprite), hides the tooltip and listens to clicks; the
    /// spam-control button starts selected.
    void Init(std::shared_ptr<Engine::Sprite> icon, Quillmoor::TowerID towerID);
    /// The model drawn in place of a missing icon sprite; none keeps the icon.
    void SetPortrait(const std::string& modelKey);
    void EnablePadding() { FadePadding(1); }
    void DisablePadding() { FadePadding(0); }
    /// Grey, deaf to clicks, and its tooltip names the level that unlocks it.
    void TowerNotAvailable(int openLevel);
    void EnableNotification() { EnableDot(); }
    void DisableNotification() { DisableDot(); }
    void CleanUp();

    Quillmoor::TowerID TowerID() const { return _towerID; }
    Engine::Button* Control() const;
    float PaddingAlpha() const;

    Engine::Event<TowerButton*> OnButtonClicked;

protected:
    void Awake() override;
    void OnDestroy() override { CleanUp(); }

private:
    void FadePadding(float alpha);
    void NotifyItemClicked();

    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::RawImage> _portrait; // the model's picture while the tower has no icon sprite
    Engine::Ref<Engine::Image> _paddingImage;
    Engine::Ref<PopUpCaller> _popUpCaller;
    Engine::Ref<Engine::Button> _button;
    Engine::Tween _fadeTweener;
    Quillmoor::TowerID _towerID = Quillmoor::TowerID::SpamControl;
};

class TowerButtonsContainer : public Engine::Component {
public:
    static constexpr float CONTENT_FADE_DURATION = 0.3f; // seconds of each half of the content's fade

    static void Describe(Engine::Fields<TowerButtonsContainer>& fields) {
        fields("_towersLayout", &TowerButtonsContainer::_towersLayout);
        fields("_towerContentGroups", &TowerButtonsContainer::_towerContentGroups);
    }

    void Init(IStaticDataService& staticDataService, PlayerTowersProgress& towersProgress,
              INotificationService& notificationService);
    /// Each unlocked tower's dot shows whether one of its grades can be upgraded now.
    void UpdateNotifications();
    bool HasNotification() const;
    void CleanUp();

    const std::vector<Engine::Ref<TowerButton>>& TowerItems() const { return _towerItems; }

    Engine::Event<Quillmoor::TowerID> OnTowerButtonClick;

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void SwitchPadding(TowerButton* button);
    void FadeContent(TowerButton* button);
    void ValidateNotifications(TowerButton* button);
    void NotifyButtonClicked(Quillmoor::TowerID towerID);
    Engine::Tween FadeGroup(size_t index, float alpha);

    Engine::Ref<Engine::RectTransform> _towersLayout;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _towerContentGroups;
    PlayerTowersProgress* _towersProgress = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    INotificationService* _notificationService = nullptr;
    std::vector<Engine::Ref<TowerButton>> _towerItems;
    std::vector<Engine::Tween> _fadeContentTweener;
};

} // namespace Quillmoor
