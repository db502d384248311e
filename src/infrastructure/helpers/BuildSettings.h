#pragma once
// Addresses that belong to a release, not to the game's rules: the store page that "rate the game" opens and the
// address that feedback goes to. They are set when the game is built (QUILLMOOR_STORE_PAGE and
// QUILLMOOR_FEEDBACK_ADDRESS); while one is empty, the button that would open it is hidden.

#include <string_view>

namespace Quillmoor::BuildSettings {

#ifndef QUILLMOOR_STORE_PAGE
#define QUILLMOOR_STORE_PAGE ""
#endif
#ifndef QUILLMOOR_FEEDBACK_ADDRESS
#define QUILLMOOR_FEEDBACK_ADDRESS ""
#endif

constexpr std::string_view StorePage() {
    return QUILLMOOR_STORE_PAGE;
}
constexpr std::string_view FeedbackAddress() {
    return QUILLMOOR_FEEDBACK_ADDRESS;
}

} // namespace Quillmoor::BuildSettings
