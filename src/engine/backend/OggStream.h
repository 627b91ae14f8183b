#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <span>
#include <vector>

struct stb_vorbis;

namespace zembrolt {

/// Decodes a clip from its file into 16-bit samples, left and right in turn. A mono clip comes out on both sides.
class OggStream {
public:
    static constexpr int Channels = 2;

    /// A file that cannot be decoded is a ContentError.
    explicit OggStream(const AudioClip& clip);
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();

    int SampleRate() const;
    /// Returns how many samples it gave, which is fewer than fit only at the end of the clip.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();
    /// The whole clip. One that breaks off before its stated length is a ContentError.
    std::vector<std::int16_t> ReadAll();

private:
    AudioClip _clip;
    stb_vorbis* _decoder;
};

} // namespace zembrolt
