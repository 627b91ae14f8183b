/*
 * Fetches a JSON configuration on a thread of its own and hands it over on the caller's side.
 * Fetch starts the thread and keeps it in Pending; DeliverAnswer polls it, replaces Values, fires
 * FetchCompleted and completes the task, in that order. The lookups read only Values, which the
 * thread does not touch, so they need no lock.
 */
#include "engine/services/RemoteConfigService.h"

#include "engine/base/Errors.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"

#include <future>
#include <map>
#include <thread>

namespace zembrolt {
namespace {

using namespace std::chrono_literals;

// Both forms are made when the answer is parsed. A JSON string on gives the Text on and the Json
// "on" with its quotes; a JSON true gives True and true.
struct ConfigValue {
    std::string Text;
    std::string Json;
};
using Config = std::map<std::string, ConfigValue, std::less<>>;

std::string TextOf(const JsonValue& value)
{
    if (value.IsBool())
        return value.AsBool() ? "True" : "False";
    return value.IsString() ? value.AsString() : value.Dump();
}

Config ParseConfig(std::string_view text)
{
    Config config;
    for (const auto& [key, value] : JsonValue::Parse(text, "the answer").Members())
        config[key] = {TextOf(value), value.Dump()};
    return config;
}

/// A thread that downloads and parses one answer. It touches nothing but what it owns.
class FetchThread {
public:
    explicit FetchThread(std::string address)
    {
        // The work holds its own address and a share of the flag, not this object, because a
        // detached thread can outlive it.
        std::packaged_task<Config()> work([address = std::move(address), isCancelled = _isCancelled] {
            return ParseConfig(Download(address, RemoteConfigService::MaxAnswerBytes, *isCancelled));
        });
        // The future has to be taken before the task is moved into the thread.
        _result = work.get_future();
        _thread = std::thread(std::move(work));
    }

    // A name lookup or a stuck disk cannot be cancelled, and quitting does not wait for one.
    ~FetchThread()
    {
        *_isCancelled = true;
        // TakeResult has already joined the thread, so there is nothing left to wait for.
        if (!_thread.joinable())
            return;
        if (WaitFor(CancelLimit))
            _thread.join();
        else
            _thread.detach();
    }

    // A limit of zero makes this a poll. It must not be called after TakeResult, which uses up the
    // future.
    bool WaitFor(std::chrono::milliseconds limit) const { return _result.wait_for(limit) == std::future_status::ready; }

    /// The thread ends first, so that it is not the one to destroy an exception that the caller is reading.
    Config TakeResult()
    {
        _thread.join();
        // Throws here whatever the download or the parsing threw on the thread.
        return _result.get();
    }

private:
    static constexpr auto CancelLimit = 200ms;

    std::shared_ptr<std::atomic<bool>> _isCancelled = std::make_shared<std::atomic<bool>>(false);
    std::future<Config> _result;
    std::thread _thread;
};

struct PendingFetch {
    Task Done;
    /// None when there is no address.
    std::unique_ptr<FetchThread> Thread;
    bool WasWaitedFor = false;
};

struct ServiceState {
    // An address set to empty differs from none set: it turns fetching off, where none falls back
    // to the settings.
    std::optional<std::string> Address;
    std::string UserId;
    Config Values;
    std::optional<PendingFetch> Pending;
    Signal<const ConfigResponse&> FetchCompleted;
};

ServiceState& State()
{
    return Process::Local<ServiceState>();
}

ConfigOrigin TakeAnswer(FetchThread& thread)
{
    try {
        // A failed fetch throws before the assignment, so the earlier values stay in force
        // although the origin is then Default.
        State().Values = thread.TakeResult();
        return ConfigOrigin::Remote;
    } catch (const std::exception& error) {
        Log::Warning("The remote configuration could not be fetched: {}", error.what());
        return ConfigOrigin::Default;
    }
}

std::string Lookup(std::string_view key, std::string ConfigValue::*form, std::string_view fallback)
{
    const auto found = State().Values.find(key);
    return found == State().Values.end() ? std::string(fallback) : found->second.*form;
}

} // namespace

std::string RemoteConfigService::Address()
{
    return State().Address ? *State().Address : Settings::Get("remoteConfig");
}

void RemoteConfigService::SetAddress(std::string address)
{
    State().Address = std::move(address);
}

void RemoteConfigService::SetCustomUserId(std::string userId)
{
    State().UserId = std::move(userId);
}

Task RemoteConfigService::Fetch(std::string_view userAttributes, std::string_view appAttributes)
{
    ServiceState& state = State();
    if (!state.Pending) {
        Log::Info("Fetching the remote configuration for {} with {} and {}", state.UserId, userAttributes,
                  appAttributes);
        const std::string address = Address();
        // Without an address there is no thread, and the next DeliverAnswer replies with Default.
        state.Pending = PendingFetch{.Thread = address.empty() ? nullptr : std::make_unique<FetchThread>(address)};
    }
    // A call that joins a fetch under way shares its task, and its own attributes go unused.
    return state.Pending->Done;
}

Signal<const ConfigResponse&>& RemoteConfigService::FetchCompleted()
{
    return State().FetchCompleted;
}

bool RemoteConfigService::HasKey(std::string_view key)
{
    return State().Values.contains(key);
}

std::string RemoteConfigService::GetString(std::string_view key, std::string_view fallback)
{
    return Lookup(key, &ConfigValue::Text, fallback);
}

std::string RemoteConfigService::GetJson(std::string_view key, std::string_view fallback)
{
    return Lookup(key, &ConfigValue::Json, fallback);
}

void RemoteConfigService::WaitForPendingFetch(std::chrono::milliseconds limit)
{
    std::optional<PendingFetch>& pending = State().Pending;
    // The flag is turned last, so only a fetch that has a thread is marked. The outcome of the
    // wait is ignored because DeliverAnswer polls again.
    if (pending && pending->Thread && !std::exchange(pending->WasWaitedFor, true))
        pending->Thread->WaitFor(limit);
}

void RemoteConfigService::DeliverAnswer()
{
    ServiceState& state = State();
    if (!state.Pending || (state.Pending->Thread && !state.Pending->Thread->WaitFor(0ms)))
        return;
    // Pending is emptied before the listeners run, so a Fetch made by one of them starts afresh
    // instead of joining the fetch being delivered.
    const PendingFetch fetch = *std::exchange(state.Pending, std::nullopt);
    const ConfigResponse response{fetch.Thread ? TakeAnswer(*fetch.Thread) : ConfigOrigin::Default};
    // Guarded so that a failing listener does not keep the task from completing.
    RunGuarded([&] { state.FetchCompleted.Fire(response); });
    fetch.Done.Complete();
}

} // namespace zembrolt
