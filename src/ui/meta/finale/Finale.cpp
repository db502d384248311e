/*
 * Plays the end of the story as a chain of steps joined by events, and asks the player to rate the
 * game. In the dialog, a press on a message box fades it out and then raises an event; the
 * container moves its step index and shows the matching box, and the step after the last line
 * reports that the dialog is done. The finale window answers with a fade to black, swaps panels
 * while the screen is covered, and clears it again, first for the epilogue, then for the credits,
 * then to close. Its fades share one tween, so a new fade replaces the one before. The rate prompt
 * accepts one answer, and its store review runs outside the window so that it can finish after the
 * window closes.
 */
#include "ui/meta/finale/Finale.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/helpers/BuildSettings.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/ICoroutineRunner.h"
#include "infrastructure/services/IGlobalInputService.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISaveLoadService.h"
#include "infrastructure/services/ISoundService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quillmoor {

namespace {

// The lambdas hold the group as a Ref by value, since they run long after this function has
// returned. Callers check that the group is there before they start a fade.
Engine::Tween FadeGroup(Engine::Ref<Engine::CanvasGroup> group, float alpha, float duration) {
    return Engine::Tween::To<float>(
        group, [group] { return group->Alpha(); }, [group](float v) { group->SetAlpha(v); }, alpha, duration);
}

// Turns a failed load into a warning and a null sprite. Callers skip a null, so a missing picture
// leaves the image as it was and does not stop the finale.
std::shared_ptr<Engine::Sprite> SpriteOrNone(const std::string& key) {
    try {
        return Engine::AssetKey<Engine::Sprite>(key).Get();
    } catch (const std::exception& e) {
        Engine::Log::Warning("no picture {}: {}", key, e.what());
        return nullptr;
    }
}

} // namespace

// ---- one line of the dialog ----

void FinalMessageBox::Awake() {
    // The canvas group is optional: without one the box appears at once and a press takes effect
    // without a fade.
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
}

void FinalMessageBox::OnEnable() {
    // The flag pairs adding with removing, so a repeated enable adds no second listener and one
    // press stays one step.
    if (_wired)
        return;
    _wired = true;
    if (auto* button = _nextButton.Get())
        button->OnClick.Add(this, &FinalMessageBox::NextClicked);
    if (auto* button = _backButton.Get())
        button->OnClick.Add(this, &FinalMessageBox::BackClicked);
}

void FinalMessageBox::OnDisable() {
    if (!_wired)
        return;
    _wired = false;
    if (auto* button = _nextButton.Get())
        button->OnClick.Remove(this, &FinalMessageBox::NextClicked);
    if (auto* button = _backButton.Get())
        button->OnClick.Remove(this, &FinalMessageBox::BackClicked);
}

void FinalMessageBox::Enable(const std::string& localizedText) {
    // Made transparent before it is activated, so the box does not flash at its old opacity ahead
    // of the fade-in.
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(0);
    Owner().SetActive(true);
    if (auto* text = _text.Get())
        text->SetText(localizedText);
    // Stops a fade-out that may still be running, which would otherwise work against the fade-in
    // and then raise its step event.
    _messageBoxTweener.Kill();
    if (_canvasGroup)
        _messageBoxTweener = FadeGroup(_canvasGroup, 1, _messageFadeTime);
}

void FinalMessageBox::Disable() {
    // A fade left running would raise its next or back event from a box that is already hidden.
    _messageBoxTweener.Kill();
    Owner().SetActive(false);
}

void FinalMessageBox::EnableArrow() {
    if (auto* button = _backButton.Get())
        button->Owner().SetActive(true);
}

void FinalMessageBox::DisableArrow() {
    if (auto* button = _backButton.Get())
        button->Owner().SetActive(false);
}

void FinalMessageBox::SetAvatar(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto* avatar = _avatar.Get(); avatar && sprite)
        avatar->SetSprite(std::move(sprite));
}

void FinalMessageBox::FadeOutThen(bool next) {
    // A second press while the box fades replaces the first: one step is taken.
    _messageBoxTweener.Kill();
    // The box can be destroyed during the fade, so the completion looks it up again through the
    // Ref and does nothing when it is gone.
    Engine::Ref<FinalMessageBox> self(this);
    auto done = [self, next] {
        if (auto* box = self.Get())
            next ? box->OnNextButtonClicked() : box->OnBackButtonClicked();
    };
    // With nothing to fade, the event is raised straight away, inside the button press itself.
    if (!_canvasGroup) {
        done();
        return;
    }
    _messageBoxTweener = FadeGroup(_canvasGroup, 0, _messageFadeTime).OnComplete(done);
}

