#pragma once

#include "engine/prefs/PrefsAssembly.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zembrolt {

/// The preferences' files in a data folder, which it keeps locked against other games for as long as it exists:
///
///     prefs.json              the present state
///     prefs.tmp               the next state while it is written, before it takes the place of prefs.json
///     prefs.last-good.tmp     the same for the copy
///     prefs.last-good.json    what it held at the last start at which the game could read all of it
///     prefs.damaged-N.json    each one that could not be read, which is never overwritten
///     prefs.last-good.damaged-N.json  each copy that could not be read, set aside at the next write, which puts
///                             what of it reads in its place
///
/// The state that a start lives on is put together as the files are read, before anything is written: prefs.json if
/// it reads; else prefs.tmp if a write that was cut off left it whole; else what reads of prefs.json with the rest
/// from the last good copy, by PutTogether. Every write holds it, so a start that ends at any moment loses nothing of
/// it, and a damaged file is set aside only by a write that holds what of it reads.
///
/// A file is read up to MaxFileSize, far above what the game writes; a longer one is damaged. One thread at a time
/// may use it.
class PrefsFile {
public:
    static constexpr std::size_t MaxFileSize = 16 * 1024 * 1024;

    /// What a start has found, and what the files lack as a result.
    struct Loaded {
        /// The state that this start lives on.
        PrefsValues Values;
        /// Whether it was put together, so that the files do not hold it yet.
        bool NeedsWrite = false;
        /// What the last good copy holds, if there is one; of a damaged one, what salvages.
        std::optional<PrefsValues> LastGood;
        /// Where the present file was read whole, and differs from that copy or the copy is damaged: its text, with
        /// which the copy can be renewed.
        std::shared_ptr<const std::string> RenewedLastGood;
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
    void WriteLastGoodCopy(std::string_view text);

private:
    void KeepDamagedCopy(const PrefsText& copy);
    std::optional<PrefsValues> TakeWhatAWriteLeft(const PrefsText& present);
    PrefsValues PutDamagedTogether(const PrefsText& present, const PrefsText& copy) const;
    void TakeFolder();
    std::filesystem::path FreeDamagedName(std::string_view stem) const;
    void Replace(const std::filesystem::path& file, std::string_view text, bool mustSetAside) const;
    void SetAside(const std::filesystem::path& file) const;

    std::filesystem::path _folder;
    int _folderDescriptor = -1;
    /// The present file has not been understood, so it must not be replaced.
    bool _mustSetAside = true;
    /// Nor has the last good copy.
    bool _mustSetAsideLastGood = false;
    /// What of a damaged copy reads, which takes its place at the next write.
    PrefsValues _salvagedLastGood;
    /// The state was taken from prefs.tmp, which must take the file's place before it is written again.
    bool _isStateInTemporary = false;
};

} // namespace zembrolt
