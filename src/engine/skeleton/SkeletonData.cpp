/*
 * Loads families of figures and finds animations in them by skin and name. Load reads each skin's
 * rigs with that skin's recolouring, checks that durations agree and puts the result in a cache.
 * Copies of a SkeletonData share one Data, which is not changed after loading, so the pointers
 * that FindAnimation gives stay good while a copy is held.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/base/Assets.h"
#include "engine/base/Process.h"
#include "engine/base/Records.h"
#include "engine/skeleton/Rig.h"

#include <map>

namespace zembrolt {

struct SkeletonData::Data {
    std::map<std::string, std::vector<Rig>, std::less<>> Skins;
    std::map<std::string, float, std::less<>> Durations;
};

struct SkeletonData::Cache {
    std::map<std::string, SkeletonData, std::less<>> Loaded;
};

namespace {

std::string FileOf(std::string_view name)
{
    return fmt::format("skeletons/{}.json", name);
}

Recolor ReadRecolor(const JsonValue& skin)
{
    Recolor recolor;
    for (const auto& [from, to] : skin.Find("recolor").value_or(JsonValue()).Members())
        recolor[from] = to.AsString();
    return recolor;
}

} // namespace

SkeletonData SkeletonData::Load(std::string_view name)
{
    auto& loaded = Process::Local<Cache>().Loaded;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;

    const auto data = std::make_shared<Data>();
    // The same rig file often serves several skins. It is parsed once here, but Rig::Read runs for
    // each skin, as the recolouring differs.
    std::map<std::string, JsonValue> rigFiles;
    for (const auto& [skinName, skin] : Assets::ReadJsonFile(FileOf(name))["skins"].Members()) {
        skin.AllowOnly({"rigs", "recolor"});
        const Recolor recolor = ReadRecolor(skin);
        for (const std::string& rigName : skin.Get<std::vector<std::string>>("rigs")) {
            if (!rigFiles.contains(rigName))
                rigFiles.emplace(rigName, Assets::ReadJsonFile(FileOf(rigName)));
            const JsonValue& file = rigFiles.at(rigName);
            // The skin's entry is made by its first rig, so a skin with an empty list of rigs does
            // not exist for HasSkin.
            for (const RigAnimation& animation :
                 data->Skins[skinName].emplace_back(Rig::Read(file, recolor)).Animations) {
                // emplace keeps a duration that is already there. If one rig's "wave" lasts 1 and
                // a later one's 1.5, this yields 1 and the later file fails.
                const float duration = data->Durations.emplace(animation.Name, animation.Duration).first->second;
                if (duration != animation.Duration)
                    file["animations"][animation.Name]["duration"].Fail(
                        fmt::format("{}, as in the other skins", duration));
            }
        }
    }

    SkeletonData result;
    // Cached only once all rigs are read, so a load broken off by an exception leaves no entry
    // behind.
    result._data = data;
    return loaded.emplace(name, result).first->second;
}

bool SkeletonData::HasSkin(std::string_view skin) const
{
    return _data && _data->Skins.contains(skin);
}

std::optional<SkinAnimation> SkeletonData::FindAnimation(std::string_view skin, std::string_view animation) const
{
    if (!HasSkin(skin))
        return std::nullopt;
    // If several rigs of the skin have the animation, the first one listed is taken.
    for (const Rig& rig : _data->Skins.find(skin)->second) {
        const auto found = std::ranges::find(rig.Animations, animation, &RigAnimation::Name);
        if (found != rig.Animations.end())
            return SkinAnimation{&rig, &*found};
    }
    return std::nullopt;
}

std::optional<float> SkeletonData::FindDuration(std::string_view animation) const
{
    if (!_data || !_data->Durations.contains(animation))
        return std::nullopt;
    return _data->Durations.find(animation)->second;
}

void ReadJson(const JsonValue& json, SkeletonData& data)
{
    // Checked here so that the failure is reported at the value that holds the name.
    if (!Assets::Exists(FileOf(json.AsString())))
        json.Fail("the name of a skeleton");
    data = SkeletonData::Load(json.AsString());
}

} // namespace zembrolt
