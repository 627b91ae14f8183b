#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembrolt {

enum class Platform { Desktop, Android };

/// What the game may ask of the machine it runs on. Only the network's state is read from the hardware.
class Device {
public:
    static Platform GetPlatform();
    /// The language of the device's locale by its English name: "English", "Spanish", "ChineseSimplified", and
    /// "Unknown" for one that has no name here.
    static std::string SystemLanguage();
    /// '.' or ',', as the device's locale has it.
    static char DecimalSeparator();

    /// The number that --version prints.
    static std::string_view Version();
    static std::string_view ApplicationId();
    /// Random, made on first use and kept in the preferences.
    static std::string Identifier();

    // Wishes that the host of a real window carries out.

    static bool IsScreenSleepAllowed();
    static void SetScreenSleepAllowed(bool isAllowed);
    static int FrameRate();
    static void SetFrameRate(int framesPerSecond);

    /// Whether a network interface other than loopback is up and has a link, whatever the game is set to fetch.
    static bool IsNetworkReachable();
    /// Dictates the answer above, until std::nullopt gives the question back to the machine.
    static void OverrideNetworkReachable(std::optional<bool> isReachable);

    /// Shows a web page in the browser. Anything but a plain http or https address is refused with a warning.
    static void OpenUrl(std::string_view url);
    /// The pages that a windowless run was asked for, since it opens none.
    static const std::vector<std::string>& OpenedUrls();

    // For the Engine.

    static void Start(std::string_view locale, bool isWindowless);
    /// The locale that the environment asks for, such as "es_ES.UTF-8".
    static std::string EnvironmentLocale();
};

} // namespace zembrolt
