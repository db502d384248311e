#pragma once
// How the story ends, and the question that follows a few wins. The finale plays on the map after the last level
// is won: three lines between the player and their match, an epilogue and the credits, joined by fades through
// black, and then it leaves the map as it was. The rate prompt asks for a review in the store, offers to write to
// the developers, or takes a "not now", and keeps the answer in the saved rate status.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "infrastructure/helpers/BuildSettings.h"
#include "ui/windows/WindowBase.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Device;
class Image;
class RectTransform;
class SceneObject;
class Text;
struct Sprite;
} // namespace Engine

namespace Quillmoor {

class ButtonActionSender;
class ChatWindowData;
class ICoroutineRunner;
class IPersistentProgressService;
class ISaveLoadService;
class IStaticDataService;
class LocalizationService;

/// One line of the final dialog: an avatar, the words and the arrows that move the dialog on or back.
class FinalMessageBox : public Engine::Component {
public:
    static void Describe(Engine::Fields<FinalMessageBox>& fields) {
        fields("_avatar", &FinalMessageBox::_avatar);
        fields("_text", &FinalMessageBox::_text);
        fields("_nextButton", &FinalMessageBox::_nextButton);
        fields("_backButton", &FinalMessageBox::_backButton);
        fields("_messageFadeTime", &FinalMessageBox::_messageFadeTime);
    }

    /// Shows the box with the text, fading it in.
    void Enable(const std::string& localizedText);
    /// Hides it at once.
    void Disable();
    void EnableArrow();
    void DisableArrow();
    void SetAvatar(std::shared_ptr<Engine::Sprite> sprite);

    Engine::Event<> OnNextButtonClicked;
    Engine::Event<> OnBackButtonClicked;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _messageBoxTweener.Kill(); }

private:
    void FadeOutThen(bool next);
    void NextClicked() { FadeOutThen(true); }
    void BackClicked() { FadeOutThen(false); }

    Engine::Ref<Engine::Image> _avatar;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Button> _nextButton, _backButton;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _messageFadeTime = 0.5f; // seconds
    Engine::Tween _messageBoxTweener;
    bool _wired = false;
};

/// The three steps of the final dialog; the fourth step ends it.
class DialogContainerView : public Engine::Component {
public:
    static void Describe(Engine::Fields<DialogContainerView>& fields) {
        fields("_messageBoxSorvane", &DialogContainerView::_messageBoxSorvane);
        fields("_messageBoxPlayer", &DialogContainerView::_messageBoxPlayer);
        fields("_chatWindowData", &DialogContainerView::_chatWindowData);
        fields("_avatarFolder", &DialogContainerView::_avatarFolder);
    }

    void Init(const std::string& playerAvatarName, const std::string& sorvaneAvatarName,
              LocalizationService& localizationService);
    int DialogIndex() const { return _dialogIndex; }
    /// The avatar picture of that name: from the chat's record when there is one, else from the avatar folder;
    /// an unknown name gives the first avatar.
    std::shared_ptr<Engine::Sprite> AvatarByName(const std::string& avatarName) const;

    Engine::Event<> OnDialogDone;

protected:
    void OnDestroy() override;

private:
    void Next();
    void Back();
    void ShowStep();

    Engine::Ref<FinalMessageBox> _messageBoxSorvane, _messageBoxPlayer;
    std::shared_ptr<ChatWindowData> _chatWindowData;
    std::string _avatarFolder = "sprites/avatars";
    LocalizationService* _localizationService = nullptr;
    std::string _playerAvatarName, _sorvaneAvatarName;
    int _dialogIndex = 0;
    bool _wired = false;
};

/// The credits, scrolled up once; faster while the player holds a finger or the mouse button down.
class CreditsContainer : public Engine::Component {
public:
    static constexpr float HELD_SPEED = 3.5f;

    static void Describe(Engine::Fields<CreditsContainer>& fields) {
        fields("_creditsRect", &CreditsContainer::_creditsRect);
        fields("_creditsDuration", &CreditsContainer::_creditsDuration);
        fields("_creditsEndPosition", &CreditsContainer::_creditsEndPosition);
    }

    void StartCredits();
    /// 0 at the start of the scroll, 1 at its end.
    float Progress() const { return _progress; }

