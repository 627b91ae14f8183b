#pragma once

#include <future>
#include <string>
#include <string_view>
#include <thread>

namespace zembrolt {

/// A real HTTP server on a free port of this machine. It takes one request and holds it until Answer is called.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Nothing listens there once the server is gone.
    std::string Address() const;
    /// Sends these bytes as they are, now or when the request comes, and hangs up.
    void Answer(std::string bytes);
    /// Blocks until the request has come.
    std::string Request() const { return _received.get(); }

    static std::string Response(std::string_view body, std::string_view status = "200 OK");

private:
    void Serve();

    int _listener;
    int _port = 0;
    std::promise<std::string> _request;
    std::shared_future<std::string> _received = _request.get_future();
    std::promise<std::string> _answer;
    std::future<std::string> _answered = _answer.get_future();
    bool _hasAnswer = false;
    std::thread _thread;
};

} // namespace zembrolt
