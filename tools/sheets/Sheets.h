#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/host/Engine.h"
#include "tour/ScreenTour.h"

namespace zembrolt {

// Each plays with the options given, overwriting the preferences in their data folder, and draws into `folder`.

/// A page with a row for each warrior of each side and a column for each pose.
void DrawWarriors(CultureType culture, EngineOptions options, const std::filesystem::path& folder);
/// A battle on the culture's field, as a series of frames.
void DrawFight(CultureType culture, const EngineOptions& options, const std::filesystem::path& folder);
/// The leg's screens together, and each in a file of its own.
void DrawScreens(const TourLeg& leg, const EngineOptions& options, const std::filesystem::path& folder);

} // namespace zembrolt
