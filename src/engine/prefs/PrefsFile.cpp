#include "engine/prefs/PrefsFile.h"

#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <future>
#include <system_error>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;

/// Where a store within the preferences was put together from the texts of both files.
void WarnOfStore(const PrefsAssembly& store)
{
    Log::Warning("The store {} was damaged ({}), so {}{}{}", store.Key, store.Fault,
                 store.KeptWhole == 0 ? "none of its records is kept whole"
                                      : fmt::format("{} records are kept whole", store.KeptWhole),
                 store.FromLast == 0 ? "" : fmt::format(", {} come from the last good start", store.FromLast),
                 store.KeptCut.empty() ? ""
                                       : fmt::format(", and {}, which the damage cut short, keeps what of it reads",
                                                     fmt::join(store.KeptCut, " and ")));
}

constexpr std::string_view FileName = "prefs.json";
constexpr std::string_view LastGoodName = "prefs.last-good.json";
constexpr std::string_view TemporaryName = "prefs.tmp";
constexpr std::string_view LastGoodTemporaryName = "prefs.last-good.tmp";

[[noreturn]] void ThrowSystemError(const fs::path& path)
{
    const int error = errno;
    throw std::system_error(error, std::generic_category(), path.string());
}

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// Up to PrefsFile::MaxFileSize bytes, and whether there were more; never more, whatever the file's size.
bool ReadBounded(const fs::path& path, std::string& text, bool& isLonger)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    const std::size_t expected = fstat(descriptor, &status) == 0 && status.st_size > 0
                                     ? std::min(static_cast<std::size_t>(status.st_size), PrefsFile::MaxFileSize)
                                     : 0;
    // A byte more than the file is expected to hold tells whether it has grown since.
    text.assign(expected + 1, '\0');
    constexpr std::size_t chunk = 64 * 1024;
    std::size_t filled = 0;
    while (filled <= PrefsFile::MaxFileSize) {
        if (filled == text.size())
            text.resize(std::min(filled + chunk, PrefsFile::MaxFileSize + 1));
        const ssize_t count = read(descriptor, text.data() + filled, text.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            close(descriptor);
            errno = error;
            return false;
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    close(descriptor);
    isLonger = filled > PrefsFile::MaxFileSize;
    text.resize(std::min(filled, PrefsFile::MaxFileSize));
    return true;
}

/// What a file holds; `text` is left holding the text that it was read from.
PrefsText ReadValues(const fs::path& path, std::string& text)
{
    PrefsText read;
    if (!Exists(path))
        return read;
    bool isLonger = false;
    if (!ReadBounded(path, text, isLonger)) {
        read.Exists = true;
        read.Fault = std::system_error(errno, std::generic_category(), path.string()).what();
        return read;
    }
    read = PrefsText::Salvage(text, isLonger ? "" : path.filename().string());
    if (isLonger)
        read.Fault = fmt::format("{} is longer than {} MB, and what lies beyond is lost{}", path.filename().string(),
                                 PrefsFile::MaxFileSize / (1024 * 1024),
                                 read.Fault.empty() ? "" : "; within them " + read.Fault);
    return read;
}

PrefsText ReadValues(const fs::path& path)
{
    std::string text;
    return ReadValues(path, text);
}

std::string ToText(const PrefsValues& values)
{
    return WriteTexts(values) + '\n';
}

void WriteDurably(const fs::path& path, std::string_view text)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wbe"), &std::fclose);
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0 ||
        fsync(fileno(file.get())) != 0)
        ThrowSystemError(path);
}

} // namespace

PrefsFile::PrefsFile(fs::path folder) : _folder(std::move(folder))
{
    try {
        TakeFolder();
    } catch (const std::system_error& error) {
        Log::Warning("The data folder cannot be used: {}", error.what());
    }
}

PrefsFile::~PrefsFile()
{
    if (_folderDescriptor >= 0)
        close(_folderDescriptor);
}

PrefsFile::Loaded PrefsFile::Load()
{
    Loaded loaded;
    // The two files are read side by side: on very many values, either costs as much as the rest of a start.
    // Where no thread can be had, the copy is read after the file.
    auto reading =
        std::async(std::launch::async | std::launch::deferred, [this] { return ReadValues(_folder / LastGoodName); });
    std::string presentText;
    PrefsText present = ReadValues(_folder / FileName, presentText);
    PrefsText copy = reading.get();
    if (copy.IsDamaged())
        KeepDamagedCopy(copy);
    if (present.IsComplete()) {
        _mustSetAside = false;
        const bool isCopyDamaged = copy.IsDamaged();
        if (copy.Exists)
            loaded.LastGood = std::move(copy).Salvaged();
        // Renewed with the file's own text, which is what it held.
        if (isCopyDamaged || present.Whole != loaded.LastGood)
            loaded.RenewedLastGood = std::make_shared<const std::string>(std::move(presentText));
        loaded.Values = std::move(present.Whole);
        return loaded;
    }
    if (copy.Exists)
        loaded.LastGood = copy.Salvaged();
    if (std::optional<PrefsValues> left = TakeWhatAWriteLeft(present)) {
        loaded.Values = std::move(*left);
        loaded.NeedsWrite = true;
        return loaded;
    }
    if (present.Exists)
        loaded.Values = PutDamagedTogether(present, copy);
    loaded.NeedsWrite = present.Exists;
    return loaded;
}

