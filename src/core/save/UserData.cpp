#include "core/save/UserData.h"

#include "engine/base/Json.h"
#include "engine/prefs/PrefsAssembly.h"

#include <algorithm>

namespace zembrolt {

UserData::UserData(std::string_view jsonString)
{
    if (jsonString.empty())
        return;
    if (auto texts = JsonValue::ParseTexts(jsonString)) {
        for (auto& [key, value] : *texts)
            _nameToValue[std::move(key)] = {std::move(value)};
        return;
    }
    // A record written as an object rather than as its text is taken as that text, and written as a text again. What
    // else the store holds is no record, and as many members as a text can hold are read in linear time.
    if (const std::optional<std::string> fault = JsonValue::FindFault(jsonString))
        throw FormatError(fmt::format("UserData: {}", *fault));
    const JsonValue json = JsonValue::ParseForgiving(jsonString, "UserData");
    for (const auto& [key, value] : json.Members()) {
        if (!value.IsNull())
            _nameToValue[key] = {value.IsString() ? value.AsString() : value.Dump(),
                                 value.IsString() || value.IsObject()};
    }
    _isCut = !json.Salvage().Cuts.empty();
}

// By the rule of the preferences' own texts: the members that read whole, and the one that the break cuts.
UserData UserData::Salvage(std::string_view jsonString, std::string& cutKey, std::string& fault)
{
    PrefsText salvaged = PrefsText::Salvage(jsonString);
    cutKey = salvaged.Cut ? salvaged.Cut->first : "";
    fault = std::move(salvaged.Fault);
    UserData data;
    for (const auto& [key, value] : std::move(salvaged).Salvaged())
        data._nameToValue[key] = {value};
    return data;
}

std::vector<std::string> UserData::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : _nameToValue)
        keys.push_back(key);
    return keys;
}

std::string UserData::GetJsonString() const
{
    std::size_t size = 2;
    for (const auto& [key, value] : _nameToValue) {
        if (value.Written.empty()) {
            JsonWriter writer;
            writer.BeginObject();
            writer.Key(key);
            writer.String(value.Text);
            value.Written = writer.Text().substr(1);
        }
        size += value.Written.size() + 1;
    }
    // Made at its full size at once, since a damaged store can be long and is written at every save.
    std::string text;
    text.reserve(size);
    text += '{';
    for (const auto& [key, value] : _nameToValue) {
        if (text.size() > 1)
            text += ',';
        text += value.Written;
    }
    text += '}';
    return text;
}

std::string UserData::GetValue(const std::string& key) const
{
    const auto entry = _nameToValue.find(key);
    return entry == _nameToValue.end() ? std::string() : entry->second.Text;
}

void UserData::SetValue(const std::string& key, std::string data)
{
    _nameToValue[key] = {std::move(data)};
}

std::vector<std::string> UserData::NonTextKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : _nameToValue) {
        if (!value.IsText)
            keys.push_back(key);
    }
    return keys;
}

bool UserData::HasRecords() const
{
    return std::ranges::any_of(_nameToValue,
                               [](const auto& entry) { return entry.second.IsText && !entry.second.Text.empty(); });
}

void UserData::CheckNullData()
{
    std::erase_if(_nameToValue, [](const auto& entry) { return !entry.second.IsText || entry.second.Text.empty(); });
}

} // namespace zembrolt
