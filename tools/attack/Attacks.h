#pragma once

#include "Save.h"
#include "engine/host/Engine.h"

#include <optional>

namespace zembrolt {

/// One run of an attack. The same settings give the same run, except for the moment of a kill.
struct Trial {
    /// Its seed is the run's.
    EngineOptions Options;
    /// How long a run is, for the attacks that can go on for ever.
    int Steps = 0;
    /// To start from, in place of a new or a made-up game.
    std::optional<Save> StartingSave;
    /// A file system that may be filled to the brim.
    std::filesystem::path SmallDisk;
    /// Holds a folder of examples for each reader.
    std::filesystem::path Corpus = "tools/attack/corpus";

    std::uint64_t Seed() const { return Options.Seed; }
};

// Each says in a line what it has done, or throws a Fault. docs/testing.md tells what each must show.

std::string AttackWithMonkey(const Trial& trial);
/// The seed is the second at which the game is restarted.
std::string AttackWithRestart(const Trial& trial);
/// Plays one game twice: quitting at once must leave the same save as collecting everything first.
std::string AttackWithQuit(const Trial& trial);
std::string AttackWithKill(const Trial& trial);
std::string AttackWithDamagedSave(const Trial& trial);
std::string AttackWithFailingDisk(const Trial& trial);
/// The fuzzer's targets under any compiler: their examples, and blind mutations of them.
std::string AttackReaders(const Trial& trial);

} // namespace zembrolt
