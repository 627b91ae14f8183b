/*
 * Plays one animation of a skin and draws the slots of its rig. _playing points into the rigs that
 * _data holds, so the two have to change together, and while it is empty nothing is drawn. Play
 * notes only the start time, from which Draw derives the pose.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Errors.h"
#include "engine/base/Records.h"
#include "engine/base/Time.h"
#include "engine/skeleton/Rig.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(Skeleton);

void Skeleton::SetData(SkeletonData data)
{
    // These pointers lead into the old data, which may be freed by the assignment below.
    _playing.reset();
    _skin.clear();
    _data = std::move(data);
}

void Skeleton::SetSkin(std::string_view skin)
{
    if (!_data.HasSkin(skin))
        throw ContentError(fmt::format("skeletons: expected a skin \"{}\"", skin));
    // _startTime is left alone, so the animation goes on from the same moment. If the new skin
    // lacks it, the figure is hidden until the next Play.
    _playing = _data.FindAnimation(skin, AnimationName());
    _skin = skin;
}

void Skeleton::Play(std::string_view animation, bool isLooping)
{
    _playing = _data.FindAnimation(_skin, animation);
    if (!_playing)
        throw ContentError(fmt::format(R"(skeletons: expected an animation "{}" in the skin "{}")", animation, _skin));
    _startTime = Time::Now();
    _isLooping = isLooping;
}

std::string_view Skeleton::AnimationName() const
{
    return _playing ? std::string_view(_playing->Animation->Name) : std::string_view();
}

void Skeleton::Load(const JsonValue& properties)
{
    properties.AllowOnly({"color", "raycast", "data", "skin", "animation"});
    Graphic::Load(properties);
    // Has to come before the skin, which SetSkin looks up in this data.
    properties.Read("data", _data);
    if (properties.Has("skin")) {
        SetSkin(properties["skin"].AsString());
        Play(properties["animation"].AsString());
    }
}

void Skeleton::CopyStateFrom(const Component& original)
{
    Graphic::CopyStateFrom(original);
    const auto& other = static_cast<const Skeleton&>(original);
    _data = other._data;
    _skin = other._skin;
    // The pointers hold for the copy too, because its _data shares the same rigs.
    _playing = other._playing;
    _startTime = other._startTime;
    _isLooping = other._isLooping;
    _scaleX = other._scaleX;
}

void Skeleton::Draw(DrawContext& context)
{
    if (!_playing)
        return;
    const auto [rig, animation] = *_playing;
    const float time = AnimationTime();
    rig->Pose(*animation, time, _bones);

    const Affine facing{.X = {_scaleX, 0}};
    for (std::size_t i = 0; i < rig->Slots.size(); ++i) {
        const Rig::Slot& slot = rig->Slots[i];
        // A track's alpha takes the place of the slot's own and is not multiplied by it.
        const float alpha = animation->SlotAlphas[i].Sample(time, Vec2(slot.Alpha)).x;
        if (alpha > 0)
            context.AddSprite(slot.Picture, facing * _bones[slot.Bone] * slot.Placement,
                              GetColor() * Color{.A = alpha});
    }
}

float Skeleton::AnimationTime() const
{
    // Subtracting as doubles keeps short steps exact when the clock is large. Looping wraps the
    // result: 2.25 seconds into a duration of 1 gives 0.25. Otherwise time runs on past the end,
    // where Sample holds the last keys.
    const double elapsed = Time::Now() - _startTime;
    return static_cast<float>(_isLooping ? std::fmod(elapsed, _playing->Animation->Duration) : elapsed);
}

} // namespace zembrolt
