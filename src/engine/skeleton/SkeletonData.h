#pragma once

#include "engine/base/Json.h"

namespace zembrolt {

struct Rig;
struct RigAnimation;

/// An animation as one skin plays it, with the rig that it moves.
struct SkinAnimation {
    const zembrolt::Rig* Rig;
    const RigAnimation* Animation;
};

/// The skins and animations of a family of figures, stored as assets/skeletons/<name>.json:
///
///     {"skins": {"knights-red": {"rigs": ["knights/rider", "knights/page"], "recolor": {"#2F7FE0": "#E0452F"}}}}
///
/// A skin is a set of rigs (see Rig.h) with colours swapped in their pictures. An animation belongs to one rig of a
/// skin, so choosing the animation chooses the figure, and it has the same length in every skin.
class SkeletonData {
public:
    /// No data.
    SkeletonData() = default;
    /// Loaded once in a process.
    static SkeletonData Load(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const SkeletonData&) const = default;

    bool HasSkin(std::string_view skin) const;
    /// Valid for as long as this data is held.
    std::optional<SkinAnimation> FindAnimation(std::string_view skin, std::string_view animation) const;
    /// In seconds.
    std::optional<float> FindDuration(std::string_view animation) const;

private:
    struct Data;
    struct Cache;

    std::shared_ptr<const Data> _data;
};

/// The data's name.
void ReadJson(const JsonValue& json, SkeletonData& data);

} // namespace zembrolt
