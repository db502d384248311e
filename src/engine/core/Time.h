#pragma once
// The game's clocks. Game time is scaled (0 while paused, 2 at double speed); real time is not.
// The frame loop sets these; everything else only reads them.

#include <cstdint>

namespace Engine {

class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f; // seconds of game time per physics step
    static constexpr float MaxFrameTime = 0.1f;    // a longer frame is cut to this

    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double GameTime() { return _time; }
    static double RealTime() { return _realTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static uint64_t FrameCount() { return _frame; }
    static bool InFixedStep() { return _inFixedStep; }

    /// Called by the frame loop only.
    static void BeginFrame(float realSeconds);
    static void SetFixed(bool inFixed) { _inFixedStep = inFixed; }
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _time = 0;
    static inline double _realTime = 0;
    static inline float _timeScale = 1;
    static inline uint64_t _frame = 0;
    static inline bool _inFixedStep = false;
};

} // namespace Engine
