#pragma once
// The answers every command gives, and the readings of its numeric arguments, shared by the driver's files.

#include "Driver.h"

#include <cmath>
#include <string>

namespace Playtest {

inline Json Ok() {
    return Json{{"ok", true}};
}
inline Json Fail(const std::string& error) {
    return Json{{"ok", false}, {"error", error}};
}

/// A whole number written exactly, nothing after it.
inline bool ParseInt(const std::string& text, long& out) {
    try {
        size_t used = 0;
        out = std::stol(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

/// A finite, non-negative number of seconds written exactly.
inline bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= 0 && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

} // namespace Playtest
