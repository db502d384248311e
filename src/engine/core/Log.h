#pragma once
// The game's log. Everything goes to standard error; errors and warnings are counted, because the
// playtest driver and the tests treat any unexpected error as a failure.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();

    /// Messages containing this text are still printed but not counted as errors (tests that provoke an error).
    static void ExpectError(std::string fragment);
    static void ClearExpected();

    static void SetQuiet(bool quiet); // info lines are dropped (benchmarks)
    /// Extra listener, for tests that check what was logged.
    static void SetListener(std::function<void(LogLevel, std::string_view)> listener);
};

} // namespace Engine
