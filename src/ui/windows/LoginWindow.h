#pragma once
// The first-run profile: page by page, the player's name, the player's own photo and a photo for the match. Photos
// are picked with a sideways picker that snaps to one avatar cell, with page dots under it. The last step marks the
// profile as done, saves the progress and starts the first level; nothing of it leaves the device.

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "ui/windows/WindowBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Scrollbar;
class SceneObject;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class DotView;

/// One page of the profile; it fades in and out on the game clock and ignores touches while it leaves.
class LoginPageView : public Engine::Component {
public:
    static constexpr float FADE_DURATION = 0.65f;

    static void Describe(Engine::Fields<LoginPageView>&) {}

    /// Takes the page's canvas group and hides the page.
    void Init();
    void EnablePage();
    /// Fades this page out, hides it, then fades nextPage in.
    void DisablePage(LoginPageView* nextPage);
    void KillFade();
    /// A fade was started and not cleared: a fade-in still running, or a fade-out since the page was last shown.
    bool HasFade() const { return _fadeSet; }
    /// A fade of this page is running now.
    bool IsFading() const { return _fadeTween.IsActive(); }

private:
    Engine::Tween FadeTo(float alpha);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Tween _fadeTween;
    bool _fadeSet = false;
};

/// One avatar cell of a picker: bright with a glow while selected, dimmed otherwise.
class Avatar : public Engine::Component {
public:
    static void Describe(Engine::Fields<Avatar>& fields) {
        fields("_ava", &Avatar::_ava);
        fields("_bg", &Avatar::_bg);
        fields("_fade", &Avatar::_fade);
        fields("_glow", &Avatar::_glow);
        fields("_bgSprite", &Avatar::_bgSprite);
        fields("_bgSpriteSelected", &Avatar::_bgSpriteSelected);
        fields("_bgActiveFillAmount", &Avatar::_bgActiveFillAmount);
        fields("_bgInactiveFillAmount", &Avatar::_bgInactiveFillAmount);
        fields("_avaActiveFillAmount", &Avatar::_avaActiveFillAmount);
        fields("_avaInactiveFillAmount", &Avatar::_avaInactiveFillAmount);
    }

    void SetActive();
    void SetInactive();
    const std::shared_ptr<Engine::Sprite>& AvatarSprite() const;
    /// The picture's own name (F1, M3...): what the profile saves and the chat and the map look up.
    std::string AvaName() const;

    Engine::Event<Avatar*> AvatarClick;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked() { AvatarClick(this); }

    Engine::Ref<Engine::Image> _ava, _bg, _fade, _glow;
    std::shared_ptr<Engine::Sprite> _bgSprite, _bgSpriteSelected;
    float _bgActiveFillAmount = 100, _bgInactiveFillAmount = 30;
    float _avaActiveFillAmount = 100, _avaInactiveFillAmount = 50;
    Engine::Ref<Engine::Button> _button;
};

/// A sideways picker over avatar cells: a drag scrolls freely, a release snaps to the nearest cell, the arrows and
/// the dots step to a cell, and the selected cell grows to full size.
class SnapScroller : public Engine::Component {
public:
    static void Describe(Engine::Fields<SnapScroller>& fields) {
        fields("_contentParent", &SnapScroller::_contentParent);
        fields("_dotsParent", &SnapScroller::_dotsParent);
        fields("_scrollbar", &SnapScroller::_scrollbar);
        fields("_leftArrow", &SnapScroller::_leftArrow);
        fields("_rightArrow", &SnapScroller::_rightArrow);
        fields("_snapSpeed", &SnapScroller::_snapSpeed);
        fields("_scaleSpeed", &SnapScroller::_scaleSpeed);
        fields("_scaleCoef", &SnapScroller::_scaleCoef);
    }

    Avatar* ChosenObject() const;
    int SelectedIndex() const { return _selectedIndex; }
    const std::vector<float>& Positions() const { return _pos; }
    float ScrollPosition() const { return _scrollPosition; }
    void ChangeSelectedIndex(int value);
    /// The scroll position as a drag would leave it (selection follows in the next frame).
    void SetScrollPosition(float position) { _scrollPosition = position; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool InWindow(size_t i) const;
    void Select(int index);
    void StepLeft() { ChangeSelectedIndex(-1); }
    void StepRight() { ChangeSelectedIndex(1); }
    void CellClicked(Avatar* cell);
    void DotClicked(DotView* dot);

    Engine::Ref<Engine::SceneObject> _contentParent, _dotsParent;
    Engine::Ref<Engine::Scrollbar> _scrollbar;
    Engine::Ref<Engine::Button> _leftArrow, _rightArrow;
    float _snapSpeed = 10, _scaleSpeed = 10, _scaleCoef = 0.7f;
    float _scrollPosition = 0;
    std::vector<Engine::Ref<Avatar>> _content;
    std::vector<float> _pos;
    std::vector<Engine::Ref<DotView>> _dots;
    float _distance = 0;
    int _selectedIndex = 0;
};

class LoginWindow : public WindowBase {
public:
    static void Describe(Engine::Fields<LoginWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_pages", &LoginWindow::_pages);
        fields("_playerNameInputField", &LoginWindow::_playerNameInputField);
        fields("_playerNameInputNextButton", &LoginWindow::_playerNameInputNextButton);
        fields("_playerAvatarSroller", &LoginWindow::_playerAvatarSroller);
        fields("_sorvaneAvatarSroller", &LoginWindow::_sorvaneAvatarSroller);
        fields("_sorvaneAvatarsContainer", &LoginWindow::_sorvaneAvatarsContainer);
        fields.Inject(&LoginWindow::ConstructLogin);
        fields.Action("OnContinueButtonClick", &LoginWindow::OnContinueButtonClick);
        fields.Action("OnBackButtonClick", &LoginWindow::OnBackButtonClick);
        fields.Action("SavePlayerAvatarAndContinue", &LoginWindow::SavePlayerAvatarAndContinue);
        fields.Action("SaveSorvaneAvatarAndContinue", &LoginWindow::SaveSorvaneAvatarAndContinue);
    }

    void ConstructLogin(IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                        SystemActions& systemActions);

    void OnContinueButtonClick();
    void OnBackButtonClick();
    void SavePlayerAvatarAndContinue();
    void SaveSorvaneAvatarAndContinue();
    void ValidatePlayerNameInput(const std::string& value);

    int CurrentPageIndex() const { return _currentPageIndex; }
    LoginPageView* CurrentPage() const { return _currentPage.Get(); }
    bool Completed() const { return _completed; }

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Cleanup() override;

private:
    void CheckLastPage();
    void Unsubscribe();
    Avatar* FindSorvaneAvatar(const std::string& name) const;

    std::vector<Engine::Ref<Engine::SceneObject>> _pages;
    Engine::Ref<Engine::InputField> _playerNameInputField;
    Engine::Ref<Engine::Button> _playerNameInputNextButton;
    Engine::Ref<SnapScroller> _playerAvatarSroller, _sorvaneAvatarSroller;
    Engine::Ref<Engine::SceneObject> _sorvaneAvatarsContainer;

    std::vector<Engine::Ref<LoginPageView>> _pageViews;
    Engine::Ref<LoginPageView> _currentPage;
    std::vector<Engine::Ref<Avatar>> _sorvaneAvatars;
    int _currentPageIndex = 0;
    bool _completed = false;
    Engine::Ref<Avatar> _playerAvatar, _sorvaneAvatar;

    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    SystemActions* _systemActions = nullptr;
};

} // namespace Quillmoor
