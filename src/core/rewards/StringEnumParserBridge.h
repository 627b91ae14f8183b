#pragma once

#include "core/rewards/RewardTypes.h"

#include <functional>

namespace zembrolt {

enum class WarriorType;

/// The parsers with which saved records turn stored names back into members. The composition root installs them
/// before any record is loaded.
class StringEnumParserBridge {
public:
    template <class Enum>
    using Parser = std::function<Enum(std::string_view)>;

    static void Init(Parser<WarriorType> parseWarriorType, Parser<RewardElementType> parseRewardUnitType);

    static WarriorType ParseWarriorType(std::string_view text);
    static RewardElementType ParseRewardUnitType(std::string_view text);
};

} // namespace zembrolt
