#include "engine/base/JsonSalvage.h"

#include <fmt/format.h>

namespace zembrolt {

using detail::MaxDepth;
using detail::Throw;

namespace {

/// Looks at brackets outside texts alone, which is enough for a text that parses. The parser's own callback could say
/// the same, but it costs as much again for each object in an array as the array holds.
bool IsNestedTooDeep(std::string_view text)
{
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (isInText) {
            if (character == '\\')
                ++at;
            else if (character == '"')
                isInText = false;
        } else if (character == '"') {
            isInText = true;
        } else if (character == '[' || character == '{') {
            if (++depth > MaxDepth)
                return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

/// What the parser would let pass: a depth that the tree could not be copied at, and a NUL, which it takes for the end
/// of the text, so that whatever follows would be lost without a word.
std::optional<std::string> FindFaultOutsideTheParser(std::string_view text)
{
    if (IsNestedTooDeep(text))
        return fmt::format("nested more than {} deep", MaxDepth);
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return fmt::format("a NUL at byte {}", nul);
    return std::nullopt;
}

} // namespace

JsonValue JsonValue::Parse(std::string_view text, std::string source, JsonOrigin origin)
{
    if (const std::optional<std::string> fault = FindFaultOutsideTheParser(text))
        Throw(origin, fmt::format("{}: {}", source, *fault));
    detail::JsonRead read = detail::ReadJsonText(text, detail::JsonReading::Strict);
    if (read.Break)
        Throw(origin, fmt::format("{}: {:.200}", source, read.Break->Message));
    return {std::move(read.Root), std::move(source), origin};
}

std::optional<std::string> JsonValue::FindFault(std::string_view text)
{
    if (std::optional<std::string> fault = FindFaultOutsideTheParser(text))
        return fault;
    // Reads and builds nothing, and remembers the parser's word for the first fault.
    struct FaultFinder : nlohmann::json_sax<Json> {
        bool null() override { return true; }
        bool boolean(bool /*value*/) override { return true; }
        bool number_integer(number_integer_t /*value*/) override { return true; }
        bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
        bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
        bool string(string_t& /*value*/) override { return true; }
        bool binary(binary_t& /*value*/) override { return true; }
        bool start_object(std::size_t /*count*/) override { return true; }
        bool key(string_t& /*key*/) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t /*count*/) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                         const nlohmann::detail::exception& error) override
        {
            Fault = fmt::format("{:.200}", error.what());
            return false;
        }
        std::optional<std::string> Fault;
    } finder;
    Json::sax_parse(text, &finder);
    return finder.Fault;
}

} // namespace zembrolt
