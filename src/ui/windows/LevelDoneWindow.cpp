/*
 * Runs the end of a level. The base hides the window, reads the collected dopamine, fades the
 * canvas group in and lets the end of that fade start the counter. The passed window gets its
 * stars and reward from a separate Init call and pays the reward when the read button is tapped.
 * The lost window starts its own counter beside the fade and listens to the escape key. Both leave
 * through Restart or LoadLevelSelectMenu, which resume the game before handing over to
 * SystemActions.
 */
#include "ui/windows/LevelDoneWindow.h"

#include "engine/core/Log.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/INotificationWindow.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"
#include "infrastructure/services/IUIFactory.h"
#include "ui/level/LevelLinks.h"
#include "world/SystemActions.h"

#include <fmt/format.h>

#include <cmath>

#include "world/Stats.h"

namespace Quillmoor {

// ---- both windows ----

void LevelDoneWindow::ConstructDone(SystemActions& systemActions, IPersistentProgressService& progressService,
                                    IWindowService& windowService, ISaveLoadService& saveLoadService,
                                    IStaticDataService& staticDataService) {
    _systemActions = &systemActions;
    _progressService = &progressService;
    _windowService = &windowService;
    _saveLoadService = &saveLoadService;
    _staticDataService = &staticDataService;
}

// ShowDopamine uses _localizationService without a check of its own, so Initialize asks here
// before it shows an amount or starts the fade that leads to the counter.
bool LevelDoneWindow::Served() const {
    return _systemActions && _progressService && _localizationService;
}

void LevelDoneWindow::Initialize() {
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(0);
    if (auto* button = _continueButton.Get())
        button->OnClick.Add(this, &LevelDoneWindow::ContinueClicked);
    if (auto* button = _restartButton.Get())
        button->OnClick.Add(this, &LevelDoneWindow::RestartClicked);
    // Read once, so later changes to the statistics don't move the amount being counted to; a
    // fraction is cut off.
    _earnedDopamine = int(Stats::DopaminePoints());
    if (!Served())
        return;
    ShowDopamine(0);
    if (Engine::SceneObject* panel = Owner().Find("Panel")) {
        // The panel lands with a little bounce as the window fades in.
        panel->GetTransform().SetLocalScale(glm::vec3(0.85f));
        Engine::Tween::Scale(Engine::Ref<Engine::SceneObject>(panel), 1.0f, 0.35f)
            .SetEase(Engine::Ease::OutBack)
            .SetRealTime();
    }
    // The tween's callbacks may outlast the window, so they hold references they can check instead
    // of a bare this.
    Engine::Ref<LevelDoneWindow> self(this);
    Engine::Ref<Engine::CanvasGroup> group = _canvasGroup;
    _fadeTween = Engine::Tween::To<float>(
                     group, [group] { return group ? group->Alpha() : 1.0f; },
                     [group](float alpha) {
                         if (auto* g = group.Get())
                             g->SetAlpha(alpha);
                     },
                     1.0f, FADE_DURATION)
                     .SetRealTime()
                     .OnComplete([self] {
                         if (auto* window = self.Get())
                             window->StartDopamineRoutine(window->_earnedDopamine, nullptr);
                     });
}

void LevelDoneWindow::Cleanup() {
    if (auto* button = _continueButton.Get())
        button->OnClick.Remove(this, &LevelDoneWindow::ContinueClicked);
    if (auto* button = _restartButton.Get())
        button->OnClick.Remove(this, &LevelDoneWindow::RestartClicked);
    _fadeTween.Kill();
}

void LevelDoneWindow::Restart() {
    _systemActions->ResumeGame();
    _systemActions->Restart();
}

void LevelDoneWindow::LoadLevelSelectMenu() {
    _systemActions->ResumeGame();
    _systemActions->LoadLevelSelectMenu();
}

void LevelDoneWindow::ShowDopamine(int amount) {
    if (auto* text = _dopamineEarnedText.Get())
        text->SetText((*_localizationService)("LEVEL/COLLECTED", "dopamineAmount", std::to_string(amount)));
}

void LevelDoneWindow::StartDopamineRoutine(int endValue, std::function<void()> onComplete) {
    // Only one count may write to the text, so a new call stops the running one and begins again
    // from zero.
    Engine::RoutineRunner::Stop(_dopamineRisingRoutine);
    _dopamineRisingRoutine = StartCoroutine(DopamineRising(endValue, std::move(onComplete)));
}

Engine::Routine LevelDoneWindow::DopamineRising(int endValue, std::function<void()> onComplete) {
    float running = 0;
    while (running < float(endValue)) {
        ShowDopamine(int(std::lround(running)));
        running += Engine::Time::UnscaledDeltaTime() * float(endValue) * INCREASE_DOPAMINE_RATIO;
        co_await Engine::NextFrame();
    }
    // The count lands on the amount itself, whatever the last step's rounding.
    ShowDopamine(endValue);
    co_await Engine::RealSeconds(ROUTINE_END_DELAY);
    if (onComplete)
        onComplete();
}

// ---- passed ----

void LevelPassedWindow::Init(int starsAmount, bool levelCompletedFirstTime) {
    _stars.clear();
    if (auto* parent = _starsParent.Get())
        for (auto* image : parent->GetComponentsInChildren<Engine::Image>(true))
            if (&image->Owner() != parent)
                _stars.emplace_back(image);
    if (auto* button = _readMessageButton.Get())
        _readMessageText = Engine::Ref<Engine::Text>(button->Owner().GetComponentInChildren<Engine::Text>(true));
    if (!_stars.empty() && _stars.front())
        _starColor = _stars.front()->Color();

    if (auto* button = _readMessageButton.Get()) {
        // The flag keeps a repeated Init from adding the handler twice, which would pay the reward
        // twice for one tap.
        if (!_readSubscribed) {
            _readSubscribed = true;
            button->OnClick.Add(this, &LevelPassedWindow::ReadClicked);
        }
        button->Owner().SetActive(levelCompletedFirstTime);
    }
    if (auto* marker = _newMessageText.Get())
        marker->SetActive(levelCompletedFirstTime);

    // Read before the label is built, since the label names the amount, and kept so that
    // GiveExtraDopamine pays the same number.
    _dopamineReward = _staticDataService ? _staticDataService->GetDopamineReward(WindowID::LevelPassed) : 0;
    if (auto* text = _readMessageText.Get(); text && _localizationService)
        text->SetText((*_localizationService)("LEVEL/READ") +
                      fmt::format("<color=#FC68B2> <size=120%>+{0} <sprite index=0, color=#FC68B2>", _dopamineReward));

    // A starsAmount above the number of star images is cut to that number, and stars not won keep
    // the look they already have.
    for (int i = 0; i < starsAmount && size_t(i) < _stars.size(); ++i)
        if (auto* star = _stars[size_t(i)].Get()) {
            star->SetSprite(_fullStarImage);
            star->SetColor(_starColor);
            // Won stars pop in one after another.
            star->Owner().GetTransform().SetLocalScale(glm::vec3(0));
            // The first three delays are 0.35, 0.53 and 0.71 seconds, so each star starts while
            // the 0.3-second pop of the one before it is still running.
            Engine::Tween::Scale(Engine::Ref<Engine::SceneObject>(star->Owner()), 1.0f, 0.3f)
                .SetDelay(0.35f + 0.18f * float(i))
                .SetEase(Engine::Ease::OutBack)
                .SetRealTime();
        }
}

// The chat is started without being waited for, so the payment and the save happen whether or not
// it opens. Hiding the button keeps the reward to one tap, as the method itself pays on each call.
void LevelPassedWindow::GiveExtraDopamine() {
    if (_soundService)
        _soundService->PlayExtraMoneySound();
    if (auto* marker = _newMessageText.Get())
        marker->SetActive(false);
    if (_uiFactory)
        OpenChat().Forget();
    if (auto* button = _readMessageButton.Get())
        button->Owner().SetActive(false);
    _progressService->Progress().Currency.IncreaseDopamine(_dopamineReward);
    _saveLoadService->SaveMainProgress();
}

Engine::Task<void> LevelPassedWindow::OpenChat() {
    // The chat opens over this window with the new message already in it. Without a chat in the configuration the
    // reward is still paid and the player is told nothing more.
    try {
        // After this await the code works with the returned chat alone and touches nothing of this
        // window, which may have closed in the meantime.
        Engine::Ref<WindowBase> chat = co_await _uiFactory->OpenAndReturnMetaWindow(WindowID::Chat);
        if (auto* window = dynamic_cast<INotificationWindow*>(chat.Get()))
            window->InitWindow();
    } catch (const std::exception& e) {
        Engine::Log::Warning("the chat could not be opened: {}", e.what());
    }
}

void LevelPassedWindow::Cleanup() {
    LevelDoneWindow::Cleanup();
    if (auto* button = _readMessageButton.Get(); button && _readSubscribed)
        button->OnClick.Remove(this, &LevelPassedWindow::ReadClicked);
    _readSubscribed = false;
}

// ---- lost ----

void LevelLostWindow::Initialize() {
    LevelDoneWindow::Initialize();
    // The number is drawn at random for show and has no link to how the level went.
    _messagesTarget = Engine::Random::Cosmetic().Range(MESSAGES_MIN, MESSAGES_MAX);
    if (Served())
        StartCoroutine(MessagesRising(_messagesTarget));
}

// At 250 a second a target of 400 takes about 1.6 seconds. The body runs before the test, so at
// least one number is shown, and the last is the first step at or past the target: with frames of
// 0.02 seconds, 299 ends on 300.
Engine::Routine LevelLostWindow::MessagesRising(int target) {
    float running = 0;
    do {
        running += Engine::Time::UnscaledDeltaTime() * INCREASE_MESSAGES_RATIO;
        if (auto* text = _newMessagesText.Get())
            text->SetText(
                (*_localizationService)("LEVEL/DEFEAT MESSAGES", "randomValue", std::to_string(std::lround(running))));
        co_await Engine::NextFrame();
    } while (running < float(target));
}

void LevelLostWindow::SubscribeUpdates() {
    if (!_globalInputService || _escapeSubscribed)
        return;
    _escapeSubscribed = true;
    _globalInputService->OnEscapeButtonPressed.Add(this, &LevelLostWindow::EscapePressed);
}

// Reached from Restart, LoadLevelSelectMenu and Cleanup, so a second call has to do nothing. A set
// flag also means _globalInputService is there, because SubscribeUpdates sets it only then.
void LevelLostWindow::Unsubscribe() {
    if (!_escapeSubscribed)
        return;
    _escapeSubscribed = false;
    _globalInputService->OnEscapeButtonPressed.Remove(this, &LevelLostWindow::EscapePressed);
}

void LevelLostWindow::Restart() {
    LevelDoneWindow::Restart();
    Unsubscribe();
}

void LevelLostWindow::LoadLevelSelectMenu() {
    LevelDoneWindow::LoadLevelSelectMenu();
    Unsubscribe();
}

void LevelLostWindow::Cleanup() {
    LevelDoneWindow::Cleanup();
    Unsubscribe();
}

} // namespace Quillmoor
