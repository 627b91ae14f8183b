/*
 * Finds and reads the game's files below one root folder, which SetRoot has to set before relative
 * paths can lead there. The other methods resolve their paths through FullPath, except ReadFileAt,
 * which takes a full path and touches no shared state.
 */
#include "engine/base/Assets.h"

#include "engine/base/Errors.h"
#include "engine/base/Process.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zembrolt {
namespace {

struct AssetsState {
    std::filesystem::path Root;
};

} // namespace

void Assets::SetRoot(std::filesystem::path root)
{
    Process::Local<AssetsState>().Root = std::move(root);
}

std::filesystem::path Assets::FullPath(std::string_view path)
{
    return Process::Local<AssetsState>().Root / path;
}

bool Assets::Exists(std::string_view path)
{
    std::error_code ignored;
    // With an error code to fill, a failed lookup gives false instead of an exception.
    return std::filesystem::is_regular_file(FullPath(path), ignored);
}

std::string Assets::ReadFile(std::string_view path)
{
    return ReadFileAt(FullPath(path));
}

std::string Assets::ReadFileAt(const std::filesystem::path& fullPath)
{
    const std::ifstream file(fullPath, std::ios::binary);
    if (!file)
        throw ContentError(fmt::format("{}: the file is missing or cannot be read", fullPath.string()));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

JsonValue Assets::ReadJsonFile(std::string_view path)
{
    return JsonValue::Parse(ReadFile(path), std::string(path), JsonOrigin::Content);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending)
{
    const std::filesystem::path root = FullPath(folder);
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
        // The ending includes its dot, as in ".json". Under "levels", "levels/a/one.json" is
        // listed as "a/one".
        if (entry.path().extension() == ending)
            names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    std::ranges::sort(names);
    return names;
}

} // namespace zembrolt