// ---- the dialog ----

std::shared_ptr<Engine::Sprite> DialogContainerView::AvatarByName(const std::string& avatarName) const {
    // The chat's record, when set, decides alone; the folder lookup below is not tried after it,
    // even if its picture fails to load.
    if (_chatWindowData)
        return SpriteOrNone(_chatWindowData->GetAvatarByName(avatarName).Key());
    const std::string key = _avatarFolder + "/" + avatarName;
    // The file is checked with its extension but loaded by a key without it: "F2" checks
    // "sprites/avatars/F2.svg" and loads "sprites/avatars/F2" with the default folder. An empty
    // name goes straight to the fallback.
    if (!avatarName.empty() && Engine::Assets::Exists(key + ".svg"))
        return SpriteOrNone(key);
    return SpriteOrNone(_avatarFolder + "/F1");
}

void DialogContainerView::Init(const std::string& playerAvatarName, const std::string& sorvaneAvatarName,
                               LocalizationService& localizationService) {
    // Only the address is kept, so the service must outlive this view; later steps read their text
    // through it.
    _localizationService = &localizationService;
    _playerAvatarName = playerAvatarName;
    _sorvaneAvatarName = sorvaneAvatarName;
    if (auto* box = _messageBoxPlayer.Get())
        box->SetAvatar(AvatarByName(playerAvatarName));
    if (auto* box = _messageBoxSorvane.Get()) {
        box->SetAvatar(AvatarByName(sorvaneAvatarName));
        box->Disable();
    }
    // A repeated Init refreshes the avatars and shows the current step again, but must not add the
    // listeners twice, or one press would move two steps.
    if (!_wired) {
        _wired = true;
        for (auto* box : {_messageBoxPlayer.Get(), _messageBoxSorvane.Get()})
            if (box) {
                box->OnNextButtonClicked.Add(this, &DialogContainerView::Next);
                box->OnBackButtonClicked.Add(this, &DialogContainerView::Back);
            }
    }
    ShowStep();
}

void DialogContainerView::OnDestroy() {
    if (!_wired)
        return;
    for (auto* box : {_messageBoxPlayer.Get(), _messageBoxSorvane.Get()})
        if (box) {
            box->OnNextButtonClicked.Remove(this, &DialogContainerView::Next);
            box->OnBackButtonClicked.Remove(this, &DialogContainerView::Back);
        }
    _wired = false;
}

void DialogContainerView::Next() {
    ++_dialogIndex;
    ShowStep();
}

void DialogContainerView::Back() {
    // The first step has no arrow back; a stray press there stays on it.
    _dialogIndex = std::max(0, _dialogIndex - 1);
    ShowStep();
}

// Brings both boxes in line with _dialogIndex: the player speaks at 0 and 2, the match at 1, and 3
// ends the dialog. Either box may be unset, and the steps still advance through the other.
void DialogContainerView::ShowStep() {
    // The text is looked up only when a case calls for it, so the closing step asks for no line.
    // Keys count from 1: index 0 reads "INTRO+FINAL/FINAL 1" and index 2 reads "INTRO+FINAL/FINAL
    // 3".
    auto text = [this] {
        return _localizationService
                   ? (*_localizationService)(fmt::format("{0}/FINAL {1}", "INTRO+FINAL", _dialogIndex + 1))
                   : std::string();
    };
    FinalMessageBox* player = _messageBoxPlayer.Get();
    FinalMessageBox* sorvane = _messageBoxSorvane.Get();
    switch (_dialogIndex) {
    case 0:
        if (player) {
            player->Enable(text());
            // There is nothing before the first line. This also takes the arrow away again when
            // the player comes back here from step 1.
            player->DisableArrow();
        }
        if (sorvane)
            sorvane->Disable();
        break;
    case 1:
        if (sorvane)
            sorvane->Enable(text());
        if (player) {
            // The arrow is switched on while the player's box is being hidden, ready for when step
            // 2 shows that box again.
            player->EnableArrow();
            player->Disable();
        }
        break;
    case 2:
        if (player)
            player->Enable(text());
        if (sorvane)
            sorvane->Disable();
        break;
    case 3:
        if (player)
            player->Disable();
        if (sorvane)
            sorvane->Disable();
        // Raised after both boxes are hidden, so listeners find the dialog already empty.
        OnDialogDone();
        break;
    default:
        break;
    }
}

