#pragma once

#include "Dice.h"
#include "engine/base/Enums.h"
#include "engine/host/Engine.h"

#include <optional>
#include <string>
#include <vector>

namespace zembrolt {

/// How a player's start can end before the game is there.
enum class EarlyEnd {
    /// Offline: the start waits at the no-internet popup, and the game is closed there.
    AtTheOfflinePopup,
    /// An orderly quit in the first frames.
    QuitAtOnce,
    /// SIGKILL as soon as a write has replaced the file or its last good copy, or once the game is there if nothing was
    /// written by then.
    KilledAtTheFirstWrite,
};
BOOST_DESCRIBE_ENUM(EarlyEnd, AtTheOfflinePopup, QuitAtOnce, KilledAtTheFirstWrite)

/// What a start that ended early logged, and how it ended.
struct EarlyStart {
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    /// Such as "quit after 12 frames".
    std::string Description;
    /// Whether a write replaced the file or its copy before the end.
    bool HasWritten = false;
};

/// None for one run in two; otherwise each way as often, and a quit within the first second.
struct EarlyEndChoice {
    EarlyEnd End = EarlyEnd::QuitAtOnce;
    int QuitFrame = 0;
};
std::optional<EarlyEndChoice> RollEarlyEnd(Dice& dice);

/// Starts the game on whatever the folder holds, and ends the start that way; a quit comes after that many frames. A
/// kill takes the game in a process of its own, whose log lines come back from it. Throws a Fault if the game does not
/// get that far.
EarlyStart EndStartEarly(const EngineOptions& options, const std::filesystem::path& folder, EarlyEnd end,
                         int quitFrame = 0);

} // namespace zembrolt
