/*
 * Appends a text unchanged to a format call's output.
 */
#include "engine/base/Format.h"

namespace zembrolt {

fmt::appender PlainFormatter::Write(fmt::format_context& context, std::string_view text)
{
    return fmt::format_to(context.out(), "{}", text);
}

} // namespace zembrolt