    Engine::Event<> OnCreditsEnd;

protected:
    void OnDestroy() override;

private:
    Engine::Routine Scroll();

    Engine::Ref<Engine::RectTransform> _creditsRect;
    float _creditsDuration = 40;      // seconds of game time at normal speed
    float _creditsEndPosition = 2400; // anchored y at the end
    Engine::RoutineRunner::Id _creditsTween = 0;
    float _progress = 0;
};

class FinalSceneWindow : public WindowBase {
public:
    static void Describe(Engine::Fields<FinalSceneWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_dialogContainerView", &FinalSceneWindow::_dialogContainerView);
        fields("_creditsContainer", &FinalSceneWindow::_creditsContainer);
        fields("_spriteAtlas", &FinalSceneWindow::_spriteAtlas);
        fields("_sorvaneImage", &FinalSceneWindow::_sorvaneImage);
        fields("_blackFader", &FinalSceneWindow::_blackFader);
        fields("_epiloguePanel", &FinalSceneWindow::_epiloguePanel);
        fields("_epilogueEndButton", &FinalSceneWindow::_epilogueEndButton);
        fields("_buttonAction", &FinalSceneWindow::_buttonAction);
        fields("_fadeTime", &FinalSceneWindow::_fadeTime);
        fields("_fadeDelay", &FinalSceneWindow::_fadeDelay);
        fields.Inject(&FinalSceneWindow::ConstructFinale);
    }

    void ConstructFinale(IPersistentProgressService& progressService, ISaveLoadService& saveLoadService);

protected:
    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    void DialogDone();
    void EpilogueEnd();
    void CreditsEnd();
    /// Fades the black fader to alpha, then calls then (when set). A fade still running is stopped.
    void Fade(float alpha, float delay, std::function<void()> then);

    Engine::Ref<DialogContainerView> _dialogContainerView;
    Engine::Ref<CreditsContainer> _creditsContainer;
    std::string _spriteAtlas = "sprites/avatars"; // the portraits, by avatar name
    Engine::Ref<Engine::Image> _sorvaneImage;
    Engine::Ref<Engine::CanvasGroup> _blackFader;
    Engine::Ref<Engine::SceneObject> _epiloguePanel;
    Engine::Ref<Engine::Button> _epilogueEndButton;
    Engine::Ref<ButtonActionSender> _buttonAction;
    float _fadeTime = 2;  // seconds
    float _fadeDelay = 1; // seconds before the first fade-in
    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    Engine::Tween _fadeTween;
    Engine::Ref<Engine::CanvasGroup> _mainCanvas;
    bool _subscribed = false;
};

class RateAppWindow : public FadingWindow {
public:
    // The saved answer to the prompt.
    static constexpr int STATUS_NOT_ASKED = 0, STATUS_DECLINED = 1, STATUS_RATED = 2;

    static void Describe(Engine::Fields<RateAppWindow>& fields) {
        fields.Base<FadingWindow>();
        fields("_rateButton", &RateAppWindow::_rateButton);
        fields("_sendFeedbackButton", &RateAppWindow::_sendFeedbackButton);
        fields.Inject(&RateAppWindow::ConstructRate);
    }

    void ConstructRate(IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                       Engine::Device& device, ICoroutineRunner& coroutineRunner);

    /// The store's review flow. It runs on a service, so that the prompt may close while it waits; only a
    /// review that the store reports as done marks the game as rated.
    /// Where feedback goes: the build's address unless another is given. Empty hides the feedback button.
    void SetFeedbackAddress(std::string address) { _feedbackAddress = std::move(address); }

    static Engine::Routine ReviewFlow(Engine::Device* device, IPersistentProgressService* progressService,
                                      ISaveLoadService* saveLoadService);

protected:
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    void DeclineClicked();
    void RateClicked();
    void FeedbackClicked();
    void SetStatus(int status);

    Engine::Ref<Engine::Button> _rateButton, _sendFeedbackButton;
    IPersistentProgressService* _progressService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    Engine::Device* _device = nullptr;
    ICoroutineRunner* _coroutineRunner = nullptr;
    std::string _feedbackAddress{BuildSettings::FeedbackAddress()};
    bool _subscribed = false;
    bool _answered = false;
};

} // namespace Quillmoor
