#pragma once
// The random call: somebody phones in the middle of a wave. The card fades in ringing and buzzing, with the
// caller's name, a rocking handset and a slide-to-answer handle that drifts back unless it is pushed to the end.
// It goes away when the player answers or after the record's time-out, and the ringing stops with it, however it
// goes: answered, timed out, or swept away with the level's interface.

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "ui/windows/WindowBase.h"

namespace Engine {
class CanvasGroup;
class Device;
class RectTransform;
class Slider;
class Text;
} // namespace Engine

namespace Quillmoor {

class IStaticDataService;

class RandomCallWindow : public WindowBase {
public:
    static constexpr int MAX_LOCALIZATION_VALUE = 11; // callers 1 to 10
    static constexpr float FADE_DURATION = 0.2f;      // seconds of game time
    static constexpr float HANDLE_SCALE_VALUE = 0.8f;
    static constexpr float HANDLE_PULSE_DURATION = 0.5f;    // seconds each way
    static constexpr float ROTATION_TWEEN_DURATION = 0.35f; // seconds each way
    static constexpr float ROCK_LEFT = -15, ROCK_RIGHT = 5; // degrees about z
    static constexpr float VIBRATE_DELAY = 2.0f;            // seconds of game time between two buzzes

    static void Describe(Engine::Fields<RandomCallWindow>& fields) {
        fields.Base<WindowBase>();
        fields("_slider", &RandomCallWindow::_slider);
        fields("_callNameText", &RandomCallWindow::_callNameText);
        fields("_callImageRect", &RandomCallWindow::_callImageRect);
        fields("_handleRect", &RandomCallWindow::_handleRect);
        fields("_sliderSpeed", &RandomCallWindow::_sliderSpeed);
        fields("_maxSliderValue", &RandomCallWindow::_maxSliderValue);
        fields.Inject(&RandomCallWindow::Inject);
    }

    void Inject(IStaticDataService& staticDataService, IPersistentProgressService& progressService,
                Engine::Device& device);

    /// Fades the card out; when it has gone, the ringing stops and the window is destroyed. Once only.
    void CloseWindow() override;

    bool WindowIsOff() const { return _windowIsOff; }
    float TimeOutDelay() const { return _timeOutDelay; }
    Engine::Slider* AnswerSlider() const;

protected:
    void Initialize() override;
    void Cleanup() override;
    void FixedUpdate() override;

private:
    Engine::Routine Vibrate();
    Engine::Routine TimeOut();
    void RockTo(float degrees);
    void Close();
    void StopRinging();

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Text> _callNameText;
    Engine::Ref<Engine::RectTransform> _callImageRect, _handleRect;
    float _sliderSpeed = 0.6f; // slider units a second
    float _maxSliderValue = 0.9f;
    float _timeOutDelay = 7;

    IStaticDataService* _staticDataService = nullptr;
    IPersistentProgressService* _progressService = nullptr; // its settings are read at each buzz
    Engine::Device* _device = nullptr;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Tween _callImageTween, _handleTween, _fadeTween;
    bool _windowIsOff = false;
    bool _ringing = false; // the call sound was started and not yet stopped
};

} // namespace Quillmoor
