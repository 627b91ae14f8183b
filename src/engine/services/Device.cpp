/*
 * Answers questions about the machine from one DeviceState, which Start fills from a locale and
 * the kind of run. Settings such as the frame rate are only stored here for others to read. The
 * identifier lives in Prefs instead, and reachability comes from the network interfaces unless it
 * has been overridden.
 */
#include "engine/services/Device.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Locale.h"
#include "engine/services/Network.h"

#include <algorithm>
#include <cstdlib>

namespace zembrolt {
namespace {

constexpr std::string_view IdentifierKey = "DeviceIdentifier";

struct DeviceState {
    // Views a literal in the locale table, so it needs no copy. Empty until Start has run.
    std::string_view Language;
    char DecimalSeparator = '.';
    bool IsWindowless = true;
    bool IsScreenSleepAllowed = true;
    int FrameRate = 60;
    // Empty means that the machine is asked; false is an answer in its own right.
    std::optional<bool> DictatedReachability;
    std::vector<std::string> OpenedUrls;
};

DeviceState& State()
{
    return Process::Local<DeviceState>();
}

bool IsWebAddress(std::string_view url)
{
    const auto isUrlCharacter = [](char c) {
        // Bytes above 127 fail whether char is signed or not: as negatives they are below the
        // space, as positives above the tilde.
        return c > ' ' && c <= '~' && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
    };
    // The comparison is exact, so a scheme in capitals is refused too.
    return (url.starts_with("https://") || url.starts_with("http://")) && std::ranges::all_of(url, isUrlCharacter);
}

} // namespace

Platform Device::GetPlatform()
{
#ifdef __ANDROID__
    return Platform::Android;
#else
    return Platform::Desktop;
#endif
}

std::string Device::SystemLanguage()
{
    return std::string(State().Language);
}

char Device::DecimalSeparator()
{
    return State().DecimalSeparator;
}

std::string_view Device::Version()
{
    return ZEMBROLT_VERSION;
}

std::string_view Device::ApplicationId()
{
    return ZEMBROLT_APPLICATION_ID;
}

std::string Device::Identifier()
{
    // An empty string counts as no identifier yet, so one is made and stored, and later calls
    // return the same.
    if (Prefs::GetString(IdentifierKey).empty())
        Prefs::SetString(IdentifierKey, Random::NewGuid());
    return Prefs::GetString(IdentifierKey);
}

bool Device::IsScreenSleepAllowed()
{
    return State().IsScreenSleepAllowed;
}

void Device::SetScreenSleepAllowed(bool isAllowed)
{
    State().IsScreenSleepAllowed = isAllowed;
}

int Device::FrameRate()
{
    return State().FrameRate;
}

void Device::SetFrameRate(int framesPerSecond)
{
    State().FrameRate = std::max(framesPerSecond, 1);
}

bool Device::IsNetworkReachable()
{
    if (State().DictatedReachability)
        return *State().DictatedReachability;
    return IsAnyNetworkInterfaceUp();
}

void Device::OverrideNetworkReachable(std::optional<bool> isReachable)
{
    State().DictatedReachability = isReachable;
}

void Device::OpenUrl(std::string_view url)
{
    try {
        // Thrown to the handler below, so that a refused address and a browser that cannot be
        // opened end in the same warning.
        if (!IsWebAddress(url))
            throw std::runtime_error("it is not a plain http or https address");
        if (State().IsWindowless)
            State().OpenedUrls.emplace_back(url);
        else
            ShowInBrowser(std::string(url));
        Log::Info("Opening the page {}", url);
    } catch (const std::runtime_error& error) {
        // The address may be one that was refused for its characters, so it is logged quoted and
        // escaped.
        Log::Warning("The page {:?} cannot be opened: {}", url, error.what());
    }
}

const std::vector<std::string>& Device::OpenedUrls()
{
    return State().OpenedUrls;
}

void Device::Start(std::string_view locale, bool isWindowless)
{
    State().Language = LanguageOfLocale(locale);
    State().DecimalSeparator = DecimalSeparatorOfLocale(locale);
    State().IsWindowless = isWindowless;
}

std::string Device::EnvironmentLocale()
{
    // The first variable that is set and not empty wins. With LC_ALL empty and LANG at
    // "de_DE.UTF-8", the result is "de_DE.UTF-8" if LC_MESSAGES is unset.
    for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* const value = std::getenv(variable); value && *value)
            return value;
    }
    return "C";
}

} // namespace zembrolt
