#include "battle/resources/army/SquadStrip.h"

#include "battle/cards/WarriorCard.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(SquadStrip);

void SquadStrip::Show(const BattleResourcesPopupData& data, SelectedWarrior& selectedWarrior)
{
    const std::vector<WarriorUnitData>& squad = data.Resources().SelectedWarriors;
    while (_cards.size() < squad.size())
        _cards.push_back(&_cardLayout.Instantiate<WarriorCard>(GetNode()));

    const auto showMember = [&sounds = data.SoundManager, &selectedWarrior](const WarriorUnitData& member) {
        sounds.PlaySfx(SfxText::ButtonClick);
        selectedWarrior.SetValue(member);
    };
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i]->SetActive(i < squad.size());
        if (i < squad.size())
            _cards[i]->Init(squad[i], data.BattlefieldWarriorsDataContainer, data.WarriorsVisualDataContainer,
                            showMember);
    }
}

void SquadStrip::Load(const JsonValue& properties)
{
    properties.AllowOnly({"card"});
    _cardLayout = properties.Get<Layout>("card");
}

} // namespace zembrolt
