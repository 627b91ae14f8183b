#pragma once

#include "engine/base/Random.h"

#include <iterator>
#include <stdexcept>
#include <vector>

namespace zembrolt {

/// A copy of a list or array; an empty one for none.
template <class List>
auto GetClone(const List* data)
{
    using Copy = std::vector<std::ranges::range_value_t<List>>;
    return data ? Copy(std::begin(*data), std::end(*data)) : Copy();
}

/// Throws std::out_of_range for an empty list.
template <class List>
const auto& GetRandomItem(const List& items)
{
    if (std::empty(items))
        throw std::out_of_range("An empty list has no item to pick");
    return items[Random::Range(0, static_cast<int>(std::size(items)))];
}

template <class List>
void Shuffle(List& data)
{
    const int count = static_cast<int>(std::size(data));
    for (int i = 0; i < count - 1; ++i)
        std::iter_swap(std::begin(data) + i, std::begin(data) + Random::Range(i, count));
}

} // namespace zembrolt
