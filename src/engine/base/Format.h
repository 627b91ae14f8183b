#pragma once

#include <fmt/format.h>

#include <string_view>

namespace zembrolt {

/// Base of the formatters of our own types, which take no format options. Deriving from one of fmt's formatters
/// would compile its whole number and padding machinery into every source that logs such a value.
struct PlainFormatter {
    static constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }

protected:
    static fmt::appender Write(fmt::format_context& context, std::string_view text);
};

} // namespace zembrolt
