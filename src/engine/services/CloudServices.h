#pragma once

#include "engine/scene/Task.h"

#include <string>

namespace zembrolt {

/// The two ways in which a sign-in can fail.
class AuthenticationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class RequestFailedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The platform on which a player signs in.
class ICloudServices {
public:
    virtual ~ICloudServices() = default;

    virtual Task Initialize() = 0;
    /// Fails with an AuthenticationError or a RequestFailedError.
    virtual Task SignInAnonymously() = 0;
    /// Empty until signed in.
    virtual std::string PlayerId() const = 0;
};

/// The game's own platform: a player gets a random id, and nothing leaves the machine.
class CloudServices final : public ICloudServices {
public:
    /// The process's one.
    static CloudServices& Instance();

    Task Initialize() override;
    Task SignInAnonymously() override;
    std::string PlayerId() const override { return _playerId; }

private:
    bool _isInitialized = false;
    std::string _playerId;
};

} // namespace zembrolt
