#include "engine/prefs/PrefsFile.h"

#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileName = "prefs.json";
constexpr std::string_view LastGoodName = "prefs.last-good.json";
constexpr std::string_view TemporaryName = "prefs.tmp";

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

PrefsValues ReadValues(const fs::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        ThrowSystemError(path);
    std::ostringstream text;
    text << file.rdbuf();
    PrefsValues values;
    if (auto texts = JsonValue::ParseTexts(text.view())) {
        for (auto& [key, value] : *texts)
            values[std::move(key)] = std::move(value);
        return values;
    }
    for (const auto& [key, value] : JsonValue::Parse(text.view(), path.string()).Members())
        values[key] = value.AsString();
    return values;
}

std::optional<PrefsValues> TryReadValues(const fs::path& path)
{
    try {
        return ReadValues(path);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string ToText(const PrefsValues& values)
{
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        writer.String(value);
    }
    writer.EndObject();
    return writer.Text() + '\n';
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
    std::optional<PrefsValues> lastGood = TryReadValues(_folder / LastGoodName);
    if (!Exists(_folder / FileName))
        return {.LastGood = std::move(lastGood)};
    try {
        PrefsValues values = ReadValues(_folder / FileName);
        _mustSetAside = false;
        const bool isCopyStale = values != lastGood;
        return {.Values = std::move(values), .LastGood = std::move(lastGood), .CanRenewLastGoodCopy = isCopyStale};
    } catch (const std::runtime_error& error) {
        Log::Warning("The preferences are damaged ({}). They are set aside as {}, and {}.", error.what(),
                     FreeDamagedName().filename().string(),
                     lastGood ? "the copy from the last good start is used" : "the game starts afresh");
        PrefsValues values = lastGood.value_or(PrefsValues());
        return {.Values = std::move(values), .NeedsWrite = true, .LastGood = std::move(lastGood)};
    }
}

void PrefsFile::Write(const PrefsValues& values)
{
    TakeFolder();
    Replace(_folder / FileName, values);
    _mustSetAside = false;
}

void PrefsFile::WriteLastGoodCopy(const PrefsValues& values)
{
    TakeFolder();
    Replace(_folder / LastGoodName, values);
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

fs::path PrefsFile::FreeDamagedName() const
{
    for (int number = 1;; ++number) {
        fs::path name = _folder / fmt::format("prefs.damaged-{}.json", number);
        if (!Exists(name))
            return name;
    }
}

void PrefsFile::Replace(const fs::path& file, const PrefsValues& values) const
{
    const fs::path temporary = _folder / TemporaryName;
    WriteDurably(temporary, ToText(values));
    if (_mustSetAside && Exists(file)) {
        // A second name where the disk allows it, so that at no moment is the file missing and the player new.
        std::error_code linkError;
        fs::create_hard_link(file, FreeDamagedName(), linkError);
        if (linkError)
            fs::rename(file, FreeDamagedName());
    }
    fs::rename(temporary, file);
    fsync(_folderDescriptor);
}

} // namespace zembrolt
