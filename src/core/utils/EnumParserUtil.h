#pragma once

#include "engine/base/Enums.h"
#include "engine/base/Errors.h"

namespace zembrolt {

/// Reads a member of an enumeration from its exact name. Display strings are not names.
class EnumParserUtil {
public:
    template <DescribedEnum Enum>
    static constexpr std::optional<Enum> TryParseEnumFromString(std::string_view data)
    {
        return EnumFromName<Enum>(data);
    }

    template <DescribedEnum Enum>
    static Enum Parse(std::string_view data)
    {
        if (const std::optional<Enum> member = TryParseEnumFromString<Enum>(data))
            return *member;
        throw FormatError(fmt::format("{} is not declared!", data));
    }
};

} // namespace zembrolt
