#pragma once

#include <filesystem>
#include <string_view>

namespace zembrolt {

/// `assets` beside the running program, as in a build folder, or else ../share/<name>/assets, as when installed.
std::filesystem::path FindAssetsFolder(std::string_view name);

/// $XDG_DATA_HOME/<name>, or else ~/.local/share/<name>. Throws if the user has no home.
std::filesystem::path UserDataFolder(std::string_view name);

} // namespace zembrolt
