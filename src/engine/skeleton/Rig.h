#pragma once

#include "engine/render/Sprite.h"

namespace zembrolt {

/// How a value gets from one key to the next.
enum class KeyCurve { Smooth, Linear, In, Out, Step };

/// A value over time. One number is kept in x.
struct Track {
    struct Key {
        float Time = 0;
        Vec2 Value{0};
        KeyCurve Curve = KeyCurve::Smooth;
    };

    /// Before the first key and after the last, that key's value; without keys, `fallback`.
    Vec2 Sample(float time, Vec2 fallback) const;

    std::vector<Key> Keys;
};

/// The tracks of one animation, by the index of the bone or slot.
struct RigAnimation {
    struct BoneTracks {
        Track Rotate;
        Track Translate;
        Track Scale;
    };

    std::string Name;
    float Duration = 0;
    std::vector<BoneTracks> Bones;
    std::vector<Track> SlotAlphas;
};

/// One figure: a tree of bones, the pictures that ride on them and its animations. It is stored as
/// assets/skeletons/<name>.json, in canvas units and degrees, standing on the origin and facing right:
///
///     {"bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 40, "rotation": 0}],
///      "slots": [{"name": "torso", "bone": "body", "picture": "knight/torso", "x": 0, "y": 12, "alpha": 1}],
///      "animations": {"wave": {"duration": 1,
///          "bones": {"body": {"rotate": [[0, 0], [0.5, 3]], "translate": [[0, 0, 0]], "scale": [[0, 1, 1]]}},
///          "slots": {"torso": {"alpha": [[0, 0, "step"], [0.9, 1]]}}}}}
///
/// Parents come before their children and slots go from back to front. A key is its time, its numbers and perhaps the
/// curve to the next: smooth (the default), linear, in, out or step. Turns and moves add to the bone's own.
struct Rig {
    struct Bone {
        std::string Name;
        /// Negative for none.
        int Parent = -1;
        Vec2 Position{0};
        float Rotation = 0;
    };

    struct Slot {
        std::string Name;
        int Bone = 0;
        Sprite Picture;
        /// Of the picture's centre, in the bone's space.
        Affine Placement;
        float Alpha = 1;
    };

    static Rig Read(const JsonValue& json, const Recolor& recolor);

    /// Where every bone is at that time, in the figure's space.
    void Pose(const RigAnimation& animation, float time, std::vector<Affine>& bones) const;

    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
    std::vector<RigAnimation> Animations;
};

} // namespace zembrolt