// ---- the credits ----

void CreditsContainer::StartCredits() {
    // Stops a scroll in progress, so two routines never move the same rect. The new one starts
    // from wherever the text stands and takes the full duration from there.
    Engine::RoutineRunner::Stop(_creditsTween);
    _creditsTween = StartCoroutine(Scroll());
}

void CreditsContainer::OnDestroy() {
    // The routine reads and writes this component's fields, so it must not be resumed after the
    // component is gone.
    Engine::RoutineRunner::Stop(_creditsTween);
}

// Moves the text by interpolating from its starting y to _creditsEndPosition. From y 0 with the
// default 2400 and 40 seconds, a 0.1 second frame adds 0.0025 to the progress, or 6 units; held
// down, it adds 0.00875, or 21 units. Holding throughout cuts the 40 seconds to about 11.4.
Engine::Routine CreditsContainer::Scroll() {
    Engine::RectTransform* rect = _creditsRect.Get();
    const float startY = rect ? rect->AnchoredPosition().y : 0;
    _progress = 0;
    // Keeps the division below valid when the duration is set to zero or less; the scroll is then
    // over almost at once.
    const float duration = std::max(_creditsDuration, 1e-3f);
    while (_progress < 1) {
        co_await Engine::NextFrame();
        const bool held = Engine::Input::GetMouseButton(Engine::MouseButton::Left);
        // Capped at 1, so a long frame cannot carry the text past its end position.
        _progress = std::min(1.0f, _progress + Engine::Time::DeltaTime() * (held ? HELD_SPEED : 1.0f) / duration);
        // Fetched again after each wait, because the rect may have been destroyed meanwhile.
        // Progress runs on without it, so the end is still reported and the window can close.
        if (auto* credits = _creditsRect.Get()) {
            glm::vec2 position = credits->AnchoredPosition();
            position.y = startY + (_creditsEndPosition - startY) * _progress;
            credits->SetAnchoredPosition(position);
        }
    }
    OnCreditsEnd();
}

// ---- the finale ----

void FinalSceneWindow::ConstructFinale(IPersistentProgressService& progressService, ISaveLoadService& saveLoadService) {
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
}

// Needs the injected progress service for the avatar names; without it both names are empty and
// the avatar lookups use their fallback. The dialog is started only if the localization service is
// there as well.
void FinalSceneWindow::Initialize() {
    WindowBase::Initialize();
    _mainCanvas = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    const PlayerNarrativeProgress* narrative =
        _progressService ? &_progressService->Progress().NarrativeProgress : nullptr;
    const std::string player = narrative ? narrative->PlayerAvatarName() : std::string();
    const std::string sorvane = narrative ? narrative->SorvaneAvatarName() : std::string();
    if (auto* dialog = _dialogContainerView.Get(); dialog && _localizationService)
        dialog->Init(player, sorvane, *_localizationService);
    if (auto* epilogue = _epiloguePanel.Get())
        epilogue->SetActive(false);
    if (auto* portrait = _sorvaneImage.Get())
        if (auto sprite = SpriteOrNone(_spriteAtlas + "/" + (sorvane.empty() ? std::string("F1") : sorvane)))
            portrait->SetSprite(std::move(sprite));
    if (_soundService)
        _soundService->PlayFinalMusic();
    // The screen starts fully black and then clears. With the defaults it waits 1 second and fades
    // for 2, so the scene is fully visible after 3.
    if (auto* fader = _blackFader.Get())
        fader->SetAlpha(1);
    Fade(0, _fadeDelay, nullptr);
    if (auto* button = _epilogueEndButton.Get())
        button->OnClick.Add(this, &FinalSceneWindow::EpilogueEnd);
    if (auto* credits = _creditsContainer.Get()) {
        credits->OnCreditsEnd.Add(this, &FinalSceneWindow::CreditsEnd);
        // Hidden until the epilogue has ended; EpilogueEnd switches it on behind the black.
        credits->Owner().SetActive(false);
    }
}

