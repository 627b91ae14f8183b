/*
 * Reads the clip list from JSON into a vector and looks clips up by name; an unknown name gives an
 * empty clip, which callers must test for.
 */
#include "ui/sound/SoundDataLoader.h"

#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"
#include "engine/base/Records.h"

namespace zembrolt {

SoundDataLoader SoundDataLoader::Load()
{
    SoundDataLoader loader;
    ReadJson(Assets::ReadJsonFile("data/SoundData.json"), loader._clipData);
    return loader;
}

AudioClip SoundDataLoader::GetClipByName(std::string_view clipName) const
{
    const AudioData* const row = FindRow(_clipData, &AudioData::ClipName, clipName);
    return row ? row->Clip : AudioClip();
}

} // namespace zembrolt
