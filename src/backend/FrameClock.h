#pragma once
// Measures the real time between frames and, when a frame rate is set, waits out the rest of a frame that
// finished early. The world cuts long frames itself.

#include <cstdint>

namespace Backend {

class FrameClock {
public:
    FrameClock();
    /// Real seconds since the previous call (or since the clock was made).
    float Tick();
    /// Frames per second to keep to; 0 or less runs as fast as drawing allows.
    void SetTargetFrameRate(int framesPerSecond) { _target = framesPerSecond; }
    int TargetFrameRate() const { return _target; }

private:
    uint64_t _last = 0;
    int _target = 0;
};

} // namespace Backend
