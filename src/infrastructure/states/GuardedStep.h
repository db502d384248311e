#pragma once
// One step of entering or leaving a state. A broken step is logged and the caller goes on with the next, so that a
// level is never left half made or half torn down and the next state is always reached.

#include "engine/core/Log.h"

#include <exception>
#include <string_view>

namespace Quillmoor {

template <class F>
void GuardedStep(std::string_view what, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Engine::Log::Error("{} failed: {}", what, e.what());
    }
}

} // namespace Quillmoor
