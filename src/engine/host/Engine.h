#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Process.h"

#include <filesystem>
#include <optional>

namespace zembrolt {

struct EngineOptions {
    std::filesystem::path AssetsFolder;
    int Width = 540;
    int Height = 960;
    std::uint64_t Seed = 1;
    /// Where a simulated wall clock starts; the device's clock is used without it.
    std::optional<DateTime> Clock;
    /// Where the preferences are kept; without it they last only as long as the engine.
    std::filesystem::path DataFolder;
    /// Decides the device's language and decimal separator.
    std::string Locale = "en_US";
    /// In place of the one in the settings; empty for none at all.
    std::optional<std::string> RemoteConfigAddress;
    /// A windowless run opens no sound device and no web page.
    bool IsWindowless = true;
};

/// One run of the program: it owns everything process-wide and runs the frames. The facilities are reached through
/// their own static accessors (Time, Scene, Assets and so on) while it exists. There is one at a time.
class Engine {
public:
    /// Throws std::runtime_error if another game holds the data folder.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void RunFrame(double realSeconds);

private:
    Process _process;
};

} // namespace zembrolt
