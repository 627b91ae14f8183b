/*
 * Reading compares with the very words that writing produces, so the two directions cannot drift
 * apart.
 */
#include "core/utils/FlagText.h"

#include "engine/base/Errors.h"

#include <boost/algorithm/string/predicate.hpp>
#include <fmt/core.h>

namespace zembrolt {

const char* FlagText(bool flag)
{
    return flag ? "True" : "False";
}

bool ParseFlag(std::string_view text)
{
    // The whole text must match: "1" or "true " with a space throws.
    for (const bool flag : {true, false}) {
        if (boost::iequals(text, FlagText(flag)))
            return flag;
    }
    throw FormatError(fmt::format("\"{}\" is neither True nor False", text));
}

} // namespace zembrolt
