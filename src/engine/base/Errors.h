#pragma once

#include "engine/base/Format.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zembrolt {

/// A missing or damaged asset. The message names the file, the key and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text that does not read as what it should be: a saved record, an amount, an answer from outside.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Saved text whose value is of the right kind but names no member of its enumeration, as one that a later version
/// has dropped.
class UnknownMemberError : public FormatError {
public:
    using FormatError::FormatError;
};

/// A value outside the members of its enumeration, or otherwise outside what a parameter takes.
class ArgumentOutOfRange : public std::out_of_range {
public:
    template <class Value>
    ArgumentOutOfRange(std::string_view parameter, Value value)
        : std::out_of_range(Message(parameter, static_cast<long long>(value)))
    {
    }

private:
    static std::string Message(std::string_view parameter, long long value);
};

/// The calls that led to the place where it is made, one on each line. Making one only takes their addresses: their
/// functions are named when it is formatted, so a log line below the active level costs next to nothing.
class StackTrace {
public:
    /// It begins with the function that makes it.
    [[gnu::noinline]] StackTrace();

    /// Each call named by its function where the program's file tells it, and by its file and line where the build has
    /// debug information.
    std::string ToString() const;

private:
    std::array<const void*, 12> _calls{};
    std::size_t _count = 0;
};

/// An error's message and the stack of the place that caught it, as a log line shows them.
struct ErrorDescription {
    std::string Message;
    StackTrace Trace;
};

/// The error's message, a line break and the stack of the place that caught it, whose calls are named only if the line
/// that formats it is written.
[[gnu::noinline]] ErrorDescription DescribeError(const std::exception& error);

/// Logs an error that nobody handled. The game cannot go on without its content, so a ContentError also ends it.
void ReportUncaught(const std::exception& error);

/// Runs a callback on the engine's behalf: an exception that leaves it is reported and the frame goes on.
template <class Callback>
void RunGuarded(Callback&& callback)
{
    try {
        callback();
    } catch (const std::exception& error) {
        ReportUncaught(error);
    }
}

} // namespace zembrolt

template <>
struct fmt::formatter<zembrolt::ErrorDescription> : zembrolt::PlainFormatter {
    auto format(const zembrolt::ErrorDescription& description, fmt::format_context& context) const
    {
        return Write(context, description.Message + '\n' + description.Trace.ToString());
    }
};
