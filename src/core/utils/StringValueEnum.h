#pragma once

#include "engine/base/Enums.h"

#include <array>
#include <optional>
#include <string_view>

namespace zembrolt {

/// The display string of one member of an enumeration. An enumeration gets its strings from a function named
/// StringValues beside it:
///
///     constexpr auto StringValues(Season)
///     {
///         return std::to_array<StringValue<Season>>({{Season::Spring, "spring"}, {Season::Fall, "fall"}});
///     }
template <class Enum>
struct StringValue {
    Enum Member;
    std::string_view Value;
};

/// For an enumeration whose members are displayed by their own names.
template <DescribedEnum Enum>
constexpr auto NamesAsStringValues()
{
    constexpr auto members = EnumMembers<Enum>();
    std::array<StringValue<Enum>, members.size()> values{};
    for (std::size_t i = 0; i < members.size(); ++i)
        values[i] = {members[i], EnumName(members[i])};
    return values;
}

class StringValueEnum {
public:
    /// Nothing for a member without a display string and for a value that is no member.
    template <class Enum>
    static constexpr std::optional<std::string_view> GetStringValue(Enum value)
    {
        for (const StringValue<Enum>& entry : StringValues(value)) {
            if (entry.Member == value)
                return entry.Value;
        }
        return std::nullopt;
    }
};

} // namespace zembrolt
