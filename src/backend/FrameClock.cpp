/*
 * Measures frame times with SDL's performance counter; Tick first waits for the target rate, if
 * one is set, and then returns the seconds since the last call.
 */
#include "backend/FrameClock.h"

#include <SDL2/SDL.h>

namespace Backend {

FrameClock::FrameClock() : _last(SDL_GetPerformanceCounter()) {}

float FrameClock::Tick() {
    const double frequency = double(SDL_GetPerformanceFrequency());
    uint64_t now = SDL_GetPerformanceCounter();
    if (_target > 0) {
        const double want = 1.0 / _target;
        double elapsed = double(now - _last) / frequency;
        if (elapsed < want) {
            // Sleep the bulk, then spin the last millisecond: sleeping is coarse.
            const double sleep = want - elapsed - 0.001;
            // At 60 frames a second with 5 ms used, about 10.7 ms remain to sleep; SDL_Delay gets
            // 10 and the loop below spins out the rest.
            if (sleep > 0)
                SDL_Delay(uint32_t(sleep * 1000));
            while ((elapsed = double(SDL_GetPerformanceCounter() - _last) / frequency) < want) {
            }
            now = SDL_GetPerformanceCounter();
        }
    }
    const float seconds = float(double(now - _last) / frequency);
    _last = now;
    return seconds;
}

} // namespace Backend
