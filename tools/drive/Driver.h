#pragma once

#include "engine/base/Json.h"
#include "engine/base/Lifetime.h"
#include "engine/host/Harness.h"

#include <mutex>

namespace zembrolt {

/// Carries out the commands of docs/drive.md on a harness, one line at a time.
class Driver {
public:
    Driver(GameDefinition game, const EngineOptions& options);

    /// Returns the answer: one line of JSON, without the line break.
    std::string Execute(const std::string& line);

    bool HasEnded() const { return _harness.HasEnded(); }
    /// Quits, if no command has, and returns the exit status.
    int Quit();

private:
    /// Throws if the command fails. What it has to say goes into the open object of `answer`.
    void Dispatch(const std::string& line, JsonWriter& answer);
    std::vector<std::string> TakeErrors();

    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    Tie _logListener;
    Harness _harness;
    std::optional<int> _exitStatus;
};

} // namespace zembrolt
