/*
 * Reads and writes the preferences file and the store of records inside it, and offers the file
 * helpers and the temporary folder that the attacks work with. The store is itself a JSON text
 * held as one preference, so reaching a record means parsing twice, and changing one means writing
 * the store anew.
 */
#include "Save.h"

#include "engine/base/Json.h"

#include <fstream>
#include <sstream>

namespace zembrolt {
namespace {

PrefsValues ParseTexts(std::string_view json)
{
    PrefsValues::Members texts;
    for (const auto& [key, value] : JsonValue::Parse(json, "the save").Members())
        texts.emplace_back(key, value.AsString());
    return PrefsValues::FromText(std::move(texts));
}

} // namespace

Save Save::Parse(std::string_view text)
{
    return {ParseTexts(text)};
}

Save Save::ReadFrom(const std::filesystem::path& folder)
{
    return Parse(ReadFile(folder / FileName));
}

std::string Save::Text() const
{
    return WriteTexts(Prefs);
}

std::string Save::Pref(std::string_view key) const
{
    const auto found = Prefs.find(key);
    return found == Prefs.end() ? std::string() : found->second;
}

PrefsValues Save::Records() const
{
    return Prefs.contains(StoreKey) ? ParseTexts(Pref(StoreKey)) : PrefsValues();
}

void Save::SetRecord(const std::string& name, std::string text)
{
    PrefsValues records = Records();
    records[name] = std::move(text);
    Prefs[StoreKey] = WriteTexts(records);
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ostringstream text;
    // A missing file inserts nothing, so it reads the same as an empty one.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, std::string_view text)
{
    // Flushing inside the condition lets a failed write show before the stream is destroyed.
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush))
        throw std::runtime_error(file.string() + " cannot be written");
}

ScratchFolder::ScratchFolder(const std::filesystem::path& parent)
{
    std::string pattern = parent / "zembrolt-attack-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("No folder can be made in " + parent.string());
    _path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace zembrolt
