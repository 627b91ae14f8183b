#pragma once

#include "core/utils/EnumParserUtil.h"
#include "core/utils/StringValueEnum.h"

#include <algorithm>

namespace zembrolt {

BOOST_DEFINE_ENUM_CLASS(RewardType, BoosterCard, Currency, Element)

/// What an element reward grants. Chests and tickets are counted; double speed and premium last some minutes.
BOOST_DEFINE_ENUM_CLASS(RewardElementType, None, SilverChest, GoldChest, EpicChest, InvasionTicket, Game2xSpeed,
                        Premium)

/// The members' own names. None is never displayed.
constexpr auto StringValues(RewardElementType)
{
    constexpr auto names = NamesAsStringValues<RewardElementType>();
    std::array<StringValue<RewardElementType>, names.size() - 1> values{};
    std::copy(names.begin() + 1, names.end(), values.begin());
    return values;
}

class RewardTypeUtil {
public:
    static constexpr std::array ChestTypes{RewardElementType::SilverChest, RewardElementType::GoldChest,
                                           RewardElementType::EpicChest};

    static bool IsChest(RewardElementType elementType) { return std::ranges::count(ChestTypes, elementType) > 0; }
    /// By the member's exact name. Throws FormatError.
    static RewardElementType Parse(std::string_view data) { return EnumParserUtil::Parse<RewardElementType>(data); }
};

} // namespace zembrolt
