/*
 * Serves a single HTTP exchange over a TCP socket on a background thread. Two promises link it to
 * the test: the thread hands over the request through one and waits on the other for the reply.
 * Answer may come before or after the request, but only once, since a promise can be set a single
 * time.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zembrolt {

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM, 0))
{
    // The port is left at 0, so the system picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, 1) != 0 || getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("No loopback port could be opened");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer()
{
    // Without an answer the thread could wait in Serve for good, and join would never return.
    if (!_hasAnswer)
        Answer("");
    // On Linux this wakes an accept that no client has reached.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string LoopbackServer::Address() const
{
    return fmt::format("http://127.0.0.1:{}/config.json", _port);
}

void LoopbackServer::Answer(std::string bytes)
{
    _hasAnswer = true;
    _answer.set_value(std::move(bytes));
}

std::string LoopbackServer::Response(std::string_view body, std::string_view status)
{
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

void LoopbackServer::Serve()
{
    const int client = accept(_listener, nullptr, nullptr);
    if (client < 0)
        return;
    std::string request;
    // Reads up to the blank line that ends the headers; a body would stay unread.
    for (char byte = 0; !request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;)
        request += byte;
    _request.set_value(request);

    const std::string answer = _answered.get();
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
}

} // namespace zembrolt
