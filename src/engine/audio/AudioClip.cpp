/*
 * Loads sounds by name and works out their length without decoding them. Load looks in the cache
 * first; on a miss ReadLength takes the format and rate from the first page and the sample count
 * from the last. Clips of one name share a single Data through the cache, which is what makes them
 * compare equal, since equality compares the pointers.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Process.h"

#include <fmt/core.h>

#include <fstream>
#include <map>

namespace zembrolt {
namespace {

// An Ogg page is a fixed header, a table of segment sizes and the segments.
constexpr std::string_view PageMark = "OggS";
constexpr std::size_t PositionOffset = 6;
constexpr std::size_t PageHeaderSize = 27;
// A page has at most 255 segments of at most 255 bytes, so the last 27 + 255 + 65025 = 65307 bytes
// of a file are enough to hold its whole last page.
constexpr std::size_t MaxPageSize = PageHeaderSize + 255 + 255 * 255;

// The first page holds one segment, which identifies the Vorbis stream.
constexpr std::string_view VorbisMark = "\x01vorbis";
constexpr std::size_t VorbisOffset = PageHeaderSize + 1;
constexpr std::size_t ChannelsOffset = VorbisOffset + 11;
constexpr std::size_t RateOffset = VorbisOffset + 12;
constexpr std::size_t FirstPageSize = VorbisOffset + 30;

// The result has count bytes even when the file is shorter: the rest stay zero and then fail the
// checks in ReadLength.
std::string ReadBytes(std::ifstream& file, std::size_t offset, std::size_t count)
{
    std::string bytes(count, '\0');
    file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

std::uint64_t LittleEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    // Goes from the last byte, the highest, to the first: 44 AC 00 00 gives 0xAC44, which is
    // 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

// True only if the sizes the page states add up to exactly the end of the bytes. This rejects a
// mark that occurs by chance inside the sound data, and the pages before the last one.
bool IsOneWholePage(std::string_view bytes)
{
    if (bytes.size() < PageHeaderSize)
        return false;
    const auto segmentCount = static_cast<unsigned char>(bytes[PageHeaderSize - 1]);
    std::size_t size = PageHeaderSize + segmentCount;
    for (const char segmentSize : bytes.substr(PageHeaderSize, segmentCount))
        size += static_cast<unsigned char>(segmentSize);
    return size == bytes.size();
}

/// The last page says how many samples there have been up to its end. 0 for a file that is cut short.
std::uint64_t SampleCount(std::string_view tail)
{
    for (std::size_t at = tail.find(PageMark); at != tail.npos; at = tail.find(PageMark, at + 1)) {
        if (IsOneWholePage(tail.substr(at)))
            return LittleEndian(tail.substr(at + PositionOffset, 8));
    }
    return 0;
}

float ReadLength(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        throw ContentError(fmt::format("{}: the file is missing or cannot be read", path.string()));
    const auto size = static_cast<std::size_t>(file.tellg());
    const std::size_t tailSize = std::min(size, MaxPageSize);
    const std::string head = ReadBytes(file, 0, FirstPageSize);

    const bool isVorbis = head.starts_with(PageMark) && head.substr(VorbisOffset).starts_with(VorbisMark);
    const std::uint64_t channels = LittleEndian(head.substr(ChannelsOffset, 1));
    const std::uint64_t rate = LittleEndian(head.substr(RateOffset, 4));
    const std::uint64_t samples = SampleCount(ReadBytes(file, size - tailSize, tailSize));
    if (!isVorbis || (channels != 1 && channels != 2) || rate == 0 || samples == 0)
        throw ContentError(fmt::format("{}: expected a whole Ogg Vorbis file, mono or stereo", path.string()));
    // For example, 441000 samples at 44100 a second last 10 seconds.
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

} // namespace

struct AudioClip::Data {
    std::string Name;
    std::filesystem::path File;
    float Length;
};

struct AudioClip::Cache {
    std::map<std::string, AudioClip, std::less<>> Clips;
};

AudioClip AudioClip::Load(std::string_view name)
{
    auto& clips = Process::Local<Cache>().Clips;
    if (const auto found = clips.find(name); found != clips.end())
        return found->second;

    const std::filesystem::path file = Assets::FullPath(fmt::format("audio/{}.ogg", name));
    AudioClip clip;
    // ReadLength throws before the clip is cached, so a file that failed is read again at the next
    // Load.
    clip._data = std::make_shared<Data>(Data{std::string(name), file, ReadLength(file)});
    clips.emplace(name, clip);
    return clip;
}

std::string_view AudioClip::Name() const
{
    return _data ? _data->Name : std::string_view();
}

float AudioClip::Length() const
{
    return _data ? _data->Length : 0;
}

std::filesystem::path AudioClip::File() const
{
    return _data ? _data->File : std::filesystem::path();
}

void ReadJson(const JsonValue& json, AudioClip& clip)
{
    // Checked first so that a wrong name is reported through the JSON value that holds it.
    if (!Assets::Exists(fmt::format("audio/{}.ogg", json.AsString())))
        json.Fail("the name of a sound in the folder audio");
    clip = AudioClip::Load(json.AsString());
}

} // namespace zembrolt