void FinalSceneWindow::SubscribeUpdates() {
    // The flag is set only when a listener was really added, so Cleanup removes just what was
    // subscribed and a second call adds nothing.
    if (auto* dialog = _dialogContainerView.Get(); dialog && !_subscribed) {
        dialog->OnDialogDone.Add(this, &FinalSceneWindow::DialogDone);
        _subscribed = true;
    }
}

void FinalSceneWindow::Cleanup() {
    // Goes first, so no pending fade can carry the sequence on while the window is being taken
    // down.
    _fadeTween.Kill();
    if (auto* dialog = _dialogContainerView.Get(); dialog && _subscribed)
        dialog->OnDialogDone.Remove(this, &FinalSceneWindow::DialogDone);
    _subscribed = false;
    if (auto* credits = _creditsContainer.Get())
        credits->OnCreditsEnd.Remove(this, &FinalSceneWindow::CreditsEnd);
    if (auto* button = _epilogueEndButton.Get())
        button->OnClick.Remove(this, &FinalSceneWindow::EpilogueEnd);
}

void FinalSceneWindow::Fade(float alpha, float delay, std::function<void()> then) {
    // Stopping the earlier fade also gives up its follow-up step, so only the latest request moves
    // the finale on.
    _fadeTween.Kill();
    // Without a fader the follow-up runs immediately and the delay is ignored, so the sequence
    // still reaches its end, only without the fades.
    if (!_blackFader) {
        if (then)
            then();
        return;
    }
    _fadeTween = FadeGroup(_blackFader, alpha, _fadeTime).SetEase(Engine::Ease::Linear).SetDelay(delay);
    if (then)
        _fadeTween.OnComplete(std::move(then));
}

void FinalSceneWindow::DialogDone() {
    Engine::Ref<FinalSceneWindow> self(this);
    Fade(1, 0, [self] {
        auto* window = self.Get();
        if (!window)
            return;
        // Behind the black the finished dialog gives way to the epilogue.
        if (auto* dialog = window->_dialogContainerView.Get())
            dialog->Owner().SetActive(false);
        if (auto* epilogue = window->_epiloguePanel.Get())
            epilogue->SetActive(true);
        window->Fade(0, 0, nullptr);
        // Progress is saved as the epilogue appears, so the save does not depend on the player
        // staying through the credits.
        if (window->_saveLoadService)
            window->_saveLoadService->SaveMainProgress();
    });
}

void FinalSceneWindow::EpilogueEnd() {
    Engine::Ref<FinalSceneWindow> self(this);
    Fade(1, 0, [self] {
        auto* window = self.Get();
        if (!window)
            return;
        if (auto* epilogue = window->_epiloguePanel.Get())
            epilogue->SetActive(false);
        if (auto* credits = window->_creditsContainer.Get())
            credits->Owner().SetActive(true);
        // The scroll begins only once the black has cleared, so no credits pass unseen during the
        // fade.
        window->Fade(0, 0, [self] {
            if (auto* w = self.Get())
                if (auto* credits = w->_creditsContainer.Get())
                    credits->StartCredits();
        });
    });
}

void FinalSceneWindow::CreditsEnd() {
    Engine::Ref<FinalSceneWindow> self(this);
    Fade(1, 0, [self] {
        auto* window = self.Get();
        if (!window)
            return;
        // The window's own content is made invisible while the black covers it, so the last fade
        // uncovers what lies behind the window and not the finished credits. The window closes
        // after that fade.
        if (auto* main = window->_mainCanvas.Get())
            main->SetAlpha(0);
        window->Fade(0, 0, [self] {
            if (auto* w = self.Get())
                w->CloseWindow();
        });
    });
}

// ---- the rate prompt ----

void RateAppWindow::ConstructRate(IPersistentProgressService& progressService, ISaveLoadService& saveLoadService,
                                  Engine::Device& device, ICoroutineRunner& coroutineRunner) {
    // ReviewFlow receives the progress, save and device pointers and may still use them after this
    // window has closed, so these objects must outlive the window.
    _progressService = &progressService;
    _saveLoadService = &saveLoadService;
    _device = &device;
    _coroutineRunner = &coroutineRunner;
}

