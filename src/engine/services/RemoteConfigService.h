#pragma once

#include "engine/base/Enums.h"
#include "engine/base/Signal.h"
#include "engine/scene/Task.h"

#include <chrono>
#include <string>

namespace zembrolt {

BOOST_DEFINE_ENUM_CLASS(ConfigOrigin, Default, Cached, Remote)

struct ConfigResponse {
    ConfigOrigin RequestOrigin = ConfigOrigin::Default;
};

/// Fetches the remote configuration, one JSON object from key to value, off the main thread. The address is https,
/// http on this machine, or file. With no address, or on any failure, the answer's origin is Default. The request is
/// a plain GET: the user id and the attributes go no further than the log.
class RemoteConfigService {
public:
    static constexpr std::size_t MaxAnswerBytes = 1 << 20;

    /// The last one set, or else "remoteConfig" of the settings. May be empty.
    static std::string Address();
    static void SetAddress(std::string address);

    static void SetCustomUserId(std::string userId);

    /// The task never fails, and completes just after FetchCompleted has fired. A call during a fetch joins it.
    static Task Fetch(std::string_view userAttributes = "{}", std::string_view appAttributes = "{}");
    /// Fires on the main thread, at the start of a frame.
    static Signal<const ConfigResponse&>& FetchCompleted();

    // The last configuration that arrived.

    static bool HasKey(std::string_view key);
    /// A text as it stands, a boolean as "True" or "False", and anything else as JSON.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static std::string GetJson(std::string_view key, std::string_view fallback = "{}");

    /// Lets a fetch that is under way finish in real time, so that it is answered in the next frame however fast the
    /// frames run. Each fetch is waited for only once: one that outlasts the limit is left to the game's time-out.
    static void WaitForPendingFetch(std::chrono::milliseconds limit);

    /// The stage of a frame, for the Engine.
    static void DeliverAnswer();
};

} // namespace zembrolt
