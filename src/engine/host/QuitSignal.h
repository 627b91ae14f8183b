#pragma once

namespace zembrolt {

/// Turns SIGINT and SIGTERM into a request for an orderly quit, which every GameRun heeds between frames.
class QuitSignal {
public:
    static void Install();
    static bool WasReceived();
};

} // namespace zembrolt