// A write that was cut off before it took the file's place left its text whole, and newer than either file. It takes
// that place at the first write, by a rename, so that it is never lost on the way.
std::optional<PrefsValues> PrefsFile::TakeWhatAWriteLeft(const PrefsText& present)
{
    PrefsText left = ReadValues(_folder / TemporaryName);
    if (!left.IsComplete())
        return std::nullopt;
    Log::Warning("The preferences are {}, so the {} values that the last write left whole in {} are used.",
                 present.Exists ? fmt::format("damaged ({}) and set aside as {}", present.Fault,
                                              FreeDamagedName("prefs.damaged").filename().string())
                                : "missing",
                 left.Whole.size(), TemporaryName);
    _isStateInTemporary = true;
    return std::move(left.Whole);
}

void PrefsFile::KeepDamagedCopy(const PrefsText& copy)
{
    _mustSetAsideLastGood = true;
    _salvagedLastGood = copy.Salvaged();
    Log::Warning("The copy of the preferences from the last good start is damaged ({}). It is set aside as {} at the "
                 "next write, and {} of its values are salvaged.",
                 copy.Fault, FreeDamagedName("prefs.last-good.damaged").filename().string(), _salvagedLastGood.size());
}

PrefsValues PrefsFile::PutDamagedTogether(const PrefsText& present, const PrefsText& copy) const
{
    const PrefsText texts[] = {present, copy};
    PrefsAssembly assembly = PutTogether(texts);
    std::string kept = fmt::format("the {} values that read whole are kept", present.Whole.size());
    if (const auto& cut = present.Cut) {
        if (std::ranges::find(assembly.KeptCut, cut->first) != assembly.KeptCut.end())
            kept += fmt::format(", and so is the value of {} as far as it goes before the break", cut->first);
        else if (std::ranges::none_of(assembly.Stores, [&](const auto& store) { return store.Key == cut->first; }))
            kept += fmt::format(", and the value of {}, which the break cuts, is the copy's", cut->first);
        else
            kept +=
                fmt::format(", and the value of {}, which the break cuts, is put together with the copy's", cut->first);
    }
    const std::string rest =
        copy.Exists && (!copy.Whole.empty() || copy.Cut)
            ? fmt::format("the copy from the last good start is used for the other {} keys", assembly.FromLast)
        : assembly.Values.empty() ? "the game starts afresh"
                                  : "there is no copy from a last good start to take the rest from";
    Log::Warning("The preferences are damaged ({}). They are set aside as {}; {}; {}.", present.Fault,
                 FreeDamagedName("prefs.damaged").filename().string(), kept, rest);
    for (const PrefsAssembly& store : assembly.Stores)
        WarnOfStore(store);
    return std::move(assembly.Values);
}

void PrefsFile::Write(const PrefsValues& values)
{
    TakeFolder();
    if (std::exchange(_isStateInTemporary, false)) {
        if (_mustSetAside)
            SetAside(_folder / FileName);
        fs::rename(_folder / TemporaryName, _folder / FileName);
        fsync(_folderDescriptor);
        _mustSetAside = false;
    }
    Replace(_folder / FileName, ToText(values), _mustSetAside);
    _mustSetAside = false;
    // A damaged copy gives way, with the first write, to what of it reads, which this start used and the next may
    // need again, so that it is not read, and named, again.
    if (_mustSetAsideLastGood && Exists(_folder / LastGoodName)) {
        if (_salvagedLastGood.empty()) {
            fs::rename(_folder / LastGoodName, FreeDamagedName("prefs.last-good.damaged"));
            fsync(_folderDescriptor);
        } else {
            Replace(_folder / LastGoodName, ToText(_salvagedLastGood), true);
        }
    }
    _mustSetAsideLastGood = false;
}

void PrefsFile::WriteLastGoodCopy(std::string_view text)
{
    TakeFolder();
    Replace(_folder / LastGoodName, text, _mustSetAsideLastGood);
    _mustSetAsideLastGood = false;
}

// The lock is on the folder itself, so it needs no file and the system lifts it however the game ends.
void PrefsFile::TakeFolder()
{
    if (_folderDescriptor >= 0 && Exists(_folder))
        return;
    fs::create_directories(_folder);
    const int descriptor = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowSystemError(_folder);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("Another game is already using the data folder {}", _folder.string()));
    }
    if (_folderDescriptor >= 0)
        close(_folderDescriptor);
    _folderDescriptor = descriptor;
}

fs::path PrefsFile::FreeDamagedName(std::string_view stem) const
{
    for (int number = 1;; ++number) {
        fs::path name = _folder / fmt::format("{}-{}.json", stem, number);
        if (!Exists(name))
            return name;
    }
}

// A damaged file is set aside under a second name, never copied, whatever its size.
// Each file is written through a temporary file of its own, so that a whole prefs.tmp is always a state of prefs.json.
void PrefsFile::Replace(const fs::path& file, std::string_view text, bool mustSetAside) const
{
    const bool isCopy = file.filename() == LastGoodName;
    const fs::path temporary = _folder / (isCopy ? LastGoodTemporaryName : TemporaryName);
    WriteDurably(temporary, text);
    if (mustSetAside)
        SetAside(file);
    fs::rename(temporary, file);
    fsync(_folderDescriptor);
}

void PrefsFile::SetAside(const fs::path& file) const
{
    if (!Exists(file))
        return;
    const std::string_view stem = file.filename() == LastGoodName ? "prefs.last-good.damaged" : "prefs.damaged";
    // A second name where the disk allows it, so that at no moment is the file missing and the player new.
    std::error_code linkError;
    fs::create_hard_link(file, FreeDamagedName(stem), linkError);
    if (linkError)
        fs::rename(file, FreeDamagedName(stem));
}

} // namespace zembrolt
