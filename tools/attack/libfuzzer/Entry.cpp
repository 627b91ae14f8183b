// Runs the reader that the variable READER names under libFuzzer. See docs/testing.md.

#include "../Readers.h"

#include "engine/base/Log.h"
#include "engine/host/Folders.h"
#include "engine/host/Harness.h"

#include <algorithm>

namespace zembrolt {
namespace {

const Reader& ChosenReader()
{
    const char* const name = std::getenv("READER");
    const auto readers = Readers();
    const auto chosen = std::ranges::find(readers, std::string_view(name ? name : ""), &Reader::Name);
    if (chosen == readers.end()) {
        fmt::print(stderr, "Set READER to the name of a folder in tools/attack/corpus\n");
        std::exit(EXIT_FAILURE);
    }
    return *chosen;
}

} // namespace
} // namespace zembrolt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zembrolt;
    static const Reader& reader = ChosenReader();
    // Never destroyed, since libFuzzer ends the program from wherever it likes.
    static Engine& engine = *new Engine(Harness::DefaultOptions(FindAssetsFolder("zembrolt")));
    Log::SetConsoleEnabled(false);
    reader.Read({reinterpret_cast<const char*>(data), size});
    // No time passes, or the shop would see a new day between two readings of one record.
    engine.RunFrame(0);
    return 0;
}
