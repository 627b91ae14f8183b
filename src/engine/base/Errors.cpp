#include "engine/base/Errors.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace zembrolt {

std::string ArgumentOutOfRange::Message(std::string_view parameter, long long value)
{
    return fmt::format("Argument out of range: {} is {}", parameter, value);
}

std::string StackTrace()
{
    std::array<void*, 12> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    for (int i = 1; symbols && i < count; ++i)
        trace += fmt::format("{}  at {}", i > 1 ? "\n" : "", symbols.get()[i]);
    return trace;
}

std::string DescribeError(const std::exception& error)
{
    return fmt::format("{}\n{}", error.what(), StackTrace());
}

void ReportUncaught(const std::exception& error)
{
    Log::Error("{}", error.what());
    if (dynamic_cast<const ContentError*>(&error) && Process::Exists())
        Process::Quit(EXIT_FAILURE);
}

} // namespace zembrolt
