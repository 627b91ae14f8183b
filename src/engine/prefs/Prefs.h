#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zembrolt {

/// The preferences: texts by key, kept in prefs.json in the data folder, or only in memory when there is no such
/// folder. The file always holds the state at the end of some frame, so what changes in one frame reaches the disk
/// together. Nothing is written while nothing changes, and nothing on the main thread.
class Prefs {
public:
    static bool HasKey(std::string_view key);
    /// Empty for a key that is not there.
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// What the copy from the last good start holds under the key; empty for a key that it lacks, or if there is no
    /// such copy. Of a damaged copy, what salvages: the values that read whole, and the one that its break cuts, as
    /// far as it goes.
    static std::string GetLastGoodString(std::string_view key);
    /// Makes what the file held at this start the last good copy, if it was read and differs from the copy. The game
    /// calls this once it has read all of it without fault; until then, the copy stays as it was.
    static void KeepLastGoodCopy();

    /// The data folder; empty if there is none.
    static const std::filesystem::path& Folder();

    /// Blocks until the present state is on the disk, and returns false if it could not be written. For the host,
    /// between frames: game code just sets its keys.
    static bool Flush();

    // For the Engine.

    /// Takes the folder, if one is given, and reads it. Throws std::runtime_error if another game holds it.
    static void Open(const std::filesystem::path& folder);
    /// Hands what has changed to the writer.
    static void EndFrame();
};

} // namespace zembrolt
