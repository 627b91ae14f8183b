#pragma once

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

/// The calls that led here, one on each line, each named by its function where the program's file tells it, and by its
/// file and line where the build has debug information.
[[gnu::noinline]] std::string StackTrace();

/// The error's message, a line break and the stack of the place that caught it.
std::string DescribeError(const std::exception& error);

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
