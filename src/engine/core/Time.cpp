/*
 * Advances the game and real clocks once per frame from a clamped frame length.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(float realSeconds) {
    if (realSeconds < 0)
        realSeconds = 0;
    // A 0.5 s frame at scale 2 counts as 0.1 s real and 0.2 s game time.
    if (realSeconds > MaxFrameTime)
        realSeconds = MaxFrameTime;
    _unscaledDeltaTime = realSeconds;
    _deltaTime = realSeconds * _timeScale;
    _realTime += realSeconds;
    _time += _deltaTime;
    ++_frame;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = 0;
    _time = _realTime = 0;
    _timeScale = 1;
    _frame = 0;
    _inFixedStep = false;
}

} // namespace Engine
