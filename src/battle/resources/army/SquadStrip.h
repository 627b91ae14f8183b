#pragma once

#include "battle/resources/army/BattleResourcesPopupData.h"
#include "engine/scene/Layout.h"

namespace zembrolt {

class WarriorCard;

/// A card for each member of the squad, in the squad's order. A tap on one shows that warrior.
///
///     "card"   the layout of a card
class SquadStrip final : public Component {
public:
    static constexpr std::size_t Capacity = BattleResourcesData::SquadCapacity;

    void Show(const BattleResourcesPopupData& data, SelectedWarrior& selectedWarrior);

    void Load(const JsonValue& properties) override;

private:
    Layout _cardLayout;
    /// Those beyond the squad's size are hidden until they are needed again.
    std::vector<WarriorCard*> _cards;
};

} // namespace zembrolt
