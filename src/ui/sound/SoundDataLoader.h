#pragma once

#include "engine/audio/AudioClip.h"

#include <boost/describe/class.hpp>

namespace zembrolt {

struct AudioData {
    std::string ClipName;
    AudioClip Clip;
};
BOOST_DESCRIBE_STRUCT(AudioData, (), (ClipName, Clip))

/// The list of clips by name.
class SoundDataLoader {
public:
    /// Reads assets/data/SoundData.json.
    static SoundDataLoader Load();

    bool IsEmpty() const { return _clipData.empty(); }
    /// The clip of the first entry with exactly that name, or none.
    AudioClip GetClipByName(std::string_view clipName) const;

private:
    std::vector<AudioData> _clipData;
};

} // namespace zembrolt
