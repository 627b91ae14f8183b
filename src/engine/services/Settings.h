#pragma once

#include <string>
#include <string_view>

namespace zembrolt {

/// The addresses and other texts of assets/settings.json, which differ from one release to another.
class Settings {
public:
    /// A key that is not there is a ContentError.
    static std::string Get(std::string_view key);
};

} // namespace zembrolt
