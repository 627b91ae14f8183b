#pragma once

#include "engine/base/Json.h"

#include <filesystem>

namespace zembrolt {

/// The files under the assets folder, by their path within it. Whatever is missing or damaged is a ContentError.
class Assets {
public:
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path FullPath(std::string_view path);

    static bool Exists(std::string_view path);
    static std::string ReadFile(std::string_view path);
    /// Takes what FullPath gave. It alone may be called on any thread.
    static std::string ReadFileAt(const std::filesystem::path& fullPath);
    static JsonValue ReadJsonFile(std::string_view path);

    /// The files with that ending at any depth under a folder, sorted, relative to it and without the ending.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);
};

} // namespace zembrolt
