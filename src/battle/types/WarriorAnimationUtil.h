#pragma once

#include "battle/types/WarriorData.h"

namespace zembrolt {

BOOST_DEFINE_ENUM_CLASS(AnimationType, Idle, Walk, Attack)

/// The names by which the skeletons know their skins and animations.
class WarriorAnimationUtil {
public:
    static std::string GetSkinName(CultureType cultureType, bool isAlie);
    /// The same for both sides. An animation type that is no member logs an error and gives an empty text.
    static std::string AnimationName(const WarriorUnitData& warriorUnitData, AnimationType animationType);
};

} // namespace zembrolt
