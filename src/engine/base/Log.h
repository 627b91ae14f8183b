#pragma once

#include "engine/base/Lifetime.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace zembrolt {

enum class LogLevel { Info, Warning, Error };

/// The log, on standard error. A line below the active level is not formatted. Any thread may write a line.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    template <class... Values>
    static void Info(fmt::format_string<Values...> format, Values&&... values)
    {
        if (IsEnabled(LogLevel::Info))
            Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(values...)));
    }

    template <class... Values>
    static void Warning(fmt::format_string<Values...> format, Values&&... values)
    {
        if (IsEnabled(LogLevel::Warning))
            Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
    }

    template <class... Values>
    static void Error(fmt::format_string<Values...> format, Values&&... values)
    {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(values...)));
    }

    /// For lines whose arguments are costly to work out.
    static bool IsEnabled(LogLevel level);
    static void SetLevel(LogLevel level);
    /// With the console off, lines still reach the listeners.
    static void SetConsoleEnabled(bool isEnabled);
    /// The listener is called on the thread that wrote the line, one line at a time.
    static Tie Listen(Listener listener);

private:
    static void Write(LogLevel level, const std::string& line);
};

} // namespace zembrolt
