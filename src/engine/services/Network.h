#pragma once

// What the services need of the world outside. The backend supplies it.

#include <atomic>
#include <string>

namespace zembrolt {

enum class AddressKind {
    /// Not an address, or one that is not safe to fetch, such as plain http to another machine.
    Refused,
    /// A file, or http or https on a loopback address.
    ThisMachine,
    /// https to another machine.
    Elsewhere,
};

AddressKind ClassifyAddress(const std::string& address);

/// Blocks until the whole answer has arrived. Throws std::runtime_error on any failure: a refused address, a bad
/// certificate, an error status, more than `maxBytes`, or `isCancelled` being set. No message repeats the address,
/// which may hold a password.
std::string Download(const std::string& address, std::size_t maxBytes, const std::atomic<bool>& isCancelled);

/// Whether an interface is switched on and has a link: a cable plugged in, a wireless network joined. Loopback does
/// not count. True when the system cannot be asked.
bool IsAnyNetworkInterfaceUp();

/// Hands the address to the desktop's browser, without a shell. Throws std::runtime_error if that cannot be done.
void ShowInBrowser(const std::string& url);

} // namespace zembrolt
