#pragma once

#include "engine/render/Image.h"
#include "engine/toolkit/Button.h"
#include "ui/tutorials/TutorialHintBanner.h"

namespace zembrolt {

/// The settings of one step that guides the player to a button. Name the fields in the order in which they stand:
///
///     {.Button = _startButton, .YShiftRatio = -1, .XShiftRatio = 0.5f, .Angle = 90, .IsBlocker = true}
struct ButtonTapTutorialData {
    /// Only its own node and those below are lifted over the dimmer, so its look belongs there.
    Handle<zembrolt::Button> Button;
    bool IsUnderPopups = false;
    /// How far the hand stands below and to the right of the target's middle, in halves of the target's size.
    float YShiftRatio = 0.75f;
    float XShiftRatio = 0.75f;
    /// Degrees, counter-clockwise. At 0 the hand points up and to the left, and the arrow straight down.
    float Angle = 30;
    bool IsWorldSpace = false;
    /// Dims the screen and has the player tap a copy above the dimmer. The real button's action runs at the end.
    bool IsBlocker = false;
    int TapCount = 1;
    /// Seconds before the hand shows.
    float Delay = 0;
    /// Its sprite (such as ui/hole) and its rectangle cut the hole in the dimmer. It may be transparent or hidden.
    Handle<Image> BlockerHoleTemplate;
    bool StartFromCenter = false;
    bool HideImmediately = true;
    bool ShowBlockerAnimation = true;
    /// For the layer's own banner, once the dimmer is up.
    std::optional<zembrolt::TutorialHintBannerData> TutorialHintBannerData;
    /// The copy's size, unless zero.
    Vec2 Size{0};
    bool IsHandNeeded = true;
    /// The arrow points at the hole, not at the button.
    bool IsArrowInsteadOfHand = false;
};

} // namespace zembrolt
