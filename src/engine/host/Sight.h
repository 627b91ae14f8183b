#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace zembrolt {

class Button;
class Text;

/// A button that a tap at that pixel would trigger.
struct SeenButton {
    std::string Name;
    Vec2 Pixel{0};
};

/// A whole pixel at which the hit test finds the button: its middle, or else some other part that is not covered.
std::optional<Vec2> FindTapPixel(const Button& button);

/// Whether any of the text is drawn on the screen, in front or not.
bool IsShowing(const Text& text);

} // namespace zembrolt
