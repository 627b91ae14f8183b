#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace zembrolt {

/// The first row that passes the test, or null. Tables are looked up this way, so a later duplicate is never read.
template <class Rows, class Test>
auto* FindRow(Rows& rows, Test test)
{
    const auto row = std::ranges::find_if(rows, test);
    return row == std::ranges::end(rows) ? nullptr : &*row;
}

/// The first row with that key in the given field, or null.
template <class Rows, class Field, class Key>
auto* FindRow(Rows& rows, Field field, const Key& key)
{
    return FindRow(rows, [&](const auto& row) { return std::invoke(field, row) == key; });
}

/// The same for a row that must be there. Throws std::out_of_range, which names the table and the key.
template <class Rows, class Field, class Key>
auto& RequireRow(Rows& rows, Field field, const Key& key, std::string_view tableName)
{
    if (auto* const row = FindRow(rows, field, key))
        return *row;
    throw std::out_of_range(fmt::format("The table of {} has no row for {}", tableName, key));
}

} // namespace zembrolt
