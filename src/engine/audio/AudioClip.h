#pragma once

#include "engine/base/Json.h"

#include <filesystem>

namespace zembrolt {

/// A sound, stored as Ogg Vorbis in assets/audio/<name>.ogg. A cheap value that may be empty; copies of one sound
/// compare equal. Loading reads only the file's first and last pages: decoding is left to whatever plays it.
class AudioClip {
public:
    /// No clip.
    AudioClip() = default;
    /// A file that is missing, or is no mono or stereo Ogg Vorbis, is a ContentError.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;

    /// Empty for no clip.
    std::string_view Name() const;
    /// In seconds; 0 for no clip.
    float Length() const;
    std::filesystem::path File() const;

private:
    struct Data;
    struct Cache;

    std::shared_ptr<const Data> _data;
};

/// A clip's name.
void ReadJson(const JsonValue& json, AudioClip& clip);

} // namespace zembrolt
