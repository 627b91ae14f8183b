/*
 * Wraps an stb_vorbis decoder that turns a clip's file into interleaved stereo samples, either
 * piece by piece through Read and Rewind or all at once through ReadAll; both ways move the same
 * decoder position.
 */
#include "engine/backend/OggStream.h"

#include "engine/base/Errors.h"

#include <fmt/core.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace zembrolt {
namespace {

[[noreturn]] void FailToDecode(const AudioClip& clip)
{
    throw ContentError(fmt::format("{}: expected Ogg Vorbis that decodes to its end", clip.File().string()));
}

} // namespace

OggStream::OggStream(const AudioClip& clip)
    : _clip(clip), _decoder(stb_vorbis_open_filename(clip.File().c_str(), nullptr, nullptr))
{
    if (!_decoder)
        FailToDecode(clip);
}

OggStream::~OggStream()
{
    stb_vorbis_close(_decoder);
}

int OggStream::SampleRate() const
{
    return static_cast<int>(stb_vorbis_get_info(_decoder).sample_rate);
}

std::size_t OggStream::Read(std::span<std::int16_t> samples)
{
    const int size = static_cast<int>(samples.size());
    // The decoder counts frames, one sample for each side, so 2048 frames come back as 4096
    // samples.
    return Channels * stb_vorbis_get_samples_short_interleaved(_decoder, Channels, samples.data(), size);
}

void OggStream::Rewind()
{
    stb_vorbis_seek_start(_decoder);
}

// The samples grow as they are decoded, since a damaged file may state any length.
std::vector<std::int16_t> OggStream::ReadAll()
{
    // Widened before multiplying, so that a long clip cannot overflow 32 bits.
    const std::size_t statedCount = std::size_t{Channels} * stb_vorbis_stream_length_in_samples(_decoder);
    // Earlier reads may have moved the decoder, and the result must start at the beginning.
    Rewind();
    std::vector<std::int16_t> samples;
    std::int16_t chunk[4096];
    while (const std::size_t count = Read(chunk))
        samples.insert(samples.end(), chunk, chunk + count);
    if (samples.empty() || samples.size() < statedCount)
        FailToDecode(_clip);
    return samples;
}

} // namespace zembrolt
