/*
 * Works out the folder the game reads its assets from and the one that holds the user's data. Both
 * functions only build paths: neither creates a folder.
 */
#include "engine/host/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, as the XDG convention asks.
fs::path EnvironmentFolder(const char* variable)
{
    const char* const value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fs::path();
}

fs::path HomeFolder()
{
    if (fs::path home = EnvironmentFolder("HOME"); !home.empty())
        return home;
    // Covers a process started without a usable HOME by asking the user database instead.
    if (const passwd* const user = getpwuid(getuid()))
        return user->pw_dir;
    throw std::runtime_error("There is no home folder to save the game in. Name a folder with --data-dir.");
}

} // namespace

fs::path FindAssetsFolder(std::string_view name)
{
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    if (fs::is_directory(programFolder / "assets"))
        return programFolder / "assets";
    // With the name "game", /usr/bin/game leads to /usr/share/game/assets, which is not checked
    // here.
    return programFolder.parent_path() / "share" / name / "assets";
}

fs::path UserDataFolder(std::string_view name)
{
    const fs::path dataHome = EnvironmentFolder("XDG_DATA_HOME");
    return (dataHome.empty() ? HomeFolder() / ".local" / "share" : dataHome) / name;
}

} // namespace zembrolt
