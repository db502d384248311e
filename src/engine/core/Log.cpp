/*
 * Sends each message down one path: quiet filter, count, print to standard error, then the
 * listener. Counters, expected fragments, quiet flag and listener are shared by the whole program
 * and last until changed, so one test's settings carry over into the next unless cleared.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace Engine {
namespace {
int errors = 0;
int warnings = 0;
bool quiet = false;
std::vector<std::string> expected;
std::function<void(LogLevel, std::string_view)> listener;
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info && quiet)
        return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    bool isExpected = false;
    if (level == LogLevel::Error) {
        // With "missing" expected, the error "file missing" prints as "error: (expected) file
        // missing" and leaves the count alone.
        for (const auto& fragment : expected)
            if (message.find(fragment) != std::string_view::npos)
                isExpected = true;
        if (!isExpected)
            ++errors;
    } else if (level == LogLevel::Warning) {
        ++warnings;
    }
    std::fprintf(stderr, "%s%s%.*s\n", prefix, isExpected ? "(expected) " : "", int(message.size()), message.data());
    if (listener)
        listener(level, message);
}

int Log::ErrorCount() {
    return errors;
}
int Log::WarningCount() {
    return warnings;
}
void Log::ResetCounts() {
    errors = warnings = 0;
}
void Log::ExpectError(std::string fragment) {
    expected.push_back(std::move(fragment));
}
void Log::ClearExpected() {
    expected.clear();
}
void Log::SetQuiet(bool q) {
    quiet = q;
}
void Log::SetListener(std::function<void(LogLevel, std::string_view)> l) {
    listener = std::move(l);
}

} // namespace Engine
