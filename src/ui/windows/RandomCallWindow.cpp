/*
 * Plays an incoming call as a card. Initialize starts the fade-in, the sound, two looping motions
 * and two coroutines, while FixedUpdate watches the slider. An answer and the time-out meet in
 * CloseWindow, which raises _windowIsOff and fades the card out; Close then stops the sound and
 * the tweens and hands over to the base class. Cleanup does the same stopping for a window that is
 * removed without taking that path.
 */
#include "ui/windows/RandomCallWindow.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "infrastructure/data/MetaStaticData.h"
#include "infrastructure/localization/LocalizationService.h"
#include "infrastructure/progress/PlayerProgress.h"
#include "infrastructure/services/IPersistentProgressService.h"
#include "infrastructure/services/ISoundService.h"
#include "infrastructure/services/IStaticDataService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quillmoor {

void RandomCallWindow::Inject(IStaticDataService& staticDataService, IPersistentProgressService& progressService,
                              Engine::Device& device) {
    _staticDataService = &staticDataService;
    _progressService = &progressService;
    _device = &device;
}

Engine::Slider* RandomCallWindow::AnswerSlider() const {
    return _slider.Get();
}

void RandomCallWindow::Initialize() {
    _canvasGroup = Engine::Ref<Engine::CanvasGroup>(Owner().GetComponent<Engine::CanvasGroup>());
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        Engine::Ref<Engine::CanvasGroup> target = _canvasGroup;
        // The callbacks hold a Ref to the group and check it at each use, and without a group the
        // getter answers with the end value, 1.
        _fadeTween = Engine::Tween::To<float>(
            target, [target] { return target ? target->Alpha() : 1.0f; },
            [target](float alpha) {
                if (auto* g = target.Get())
                    g->SetAlpha(alpha);
            },
            1.0f, FADE_DURATION);
    }

    // Has to come before TimeOut is started below, which reads the delay as it begins to wait.
    // With no service or no matching record the default of 7 stays.
    if (_staticDataService)
        if (auto record = std::dynamic_pointer_cast<RandomCallStaticData>(
                _staticDataService->GetRandomEventData(RandomEventType::RandomCall)))
            _timeOutDelay = record->TimeOutDelay();

    if (_soundService) {
        _soundService->PlayCallSound();
        _ringing = true;
    }

    // Who calls is only for the eyes: it draws from the looks' generator and changes no outcome.
    const int caller = Engine::Random::Cosmetic().Range(1, MAX_LOCALIZATION_VALUE);
    if (auto* name = _callNameText.Get(); name && _localizationService)
        name->SetText((*_localizationService)(fmt::format("{0}/RANDOM CALL {1}", LocalizationConst::LEVEL, caller)));

    RockTo(ROCK_LEFT);
    if (auto* handle = _handleRect.Get())
        _handleTween = Engine::Tween::Scale(Engine::Ref<Engine::SceneObject>(handle->Owner()), HANDLE_SCALE_VALUE,
                                            HANDLE_PULSE_DURATION)
                           .SetEase(Engine::Ease::Linear)
                           .SetLoops(-1, Engine::LoopType::Yoyo);

    StartCoroutine(Vibrate());
    StartCoroutine(TimeOut());
}

// Each swing starts the next from its completion callback: -15 leads to 5, and 5 back to -15. The
// exact float comparison works because the callers pass just these two constants. Killing
// _callImageTween is what ends the chain.
void RandomCallWindow::RockTo(float degrees) {
    auto* icon = _callImageRect.Get();
    if (!icon)
        return;
    // Left, right, left again, for as long as the phone rings.
    Engine::Ref<RandomCallWindow> self(this);
    _callImageTween = Engine::Tween::LocalRotate(Engine::Ref<Engine::SceneObject>(icon->Owner()),
                                                 glm::vec3(0, 0, degrees), ROTATION_TWEEN_DURATION)
                          .SetEase(Engine::Ease::Linear)
                          .OnComplete([self, degrees] {
                              if (auto* window = self.Get())
                                  window->RockTo(degrees == ROCK_LEFT ? ROCK_RIGHT : ROCK_LEFT);
                          });
}

Engine::Routine RandomCallWindow::Vibrate() {
    while (!_windowIsOff) {
        if (_device && _progressService && _progressService->Progress().PlayerSettings.vibro)
            _device->Vibrate();
        // The flag is looked at again after the wait, so the loop may outlast the start of the
        // fade-out by up to two seconds, but it does not buzz again.
        co_await Engine::Seconds(VIBRATE_DELAY);
    }
}

Engine::Routine RandomCallWindow::TimeOut() {
    co_await Engine::Seconds(_timeOutDelay);
    // The player may have answered during the wait.
    if (!_windowIsOff)
        CloseWindow();
}

void RandomCallWindow::FixedUpdate() {
    auto* slider = _slider.Get();
    if (_windowIsOff || !slider)
        return;
    // The handle slides back toward the start unless the player keeps it up.
    if (slider->Value() > 0)
        slider->SetValue(std::max(0.0f, slider->Value() - Engine::Time::FixedDeltaTime * _sliderSpeed));
    // The test comes after the drift, so the handle must be pushed a little past the limit. With
    // the defaults and a step of 0.02 s the drift is 0.012: a handle at 0.905 falls to 0.893 and
    // does not count, one at 0.92 falls to 0.908 and answers.
    if (slider->Value() >= _maxSliderValue)
        CloseWindow();
}

void RandomCallWindow::CloseWindow() {
    if (_windowIsOff)
        return;
    // Set before the fade, so that a time-out or a slider step during it cannot start a second
    // one.
    _windowIsOff = true;
    // A fade-in still running would pull the same alpha the other way.
    _fadeTween.Kill();
    auto* group = _canvasGroup.Get();
    // Nothing can be faded without a group, so the window goes at once.
    if (!group) {
        Close();
        return;
    }
    Engine::Ref<Engine::CanvasGroup> target = _canvasGroup;
    Engine::Ref<RandomCallWindow> self(this);
    _fadeTween = Engine::Tween::To<float>(
                     target, [target] { return target ? target->Alpha() : 0.0f; },
                     [target](float alpha) {
                         if (auto* g = target.Get())
                             g->SetAlpha(alpha);
                     },
                     0.0f, FADE_DURATION)
                     .OnComplete([self] {
                         if (auto* window = self.Get())
                             window->Close();
                     });
}

void RandomCallWindow::Close() {
    StopRinging();
    _callImageTween.Kill();
    _handleTween.Kill();
    _fadeTween.Kill();
    // The base version is named explicitly: the override above would return immediately, since
    // _windowIsOff is already set.
    WindowBase::CloseWindow();
}

// May be called repeatedly, as Close and Cleanup both do: _ringing lets the stop reach the sound
// service once for each start.
void RandomCallWindow::StopRinging() {
    if (!_ringing || !_soundService)
        return;
    _ringing = false;
    _soundService->StopCallSound();
}

void RandomCallWindow::Cleanup() {
    // Swept away with the interface (a boss arrives, the level ends or is left): the ringing stops all the same.
    StopRinging();
    _callImageTween.Kill();
    _handleTween.Kill();
    _fadeTween.Kill();
}

} // namespace Quillmoor
