#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The process's logger. Any thread may call it. A single argument is the line itself; further arguments make
/// the first a format.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& a,
                     const Rest&... b) {
        Info(fmt::format(format, a, b...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& a,
                        const Rest&... b) {
        Warning(fmt::format(format, a, b...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& a,
                      const Rest&... b) {
        Error(fmt::format(format, a, b...));
    }

    /// A line that the user must see, so it is printed also while the logger is off.
    static void Notice(LogLevel level, std::string_view line);
    /// Reports the exception being handled as an error notice. Call it inside a catch block.
    static void Exception(std::string_view where);

    /// Switches printing to standard error. A sink receives every line either way.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// While a sink is set it takes the place of standard error. Returns the sink it replaces.
    static Sink SetSink(Sink sink);
    /// Writes a line to standard error, as the logger does without a sink.
    static void Print(LogLevel level, std::string_view line);
};

/// Calls `action`. An exception is logged and ends only that call.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        Log::Exception(where);
    }
}

}  // namespace engine
