#include "ui/sound/SoundDataLoader.h"

#include "engine/base/Assets.h"
#include "engine/base/Records.h"

#include <algorithm>

namespace zembrolt {

SoundDataLoader SoundDataLoader::Load()
{
    SoundDataLoader loader;
    ReadJson(Assets::ReadJsonFile("data/SoundData.json"), loader._clipData);
    return loader;
}

AudioClip SoundDataLoader::GetClipByName(std::string_view clipName) const
{
    const auto found = std::ranges::find(_clipData, clipName, &AudioData::ClipName);
    return found == _clipData.end() ? AudioClip() : found->Clip;
}

} // namespace zembrolt
