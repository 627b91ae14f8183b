/*
 * Downloads an address into memory, checks for a network and opens the browser. Download
 * classifies the address first, and the class decides the rules that SetUpRequest gives libcurl;
 * Perform then drives the transfer while Body collects the answer up to a limit. Failures come out
 * of Download and ShowInBrowser as runtime errors.
 */
#include "engine/services/Network.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <stdexcept>

namespace zembrolt {
namespace {

constexpr long TimeLimitSeconds = 30;
constexpr long MaxRedirects = 5;
constexpr int CancelCheckMilliseconds = 20;

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

std::string UrlPart(CURLU& url, CURLUPart part)
{
    char* text = nullptr;
    // On failure the text stays null, and the part reads as empty.
    curl_url_get(&url, part, &text, 0);
    const Owned<char, curl_free> owned(text);
    return text ? text : "";
}

bool IsLoopback(const std::string& host)
{
    in_addr address{};
    // Every address whose first byte is 127 counts, since the shift drops the lower 24 bits:
    // 0x7F000001 leaves 0x7F.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

struct Body {
    static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* context)
    {
        Body& body = *static_cast<Body*>(context);
        // Text never exceeds MaxBytes, so the subtraction cannot wrap. With a limit of 10 and 8
        // bytes held, a block of 3 is refused; returning 0 for it makes libcurl end with
        // CURLE_WRITE_ERROR, which Download reports as too long.
        if (count > body.MaxBytes - body.Text.size())
            return 0;
        body.Text.append(bytes, count);
        return count;
    }

    std::size_t MaxBytes;
    std::string Text;
};

void SetUpRequest(CURL* request, const std::string& address, AddressKind kind, Body& body)
{
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "https,http,file");
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, TimeLimitSeconds);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Body::Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    if (kind == AddressKind::ThisMachine) {
        // A request to this machine goes through no proxy and follows no redirect, so it cannot be
        // led elsewhere by either.
        curl_easy_setopt(request, CURLOPT_NOPROXY, "*");
    } else {
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
}

// Uses the multi interface because it hands control back between steps, so the flag is looked at
// again after about 20 milliseconds of waiting at most.
CURLcode Perform(CURL* request, const std::atomic<bool>& isCancelled)
{
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), request);
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !isCancelled)
        curl_multi_poll(multi.get(), nullptr, 0, CancelCheckMilliseconds, nullptr);
    // Only a finished transfer has a message; a cancelled one has none and counts as aborted. The
    // result is copied before the handle is removed, because removal invalidates the message.
    const CURLMsg* const message = curl_multi_info_read(multi.get(), &count);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return result;
}

} // namespace

// With the parser that the request itself will use, so that the two cannot disagree about the host.
AddressKind ClassifyAddress(const std::string& address)
{
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return AddressKind::Refused;
    const std::string scheme = UrlPart(*url, CURLUPART_SCHEME);
    if (scheme == "file" || ((scheme == "http" || scheme == "https") && IsLoopback(UrlPart(*url, CURLUPART_HOST))))
        return AddressKind::ThisMachine;
    return scheme == "https" ? AddressKind::Elsewhere : AddressKind::Refused;
}

std::string Download(const std::string& address, std::size_t maxBytes, const std::atomic<bool>& isCancelled)
{
    const AddressKind kind = ClassifyAddress(address);
    if (kind == AddressKind::Refused)
        throw std::runtime_error("the address must be https, http on this machine, or file");

    // Declared before the request, which points to it, and so destroyed after it.
    Body body{maxBytes};
    const Owned<CURL, curl_easy_cleanup> request(curl_easy_init());
    SetUpRequest(request.get(), address, kind, body);
    const CURLcode result = Perform(request.get(), isCancelled);
    if (result == CURLE_WRITE_ERROR)
        throw std::runtime_error(fmt::format("the answer is longer than {} bytes", maxBytes));
    if (result != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(result));

    long status = 0; // A file has none.
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // A redirect that was not followed, such as a 302, also ends here.
    if (status != 0 && status != 200)
        throw std::runtime_error(fmt::format("the server answered with status {}", status));
    return std::move(body.Text);
}

bool IsAnyNetworkInterfaceUp()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // Not knowing must not lock the player out.
    const Owned<ifaddrs, freeifaddrs> owned(first);
    // Every interface has an entry, with or without an address.
    constexpr unsigned int UpWithLink = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The mask includes the loopback flag but the expected value does not, so an interface
        // passes only when it is up, running and not loopback.
        if ((entry->ifa_flags & (UpWithLink | IFF_LOOPBACK)) == UpWithLink)
            return true;
    }
    return false;
}

void ShowInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        throw std::runtime_error(SDL_GetError());
}

} // namespace zembrolt
