#pragma once

#include "core/utils/StringValueEnum.h"
#include "engine/base/Enums.h"

namespace zembrolt {

/// A self-contained part of the game scene, with a root controller of its own.
BOOST_DEFINE_ENUM_CLASS(GameLocation, Battlefield)

constexpr auto StringValues(GameLocation)
{
    return NamesAsStringValues<GameLocation>();
}

struct GameLocationData {
    GameLocation Location = GameLocation::Battlefield;

    std::string ToString() const { return fmt::format("Location: {}", Location); }
    friend bool operator==(const GameLocationData&, const GameLocationData&) = default;
};

struct GameLocationUtil {
    static constexpr auto AllLocations = EnumMembers<GameLocation>();
};

} // namespace zembrolt
