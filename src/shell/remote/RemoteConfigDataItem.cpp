/*
 * Turns the text of an item into a whole number, a flag or a scenario, and lists the default
 * items. Each getter trims the text and hands it to a parser that yields an empty optional on
 * failure; ValueOrWarn then logs the failure and falls back to the type's zero value.
 */
#include "shell/remote/RemoteConfigDataItem.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zembrolt {
namespace {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For text of blanks alone the search gives npos, and npos + 1 wraps round to 0, so the result
    // is empty.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Reading must reach the end, so "12a" is refused, as are "+5" and a number too large for int.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text)
{
    const auto is = [&](std::string_view word) {
        // Only the text is lowered, so the words must be given in lower case. The unsigned char
        // matters, as tolower is undefined for most negative values.
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    return is("true") || is("false") ? std::optional(is("true")) : std::nullopt;
}

template <class T>
T ValueOrWarn(const RemoteConfigDataItem& item, std::optional<T> value, std::string_view expected)
{
    if (!value)
        Log::Warning("Could not parse remote config value '{}'\n{:?} is not {}", item.Key, item.Value, expected);
    // None must stay first in AbTestScenario to be the fallback.
    return value.value_or(T());
}

} // namespace

int RemoteConfigDataItem::GetInt() const
{
    return ValueOrWarn(*this, ParseInt(Trim(Value)), "a whole number");
}

bool RemoteConfigDataItem::GetBool() const
{
    return ValueOrWarn(*this, ParseBool(Trim(Value)), "True or False");
}

AbTestScenario RemoteConfigDataItem::GetAbScenario() const
{
    return ValueOrWarn(*this, EnumFromName<AbTestScenario>(Trim(Value)), "a test scenario");
}

std::string RemoteConfigDataItem::ToString() const
{
    return fmt::format("{}({}): {}", Key, DataType, Value);
}

std::vector<RemoteConfigDataItem> RemoteConfigDataItems::GetRemoteConfigDataItems() const
{
    return {{RemoteConfigDataKey::MinimalGameVersion, DataType::StringDataType, "1.0"}};
}

std::vector<RemoteConfigDataItem> RemoteConfigCustomDataItems::GetRemoteConfigDataItems() const
{
    std::vector<RemoteConfigDataItem> items = RemoteConfigDataItems::GetRemoteConfigDataItems();
    items.emplace_back(RemoteConfigDataCustomKey::IsInterstitialActive, DataType::BoolDataType, "False");
    items.emplace_back(RemoteConfigDataCustomKey::EnemyWaveInterval, DataType::IntDataType, "10");
    return items;
}

} // namespace zembrolt
