/*
 * Fills the strip with a card for each squad member and turns a tap on a card into a change of the
 * shared selection, which the other sections follow.
 */
#include "battle/resources/army/SquadStrip.h"

#include "battle/cards/WarriorCard.h"
#include "ui/widgets/FillViews.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SquadStrip);

void SquadStrip::Show(const BattleResourcesPopupData& data, SelectedWarrior& selectedWarrior)
{
    // Holds references to the sound manager and the selection, so both must outlive the cards that
    // can call it.
    const auto showMember = [&sounds = data.SoundManager, &selectedWarrior](const WarriorUnitData& member) {
        sounds.PlaySfx(SfxText::ButtonClick);
        selectedWarrior.SetValue(member);
    };
    const auto fill = [&](WarriorCard& card, const WarriorUnitData& member) {
        card.Init(member, data.BattlefieldWarriorsDataContainer, data.WarriorsVisualDataContainer, showMember);
    };
    FillViews(_cards, _cardLayout, GetNode(), data.Resources().SelectedWarriors, fill);
}

void SquadStrip::Load(const JsonValue& properties)
{
    properties.AllowOnly({"card"});
    _cardLayout = properties.Get<Layout>("card");
}

} // namespace zembrolt
