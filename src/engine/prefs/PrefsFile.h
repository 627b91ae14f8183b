#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zembrolt {

using PrefsValues = std::map<std::string, std::string, std::less<>>;

/// The preferences' files in a data folder, which it keeps locked against other games for as long as it exists:
///
///     prefs.json              the present state
///     prefs.last-good.json    what it held at the last start at which the game could read all of it
///     prefs.damaged-N.json    each one that could not be read, which is never overwritten
///     prefs.last-good.damaged-N.json  each copy that could not be read, set aside at the next write
///
/// A file is read up to MaxFileSize, far above what the game writes; a longer one is damaged. One thread at a time
/// may use it.
class PrefsFile {
public:
    static constexpr std::size_t MaxFileSize = 16 * 1024 * 1024;

    /// What a start has found, and what the files lack as a result.
    struct Loaded {
        /// For a damaged present file, for each key: its value where it reads whole, else the last good copy's, else
        /// the value that its break cuts, as far as it goes.
        PrefsValues Values;
        bool NeedsWrite = false;
        /// What the last good copy holds, if there is one; of a damaged one, what salvages.
        std::optional<PrefsValues> LastGood;
        /// What a damaged present file holds, whole or cut; empty if it read.
        PrefsValues Damaged;
        /// Whether the present file was read, and differs from that copy or the copy is damaged.
        bool CanRenewLastGoodCopy = false;
    };

    /// Throws std::runtime_error if another game holds the folder. One that cannot be made or opened is no error
    /// yet: each write tries again.
    explicit PrefsFile(std::filesystem::path folder);
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    ~PrefsFile();

    /// Only reads. A damaged file is set aside by the next write.
    Loaded Load();

    /// Each replaces its file whole and durably, or throws std::runtime_error and leaves it as it was.
    void Write(const PrefsValues& values);
    void WriteLastGoodCopy(const PrefsValues& values);

private:
    void TakeFolder();
    std::filesystem::path FreeDamagedName(std::string_view stem) const;
    void Replace(const std::filesystem::path& file, const PrefsValues& values, bool mustSetAside) const;

    std::filesystem::path _folder;
    int _folderDescriptor = -1;
    /// The present file has not been understood, so it must not be replaced.
    bool _mustSetAside = true;
    /// Nor has the last good copy.
    bool _mustSetAsideLastGood = false;
};

} // namespace zembrolt
