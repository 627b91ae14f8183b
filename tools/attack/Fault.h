#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace zembrolt {

/// What an attack throws when the game has broken a promise. It is no runtime_error, so nothing that expects bad
/// input swallows it.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class... Values>
void MustHold(bool isTrue, fmt::format_string<Values...> complaint, Values&&... values)
{
    if (!isTrue)
        throw Fault(fmt::vformat(complaint, fmt::make_format_args(values...)));
}

} // namespace zembrolt
