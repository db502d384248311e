/*
 * Names review outcomes and implements the headless device's actions, which refuse every request;
 * vibrations, links and review requests are recorded first.
 */
#include "engine/device/Device.h"

#include "engine/device/HeadlessDevice.h"

namespace Engine {

std::string_view ReviewErrorName(ReviewError error) {
    switch (error) {
    case ReviewError::None:
        return "None";
    case ReviewError::Unavailable:
        return "Unavailable";
    case ReviewError::Failed:
        return "Failed";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn about
    // an unnamed enumerator.
    return "Unknown";
}

bool HeadlessDevice::Vibrate() {
    ++_vibrations;
    return false;
}

bool HeadlessDevice::OpenUrl(std::string_view url) {
    _urls.emplace_back(url);
    return false;
}

Task<ReviewRequest> HeadlessDevice::RequestReviewFlow() {
    ++_reviews;
    return Task<ReviewRequest>::FromResult(ReviewRequest{ReviewError::Unavailable, {}});
}

Task<ReviewError> HeadlessDevice::LaunchReviewFlow(ReviewInfo) {
    return Task<ReviewError>::FromResult(ReviewError::Unavailable);
}

} // namespace Engine
