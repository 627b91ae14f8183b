#pragma once

#include "battle/types/BattleTypes.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace zembrolt {

/// A warrior's portrait on a card or in the army's grid.
struct SeenWarrior {
    CultureType Culture{};
    WarriorType Type{};
    /// Only the grid shows them.
    int Stars = 0;
    /// Empty while it takes no taps.
    std::optional<Vec2> Pixel;

    bool Is(const SeenWarrior& other) const { return Culture == other.Culture && Type == other.Type; }
};

/// Reads the screen as a person does. It knows what is shown and nothing of the tables or the save. A path is node
/// names with slashes between them, each at any depth below the one before; hidden nodes are passed over.
class Eyes {
public:
    /// Where to tap each button at or below the path that would take a tap now.
    static std::vector<Vec2> Buttons(std::string_view path);
    static std::optional<Vec2> Button(std::string_view path);
    /// The button that a hint has lifted over its dimmer.
    static std::optional<Vec2> GuidedButton();
    static bool IsGuided();
    static bool Shows(std::string_view path);

    /// The number on a label such as "12.3K", whatever icon goes with it. 0 if the label is not showing.
    static double Amount(std::string_view path);

    /// By the scenery. Empty before there is any.
    static std::optional<CultureType> Era();
    /// The unlocked warriors of the army's grid, row by row from the earliest.
    static std::vector<SeenWarrior> Roster();
    static std::vector<SeenWarrior> Cards(std::string_view path);
};

} // namespace zembrolt
