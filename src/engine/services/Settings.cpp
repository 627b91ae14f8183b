/*
 * Answers each lookup from a parsed settings.json that Process::Local keeps, so the file is not
 * read per call.
 */
#include "engine/services/Settings.h"

#include "engine/base/Assets.h"
#include "engine/base/Process.h"

namespace zembrolt {
namespace {

struct SettingsFile {
    JsonValue Json = Assets::ReadJsonFile("settings.json");
};

} // namespace

std::string Settings::Get(std::string_view key)
{
    return Process::Local<SettingsFile>().Json[key].AsString();
}

} // namespace zembrolt
