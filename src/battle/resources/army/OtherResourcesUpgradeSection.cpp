/*
 * Shows the energy rate and the castle's health with their prices, and passes clicks on to the
 * actions in the popup's data. After an action returns, the block it concerns is read from the
 * record again, so a refused payment just redraws the same figures. Nothing here listens for
 * changes, so a change made elsewhere is not shown until the next redraw.
 */
#include "battle/resources/army/OtherResourcesUpgradeSection.h"

#include "core/utils/StringExtensions.h"
#include "engine/text/Text.h"
#include "ui/sound/ClickSound.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(OtherResourcesUpgradeSection);

void OtherResourcesUpgradeSection::Init(const BattleResourcesPopupData& data)
{
    // Only a pointer is kept, so the data must outlive the section's use, and Init must come
    // before any click.
    _data = &data;
    _energyUpgradeButton->SetOnClick(*this, WithClickSound(data.SoundManager, [this] { UpgradeEnergy(); }));
    _castleUpgradeButton->SetOnClick(*this, WithClickSound(data.SoundManager, [this] { UpgradeCastle(); }));
    SetEnergyBlockView();
    SetCastleBlockView();
}

void OtherResourcesUpgradeSection::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _energyPerSec = Require<Text>("energyPerSec");
    _energyPerSecCost = Require<Text>("energyPerSecCost");
    _energyUpgradeButton = Require<Button>("energyUpgradeButton");
    _energyMaxLevelObject = Require("energyMaxLevelObject");
    _castleHealth = Require<Text>("castleHealth");
    _castleHealthCost = Require<Text>("castleHealthCost");
    _castleUpgradeButton = Require<Button>("castleUpgradeButton");
}

void OtherResourcesUpgradeSection::UpgradeEnergy()
{
    // The action has to update the record before it returns, as the redraw follows at once.
    _data->UpgradeEnergyGeneration();
    SetEnergyBlockView();
}

void OtherResourcesUpgradeSection::UpgradeCastle()
{
    _data->UpgradeCastleHealth();
    SetCastleBlockView();
}

void OtherResourcesUpgradeSection::SetEnergyBlockView()
{
    const auto [rate, cost] = _data->Resources().EnergyPerSecondData;
    // At the maximum or above it, the button gives way to the max-level mark, so exactly one of
    // the two is active. The price text is still written.
    const bool isMax = rate >= BattleResourcesData::MaxEnergyPerSecond;
    _energyPerSec->SetTerm("Popups/BattleResourcesPopup_PerSecond", ToCompactString(rate));
    _energyPerSecCost->SetText("<sprite=2>" + ToCompactString(cost));
    _energyUpgradeButton->SetActive(!isMax);
    _energyMaxLevelObject->SetActive(isMax);
}

void OtherResourcesUpgradeSection::SetCastleBlockView()
{
    // Unlike energy, castle health is compared with no maximum here, so its button is left as it
    // is.
    const auto [health, cost] = _data->Resources().CastleHealthData;
    _castleHealth->SetText(ToCompactString(health));
    _castleHealthCost->SetText("<sprite=2>" + ToCompactString(cost));
}

} // namespace zembrolt