void RateAppWindow::SubscribeUpdates() {
    if (!_subscribed) {
        _subscribed = true;
        if (auto* button = CloseButton.Get())
            button->OnClick.Add(this, &RateAppWindow::DeclineClicked);
        if (auto* button = _rateButton.Get())
            button->OnClick.Add(this, &RateAppWindow::RateClicked);
        if (auto* button = _sendFeedbackButton.Get())
            button->OnClick.Add(this, &RateAppWindow::FeedbackClicked);
    }
    // Without an address to write to, there is nothing to send.
    if (auto* button = _sendFeedbackButton.Get())
        button->Owner().SetActive(!_feedbackAddress.empty());
    // The action is kept by the input service, so it holds a Ref and checks that the window still
    // exists. Once an answer is given it does nothing, as that answer already closes the window.
    Engine::Ref<RateAppWindow> self(this);
    // The back key closes the prompt and leaves the status as it was; the prompt comes again.
    if (_globalInputService)
        _globalInputService->AddActionToStack(
            [self] {
                if (auto* window = self.Get(); window && !window->_answered)
                    window->CloseWindow();
            },
            Owner());
}

void RateAppWindow::Cleanup() {
    if (!_subscribed)
        return;
    _subscribed = false;
    if (auto* button = CloseButton.Get())
        button->OnClick.Remove(this, &RateAppWindow::DeclineClicked);
    if (auto* button = _rateButton.Get())
        button->OnClick.Remove(this, &RateAppWindow::RateClicked);
    if (auto* button = _sendFeedbackButton.Get())
        button->OnClick.Remove(this, &RateAppWindow::FeedbackClicked);
}

// Writes the answer into the progress first, then saves it. Both services are used unchecked, so
// ConstructRate must have run.
void RateAppWindow::SetStatus(int status) {
    _progressService->Progress().NarrativeProgress.SetRateAppShown(status);
    _saveLoadService->SaveMainProgress();
}

void RateAppWindow::DeclineClicked() {
    // The base's own wiring closes the window on this press.
    if (_answered)
        return;
    // The first answer counts. A close press that follows Rate or feedback returns above and so
    // cannot overwrite the outcome with STATUS_DECLINED.
    _answered = true;
    SetStatus(STATUS_DECLINED);
}

void RateAppWindow::RateClicked() {
    if (_answered)
        return;
    _answered = true;
    // Started on the runner and not on this window, which closes on the next statement while the
    // store may still be answering. No status is written here; that is left to the flow's result.
    if (_coroutineRunner && _device)
        _coroutineRunner->StartCoroutine(ReviewFlow(_device, _progressService, _saveLoadService));
    CloseWindow();
}

void RateAppWindow::FeedbackClicked() {
    if (_answered || _feedbackAddress.empty())
        return;
    _answered = true;
    if (_device)
        _device->OpenUrl("mailto:" + _feedbackAddress);
    // Choosing to write to the developers is stored with the same value as a completed review.
    SetStatus(STATUS_RATED);
    CloseWindow();
}

// Static, and working only on the pointers passed in, because the window may be gone whenever a
// wait ends. Every outcome except a successful launch leaves the saved status untouched.
Engine::Routine RateAppWindow::ReviewFlow(Engine::Device* device, IPersistentProgressService* progressService,
                                          ISaveLoadService* saveLoadService) {
    Engine::ReviewRequest request = co_await device->RequestReviewFlow();
    if (request.error == Engine::ReviewError::Unavailable) {
        // A device without a store: nothing went wrong, and the player may still be asked again.
        Engine::Log::Info("no store review on this device");
        co_return;
    }
    // Comes after the Unavailable check, so a device without a store is logged as information and
    // only real failures as errors.
    if (request.error != Engine::ReviewError::None) {
        Engine::Log::Error("the store's review could not be asked for: {}", Engine::ReviewErrorName(request.error));
        co_return;
    }
    Engine::ReviewInfo info = request.info;
    Engine::ReviewError launched = co_await device->LaunchReviewFlow(info);
    info = {};
    // The one path that records a rating: both the request and the launch came back with None.
    if (launched == Engine::ReviewError::None) {
        progressService->Progress().NarrativeProgress.SetRateAppShown(STATUS_RATED);
        saveLoadService->SaveMainProgress();
    } else if (launched == Engine::ReviewError::Unavailable) {
        Engine::Log::Info("no store review on this device");
    } else {
        Engine::Log::Error("the store's review could not be shown: {}", Engine::ReviewErrorName(launched));
    }
}

} // namespace Quillmoor
