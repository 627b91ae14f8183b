/*
 * Turns a figure's JSON into a Rig and works out where its bones are at a given time. Reading goes
 * from bones to slots to animations, because each stage turns names into indices into the parts
 * read before it. Pose then samples the tracks of every bone and joins each result to the
 * parent's, which relies on the order that reading has enforced.
 */
#include "engine/skeleton/Rig.h"

#include "engine/base/Properties.h"

#include <algorithm>

namespace zembrolt {
namespace {

// Maps the share t of the way between two keys, 0 to 1, to the share of the change made by then.
// At t = 0.25 Smooth gives 0.156, In 0.0625 and Out 0.4375. Step stays at 0, so the earlier key's
// value holds until the next key's time.
float Bend(KeyCurve curve, float t)
{
    switch (curve) {
    case KeyCurve::Smooth:
        return t * t * (3 - 2 * t);
    case KeyCurve::Linear:
        return t;
    case KeyCurve::In:
        return t * t;
    case KeyCurve::Out:
        return t * (2 - t);
    case KeyCurve::Step:
        return 0;
    }
    return t;
}

KeyCurve ReadCurve(const JsonValue& json)
{
    // The position in this list is cast to the enum, so the order must be that of KeyCurve: "in"
    // is at 2, as is KeyCurve::In.
    constexpr std::string_view names[] = {"smooth", "linear", "in", "out", "step"};
    const auto* const name = std::ranges::find(names, json.AsString());
    if (name == std::end(names))
        json.FailExpectingOneOf(names);
    return static_cast<KeyCurve>(name - names);
}

Track ReadTrack(const JsonValue& owner, std::string_view name, std::size_t numberCount)
{
    Track track;
    // A track that is not there stays empty, and Sample then answers with its fallback.
    if (!owner.Has(name))
        return track;
    for (const JsonValue& json : owner[name].Items()) {
        const std::vector<JsonValue> parts = json.Items();
        if (parts.size() != numberCount + 1 && parts.size() != numberCount + 2)
            json.Fail(fmt::format("a time, {} more and perhaps a curve", numberCount));
        // With one number, parts[1] and parts[numberCount] are the same element, so [0.5, 3] gives
        // the value (3, 3) and readers take x.
        const Track::Key key{parts[0].As<float>(),
                             {parts[1].As<float>(), parts[numberCount].As<float>()},
                             parts.size() == numberCount + 2 ? ReadCurve(parts.back()) : KeyCurve::Smooth};
        // Equal times are let through and make a jump: from that time on, the later key of the two
        // counts.
        if (!track.Keys.empty() && key.Time < track.Keys.back().Time)
            json.Fail("keys in the order of their times");
        track.Keys.push_back(key);
    }
    return track;
}

template <class Part>
int IndexOf(const std::vector<Part>& parts, const std::string& name, const JsonValue& place)
{
    const auto found = std::ranges::find(parts, name, &Part::Name);
    if (found == parts.end())
        place.Fail(fmt::format("\"{}\" to have been declared", name));
    return static_cast<int>(found - parts.begin());
}

Rig::Bone ReadBone(const JsonValue& json, const Rig& rig)
{
    json.AllowOnly({"name", "parent", "x", "y", "rotation"});
    Rig::Bone bone{json.Get<std::string>("name")};
    // The rig holds only the bones read so far, so a bone that names itself or a later one as its
    // parent fails here. This gives every parent a lower index than its children.
    if (const auto parent = json.Find("parent"))
        bone.Parent = IndexOf(rig.Bones, parent->AsString(), *parent);
    json.Read("x", bone.Position.x);
    json.Read("y", bone.Position.y);
    json.Read("rotation", bone.Rotation);
    return bone;
}

Rig::Slot ReadSlot(const JsonValue& json, const Rig& rig, const Recolor& recolor)
{
    json.AllowOnly({"name", "bone", "picture", "x", "y", "rotation", "alpha"});
    Rig::Slot slot{json.Get<std::string>("name"), IndexOf(rig.Bones, json["bone"].AsString(), json["bone"])};
    if (!Sprite::Exists(json["picture"].AsString()))
        json["picture"].Fail("the path of a picture");
    slot.Picture = Sprite::Load(json["picture"].AsString(), recolor);

    Vec2 position(0);
    float rotation = 0;
    json.Read("x", position.x);
    json.Read("y", position.y);
    json.Read("rotation", rotation);
    json.Read("alpha", slot.Alpha);
    slot.Placement = Affine::From(position, rotation, Vec2(1));
    return slot;
}

RigAnimation ReadAnimation(std::string name, const JsonValue& json, const Rig& rig)
{
    json.AllowOnly({"duration", "bones", "slots"});
    RigAnimation animation{std::move(name), AsPositive(json["duration"])};

    // Every bone gets an entry, with empty tracks if the animation does not mention it, because
    // Pose indexes this list by bone without a check. The slots' alphas below are sized for
    // Skeleton::Draw in the same way.
    animation.Bones.resize(rig.Bones.size());
    for (const auto& [bone, tracks] : json.Find("bones").value_or(JsonValue()).Members()) {
        tracks.AllowOnly({"rotate", "translate", "scale"});
        animation.Bones[IndexOf(rig.Bones, bone, tracks)] = {
            ReadTrack(tracks, "rotate", 1), ReadTrack(tracks, "translate", 2), ReadTrack(tracks, "scale", 2)};
    }
    animation.SlotAlphas.resize(rig.Slots.size());
    for (const auto& [slot, tracks] : json.Find("slots").value_or(JsonValue()).Members()) {
        tracks.AllowOnly({"alpha"});
        animation.SlotAlphas[IndexOf(rig.Slots, slot, tracks)] = ReadTrack(tracks, "alpha", 1);
    }
    return animation;
}

} // namespace

Vec2 Track::Sample(float time, Vec2 fallback) const
{
    if (Keys.empty())
        return fallback;
    // Finds the first key later than `time`, so a key exactly at `time` already counts as reached.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& key = *(next - 1);
    if (next == Keys.end())
        return key.Value;
    // The curve is the earlier key's. The divisor is above zero even among keys of equal times,
    // since next->Time > time >= key.Time.
    return Lerp(key.Value, next->Value, Bend(key.Curve, (time - key.Time) / (next->Time - key.Time)));
}

Rig Rig::Read(const JsonValue& json, const Recolor& recolor)
{
    json.AllowOnly({"bones", "slots", "animations"});
    Rig rig;
    for (const JsonValue& bone : json["bones"].Items())
        rig.Bones.push_back(ReadBone(bone, rig));
    for (const JsonValue& slot : json["slots"].Items())
        rig.Slots.push_back(ReadSlot(slot, rig, recolor));
    for (const auto& [name, animation] : json["animations"].Members())
        rig.Animations.push_back(ReadAnimation(name, animation, rig));
    return rig;
}

void Rig::Pose(const RigAnimation& animation, float time, std::vector<Affine>& bones) const
{
    bones.resize(Bones.size());
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        const Bone& bone = Bones[i];
        const RigAnimation::BoneTracks& tracks = animation.Bones[i];
        const Affine local =
            Affine::From(bone.Position + tracks.Translate.Sample(time, Vec2(0)),
                         bone.Rotation + tracks.Rotate.Sample(time, Vec2(0)).x, tracks.Scale.Sample(time, Vec2(1)));
        // The parent's entry was filled earlier in this loop, as its index is lower. The product
        // hands the parent's turn, move and scale down to the child.
        bones[i] = bone.Parent < 0 ? local : bones[bone.Parent] * local;
    }
}

} // namespace zembrolt
