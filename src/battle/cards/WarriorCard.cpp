/*
 * Shows a warrior with its cost and passes taps on together with that warrior's data. Init fills
 * the views that Load has found, so Load has to come first, and then follows the energy count,
 * which decides whether the button can be used.
 */
#include "battle/cards/WarriorCard.h"

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(WarriorCard);

void WarriorCard::Init(const zembrolt::WarriorUnitData& warriorUnitData,
                       const BattlefieldWarriorsDataContainer& warriors, const WarriorsVisualDataContainer& visuals,
                       TapAction innerAction, IUpdatingValue<int>* energyCountValue)
{
    _warriorUnitData = warriorUnitData;
    _energyCost = warriors.GetWarriorElementData(warriorUnitData).WarriorsMarketData.EnergyCost;
    _energyCountValue = energyCountValue;

    _innerButton->SetEnabled(innerAction != nullptr);
    _innerButton->SetOnClick(*this, [this, action = std::move(innerAction)] {
        if (action)
            action(_warriorUnitData);
    });

    const auto& [universe, culture, warrior, isAllie] = warriorUnitData;
    _iconImage->SetSprite(visuals.GetData(universe, culture, warrior)->ViewSprite);
    _energyCount->SetText(std::to_string(_energyCost));

    // Called once directly, after the cost and the count are set, so the button is right before
    // the first change arrives.
    CheckOnEnergyChanged();
    _energyListener = energyCountValue ? energyCountValue->Subscribe([this] { CheckOnEnergyChanged(); }) : Tie();
}

void WarriorCard::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _iconImage = Require<Image>("iconImage");
    _innerButton = Require<Button>("innerButton");
    _energyCount = Require<Text>("energyCount");
}

void WarriorCard::CheckOnEnergyChanged()
{
    // Equal is enough: a cost of 3 can be paid with 3. Without a count the button is left as it
    // is.
    if (_energyCountValue)
        _innerButton->SetInteractable(_energyCountValue->Value() >= _energyCost);
}

} // namespace zembrolt
