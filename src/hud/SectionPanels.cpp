/*
 * Implements the battle section and the buttons that lead from one section to another. BattlePanel
 * swaps its start button for the speed controls and the coin counter, and passes speed resets on
 * to the speed controller. SectionPanelButton reports its own section through a callback, and
 * shows or hides itself according to the section that is selected.
 */
#include "hud/SectionPanels.h"

#include "battle/currency_service/CurrenciesManager.h"
#include "core/currency/CurrencyCounter.h"
#include "engine/text/Text.h"
#include "hud/GameSpeedButtonsController.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(WorldPanel);
ZEMBROLT_COMPONENT(BattlePanel);
ZEMBROLT_COMPONENT(SectionPanelButton);

void BattlePanel::Init(const HudServices& services, Action battleStartAction, bool isUnlocked)
{
    _currentBattleCoins->Init(services.CurrenciesManager.CurrenciesDataManager().CurrentBattleCurrency());
    _isUnlocked = isUnlocked;
    // The handler takes over the callback and runs it before the start button gives way to the
    // battle controls.
    _startBattleButton->SetOnClick(*this, [this, battleStartAction = std::move(battleStartAction)] {
        battleStartAction();
        SetStartButtonState(false);
    });
    _gameSpeedButtonsController->Init(services.SupportManager, services.BattleProcessManager, services.SetTimeScale);
    SetStartButtonState(true);
}

void BattlePanel::Dispose()
{
    _gameSpeedButtonsController->Dispose();
}

void BattlePanel::SetStartButtonState(bool state)
{
    _startBattleButton->SetActive(state);
    // The opposite of the start button's state, so the two are never switched on together.
    _gameSpeedButtonsController->SetActive(!state);
    _currentBattleCoins->GetNode().Parent()->SetActive(!state);
}

void BattlePanel::SetSpeedUpButtons(bool isBattleOngoing)
{
    // Runs both when a battle begins and when it ends, so neither a pause nor double speed carries
    // over.
    _gameSpeedButtonsController->SetGameState(GameSpeed::Normal);
    _gameSpeedButtonsController->SetInteractable(isBattleOngoing);
}

void BattlePanel::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _startBattleButton = Require<Button>("startBattleButton");
    _currentBattleCoins = Require<CurrencyCounter>("currentBattleCoins");
    _gameSpeedButtonsController = Require<GameSpeedButtonsController>("gameSpeedButtons");
}

void SectionPanelButton::Init(bool isUnlocked, SelectAction innerAction)
{
    _isUnlocked = isUnlocked;
    _innerAction = std::move(innerAction);
    _innerButton->SetInteractable(isUnlocked);
    _innerButton->SetOnClick(*this, [this] { OnButtonClick(); });
    SetView();
}

void SectionPanelButton::SetState(SectionPanelType panelType)
{
    // With Battle selected, the Battle button hides, and the World button shows if its section is
    // unlocked.
    SetActive(_isUnlocked && panelType != _sectionPanelType);
}

void SectionPanelButton::SetView()
{
    _lockerImage->SetActive(!_isUnlocked);
    _iconImage->SetActive(_isUnlocked);
    // The section's name completes the key, so World looks up "Hud/Section_World". A new section
    // needs a matching term.
    _sectionName->SetTerm(fmt::format("Hud/Section_{}", *StringValueEnum::GetStringValue(_sectionPanelType)));
}

void SectionPanelButton::Load(const JsonValue& properties)
{
    properties.AllowOnly({"section"});
    _sectionPanelType = properties.Get<SectionPanelType>("section");
    _innerButton = Require<Button>("innerButton");
    _lockerImage = Require("lockerImage");
    _iconImage = Require("icon");
    _sectionName = Require<Text>("label");
}

} // namespace zembrolt
