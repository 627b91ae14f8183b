/*
 * Keeps two parser functions that are supplied from outside and forwards texts to them. Init must
 * run before either Parse method, as both read the state that it fills.
 */
#include "core/rewards/StringEnumParserBridge.h"

#include "engine/base/Process.h"

namespace zembrolt {

namespace {

struct InstalledParsers {
    StringEnumParserBridge::Parser<WarriorType> ParseWarriorType;
    StringEnumParserBridge::Parser<RewardElementType> ParseRewardUnitType;
};

template <class Enum>
Enum ParseWith(const StringEnumParserBridge::Parser<Enum>& parser, std::string_view text)
{
    // Also true if Init was given an empty function. Without this test, calling it would throw
    // std::bad_function_call, which does not point to the cause.
    if (!parser)
        throw std::logic_error("StringEnumParserBridge.Init has not been called");
    return parser(text);
}

} // namespace

void StringEnumParserBridge::Init(Parser<WarriorType> parseWarriorType, Parser<RewardElementType> parseRewardUnitType)
{
    // Replaces both parsers at once, so a second call leaves nothing of the first.
    Process::Local<InstalledParsers>() = {std::move(parseWarriorType), std::move(parseRewardUnitType)};
}

WarriorType StringEnumParserBridge::ParseWarriorType(std::string_view text)
{
    return ParseWith(Process::Local<InstalledParsers>().ParseWarriorType, text);
}

RewardElementType StringEnumParserBridge::ParseRewardUnitType(std::string_view text)
{
    return ParseWith(Process::Local<InstalledParsers>().ParseRewardUnitType, text);
}

} // namespace zembrolt
