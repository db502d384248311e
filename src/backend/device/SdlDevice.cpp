/*
 * Answers the engine's device queries through SDL on a desktop. Only the game pad keeps an open
 * SDL handle between calls; the display, language and touch queries ask SDL afresh each time. What
 * SDL cannot provide comes back as an empty or negative result.
 */
#include "backend/device/SdlDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace Backend {
namespace {
constexpr Uint32 RumbleMilliseconds = 200;
}

SdlDevice::SdlDevice(std::string version) : _version(std::move(version)) {
    // A failure is only logged. The flag then keeps Pad and the destructor away from a subsystem
    // that never started.
    _controllersReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_controllersReady)
        Engine::Log::Info("no game pads: {}", SDL_GetError());
}

SdlDevice::~SdlDevice() {
    if (_pad)
        SDL_GameControllerClose(_pad);
    if (_controllersReady)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Finds a pad on demand, so one plugged in later is picked up by the next call. A detached pad is
// closed first, then the first controller that opens is kept; a failed open leaves _pad null and
// the loop tries the next.
_SDL_GameController* SdlDevice::Pad() {
    if (!_controllersReady)
        return nullptr;
    if (_pad && !SDL_GameControllerGetAttached(_pad)) {
        SDL_GameControllerClose(_pad);
        _pad = nullptr;
    }
    for (int i = 0; !_pad && i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            _pad = SDL_GameControllerOpen(i);
    return _pad;
}

bool SdlDevice::Vibrate() {
    auto* pad = Pad();
    return pad && SDL_GameControllerRumble(pad, 0xFFFF, 0xFFFF, RumbleMilliseconds) == 0;
}

bool SdlDevice::OpenUrl(std::string_view url) {
    // A string_view need not end in a zero, which the C call requires, hence the copy.
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) == 0)
        return true;
    Engine::Log::Warning("could not open {}: {}", text, SDL_GetError());
    return false;
}

Engine::Task<Engine::ReviewRequest> SdlDevice::RequestReviewFlow() {
    return Engine::Task<Engine::ReviewRequest>::FromResult(Engine::ReviewRequest{Engine::ReviewError::Unavailable, {}});
}

Engine::Task<Engine::ReviewError> SdlDevice::LaunchReviewFlow(Engine::ReviewInfo) {
    return Engine::Task<Engine::ReviewError>::FromResult(Engine::ReviewError::Unavailable);
}

std::optional<Engine::DisplayMetrics> SdlDevice::Metrics() const {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0)
        return std::nullopt;
    Engine::DisplayMetrics metrics;
    metrics.pixels = {mode.w, mode.h};
    metrics.refreshRate = mode.refresh_rate;
    float diagonal = 0, horizontal = 0, vertical = 0;
    // Unknown DPI is no failure: the size and refresh rate are still returned, with the DPI fields
    // left at their defaults.
    if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0) {
        metrics.xdpi = horizontal;
        metrics.ydpi = vertical;
    }
    return metrics;
}

std::string SdlDevice::SystemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string tag;
    // The first locale is the most preferred: "en" with "GB" gives "en-GB", and "en" alone stays
    // "en". The parts are copied into tag before the list is freed; with no locale the tag is
    // empty.
    if (locales && locales[0].language) {
        tag = locales[0].language;
        if (locales[0].country)
            tag += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return tag;
}

bool SdlDevice::HasTouchScreen() const {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            return true; // a track pad is no touch screen
    return false;
}

void SdlDevice::SetVSyncCount(int count) {
    // The base class receives the full count, but the swap interval is only on or off: a count of
    // 2 still sets 1.
    Device::SetVSyncCount(count);
    // Only once the renderer has made its context; until then the renderer applies the count itself.
    if (SDL_GL_GetCurrentContext())
        SDL_GL_SetSwapInterval(count > 0 ? 1 : 0);
}

} // namespace Backend
