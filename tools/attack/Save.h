#pragma once

#include "engine/prefs/PrefsFile.h"

namespace zembrolt {

/// A saved game outside any run, read and written without the game's own help.
struct Save {
    static constexpr const char* FileName = "prefs.json";
    static constexpr const char* StoreKey = "UserData";

    /// Throws a FormatError if the text is not that of a whole file.
    static Save Parse(std::string_view text);
    static Save ReadFrom(const std::filesystem::path& folder);

    std::string Text() const;
    /// Empty for a key that is not there.
    std::string Pref(std::string_view key) const;
    /// The texts inside the store, by the names of their managers.
    PrefsValues Records() const;
    void SetRecord(const std::string& name, std::string text);

    PrefsValues Prefs;
};

/// Empty for a file that is not there.
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view text);

/// A new folder that is removed with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace zembrolt
