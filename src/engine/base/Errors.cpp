#include "engine/base/Errors.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"

// Boost.Stacktrace names the calls. Its libbacktrace back end, which comes with GCC, reads the program's symbol table
// and its lines once, and names file-local functions and lambdas too. Where it cannot be linked, CMake leaves
// ZEMBROLT_LIBBACKTRACE out, and the names are dladdr's: only the exported functions have one.
#ifdef ZEMBROLT_LIBBACKTRACE
#define BOOST_STACKTRACE_USE_BACKTRACE
#define BOOST_STACKTRACE_BACKTRACE_INCLUDE_FILE ZEMBROLT_LIBBACKTRACE
// One state for every thread, which the lock below keeps to one thread at a time, instead of one made for each thread.
#define BOOST_STACKTRACE_BACKTRACE_FORCE_STATIC
#endif
#include <boost/stacktrace.hpp>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unordered_map>

namespace zembrolt {
namespace {

std::string ModuleName(const char* path)
{
    return path && *path ? std::filesystem::path(path).filename().string() : "?";
}

/// The function that holds the call, and its file and line or else its module. Where no name is known, as in a
/// stripped program, the module and the offset from its load address stand in its place, as addr2line takes them.
std::string DescribeCall(const boost::stacktrace::frame& call)
{
    std::string name = call.name();
    Dl_info module{};
    const bool isInModule = dladdr(const_cast<void*>(call.address()), &module) != 0;
    if (name.empty()) {
        if (!isInModule)
            return fmt::format("{}", call.address());
        return fmt::format("{} + {:#x}", ModuleName(module.dli_fname),
                           static_cast<const char*>(call.address()) - static_cast<const char*>(module.dli_fbase));
    }

    // The standard string's full name, and the tag on every function that returns one, say nothing to a reader.
    for (const auto& [spelling, shorter] : {std::pair<std::string_view, std::string_view>{"[abi:cxx11]", ""},
                                            {"std::__cxx11::basic_string<char, std::char_traits<char>, "
                                             "std::allocator<char> >",
                                             "std::string"}}) {
        for (std::size_t at; (at = name.find(spelling)) != std::string::npos;)
            name.replace(at, spelling.size(), shorter);
    }
    if (const std::size_t line = call.source_line(); line > 0)
        return fmt::format("{} ({}:{})", name, call.source_file(), line);
    return fmt::format("{} in {}", name, ModuleName(isInModule ? module.dli_fname : nullptr));
}

} // namespace

std::string ArgumentOutOfRange::Message(std::string_view parameter, long long value)
{
    return fmt::format("Argument out of range: {} is {}", parameter, value);
}

StackTrace::StackTrace()
{
    // The first frame is this constructor's own.
    const boost::stacktrace::stacktrace taken(1, _calls.size());
    _count = std::min(taken.size(), _calls.size());
    std::transform(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(_count), _calls.begin(),
                   [](const boost::stacktrace::frame& frame) { return frame.address(); });
}

std::string StackTrace::ToString() const
{
    // The first trace reads the program's tables, and the names of each call are then kept: the same few calls fail
    // again and again, and naming one takes some microseconds. So the lock guards both the names and the library,
    // whose one state is not to be used by two threads at once.
    static std::mutex mutex;
    static std::unordered_map<const void*, std::string> known;
    const std::scoped_lock lock(mutex);
    if (known.size() > 10'000)
        known.clear();
    std::string trace;
    for (std::size_t i = 0; i < _count; ++i) {
        // A return address lies past its call, and past the end of the function when the call never returns.
        const void* const call = static_cast<const char*>(_calls[i]) - 1;
        auto [place, isNew] = known.try_emplace(call);
        if (isNew)
            place->second = DescribeCall(boost::stacktrace::frame(call));
        trace += fmt::format("{}  at {}", i == 0 ? "" : "\n", place->second);
    }
    return trace;
}

ErrorDescription DescribeError(const std::exception& error)
{
    return {error.what(), StackTrace()};
}

void ReportUncaught(const std::exception& error)
{
    Log::Error("{}", error.what());
    if (dynamic_cast<const ContentError*>(&error) && Process::Exists())
        Process::Quit(EXIT_FAILURE);
}

} // namespace zembrolt
