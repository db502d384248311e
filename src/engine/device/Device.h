#pragma once
// What the game asks of the handset or computer it runs on: a vibration, opening a link, whether the internet is
// there, the store's review flow, the display and the system's language and text size, quitting, the frame rate.
// Each backend does what its platform can and answers "unavailable" for the rest; none pretends a success.

#include "engine/core/Coroutine.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Unknown where the platform cannot tell, which is not the same as offline.
enum class Reachability { Unknown, NotReachable, Reachable };

/// How a step of the store's review flow ended.
enum class ReviewError { None, Unavailable, Failed };
std::string_view ReviewErrorName(ReviewError error);

/// What the store hands back for a review flow that may be launched.
struct ReviewInfo {
    uint64_t token = 0;
};
struct ReviewRequest {
    ReviewError error = ReviewError::None;
    ReviewInfo info;
};

struct DisplayMetrics {
    glm::ivec2 pixels{0}; // the whole display
    float xdpi = 0, ydpi = 0;
    int refreshRate = 0; // Hz, 0 when the display does not say
    /// Dots per inch, the mean of both directions.
    float Dpi() const { return (xdpi + ydpi) / 2; }
};

class Device {
public:
    virtual ~Device() = default;

    /// One short vibration. False when there is nothing that can vibrate.
    virtual bool Vibrate() = 0;
    /// Opens a web page or a mail link with the system's handler. False when that cannot be done.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual Reachability InternetReachability() const = 0;

    /// The store's review flow: ask for it, then launch it with what the request answered.
    virtual Task<ReviewRequest> RequestReviewFlow() = 0;
    virtual Task<ReviewError> LaunchReviewFlow(ReviewInfo info) = 0;

    /// The display, or nothing when it cannot be asked.
    virtual std::optional<DisplayMetrics> Metrics() const = 0;
    /// The system's text size setting, 1 when unknown.
    virtual float FontScale() const = 0;
    /// The system's language as a tag ("ru-RU"), empty when unknown.
    virtual std::string SystemLanguage() const = 0;
    virtual bool HasTouchScreen() const = 0;
    /// The game's version, as the build names it.
    virtual std::string Version() const = 0;

    /// Asks the frame loop to end after this frame.
    virtual void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    /// Frames a second that the loop aims at.
    virtual void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }
    /// 0: no waiting for the display; 1: one frame per refresh.
    virtual void SetVSyncCount(int count) { _vsyncCount = count; }
    int VSyncCount() const { return _vsyncCount; }

protected:
    bool _quitRequested = false;
    int _targetFrameRate = 60;
    int _vsyncCount = 1;
};

} // namespace Engine
