#pragma once

#include <algorithm>
#include <functional>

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

} // namespace zembrolt
