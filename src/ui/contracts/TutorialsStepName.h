#pragma once

#include "engine/base/Enums.h"

namespace zembrolt {

/// The steps in which the game teaches itself. Saves hold their names.
BOOST_DEFINE_ENUM_CLASS(TutorialsStepName, Intro, BattlefieldIntro, WarriorGenerate, OpenResourcesPopup,
                        ResourcesPopup1, ResourcesPopup2, OpenUniverseInfoPopup, UniverseInfoPopup1, UniverseInfoPopup2)

} // namespace zembrolt
