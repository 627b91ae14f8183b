/*
 * Turns a unit's culture, side and type into the text keys for skins and animations, throwing for
 * a culture or warrior type that has no name.
 */
#include "battle/types/WarriorAnimationUtil.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace zembrolt {
namespace {

/// In the order of CultureType.
constexpr auto SkinNames = std::to_array<std::string_view>({"stone_age", "farm_age", "spartan_age", "renaissance_age",
                                                            "modern_age", "space_age", "neolithic_age", "bronze_age",
                                                            "samurai_age", "british_age", "worldwar_age", "robot_age"});
// Compares the counts alone, so a new culture's name must also stand at its enum position.
static_assert(SkinNames.size() == EnumMembers<CultureType>().size());

} // namespace

std::string WarriorAnimationUtil::GetSkinName(CultureType cultureType, bool isAlie)
{
    // A negative value wraps to a huge index, so the one comparison below rejects both ends.
    const auto index = static_cast<std::size_t>(cultureType);
    if (index >= SkinNames.size())
        throw ArgumentOutOfRange("cultureType", cultureType);
    return std::string(SkinNames[index]) + (isAlie ? "" : "-enemy");
}

std::string WarriorAnimationUtil::AnimationName(const WarriorUnitData& warriorUnitData, AnimationType animationType)
{
    const CultureType culture = warriorUnitData.CultureType;
    const WarriorType warrior = warriorUnitData.WarriorType;
    const std::optional<std::string_view> stem = StringValueEnum::GetStringValue(warrior);
    if (!stem)
        throw ArgumentOutOfRange("warriorType", warrior);

    switch (animationType) {
    case AnimationType::Idle:
        return fmt::format("idle_{}", *stem);
    case AnimationType::Walk:
        return fmt::format("walk_{}", *stem);
    case AnimationType::Attack:
        // A swordsman has one attack for all cultures, ending in "_all". Others append the
        // culture's skin name, such as "_space_age"; passing true keeps "-enemy" out, so both
        // sides share the animation.
        return fmt::format("hit_{}_{}", *stem, warrior == WarriorType::Swordsman ? "all" : GetSkinName(culture, true));
    }
    Log::Error("Can't find {} animation for {} {}", animationType, culture, warrior);
    return {};
}

} // namespace zembrolt
