/*
 * Gives described enumerations their names at compile time and looks members up by value or name.
 * Boost.Describe's list of members becomes one constant array for each enumeration, NamedMembers,
 * which the functions and the fmt formatter below draw on.
 */
#pragma once

#include "engine/base/Format.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zembrolt {

/// An enumeration declared with BOOST_DEFINE_ENUM_CLASS or followed by BOOST_DESCRIBE_ENUM. It formats as its
/// member's name.
template <class Enum>
concept DescribedEnum = boost::describe::has_describe_enumerators<Enum>::value;

namespace detail {

template <class Enum>
struct NamedMember {
    Enum Value;
    std::string_view Name;
};

// Only Enum is given by the caller. The list's type and its members are deduced from the argument,
// whose value is not used. An enumeration without members does not compile, as std::array cannot
// deduce its type from nothing.
template <class Enum, template <class...> class List, class... Members>
constexpr auto NameMembers(List<Members...>)
{
    return std::array{NamedMember<Enum>{Members::value, Members::name}...};
}

template <class Enum>
inline constexpr auto NamedMembers = NameMembers<Enum>(boost::describe::describe_enumerators<Enum>());

} // namespace detail

/// Every member, in the order of declaration.
template <DescribedEnum Enum>
constexpr auto EnumMembers()
{
    std::array<Enum, detail::NamedMembers<Enum>.size()> members{};
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i] = detail::NamedMembers<Enum>[i].Value;
    return members;
}

template <DescribedEnum Enum>
constexpr auto EnumNames()
{
    std::array<std::string_view, detail::NamedMembers<Enum>.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = detail::NamedMembers<Enum>[i].Name;
    return names;
}

/// Empty for a value that is no member.
template <DescribedEnum Enum>
constexpr std::string_view EnumName(Enum value)
{
    // Where two members share a value, the one declared first gives the name.
    for (const auto& member : detail::NamedMembers<Enum>) {
        if (member.Value == value)
            return member.Name;
    }
    return {};
}

template <DescribedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name)
{
    // The name has to match exactly, including upper and lower case.
    for (const auto& member : detail::NamedMembers<Enum>) {
        if (member.Name == name)
            return member.Value;
    }
    return std::nullopt;
}

} // namespace zembrolt

template <class Enum>
struct fmt::formatter<Enum, char, std::enable_if_t<zembrolt::DescribedEnum<Enum>>> : zembrolt::PlainFormatter {
    auto format(Enum value, fmt::format_context& context) const
    {
        const std::string_view name = zembrolt::EnumName(value);
        // A value without a name is written as its number, so a stray 7 shows as "7" rather than
        // as nothing.
        return name.empty() ? Write(context, std::to_string(static_cast<int>(value))) : Write(context, name);
    }
};
