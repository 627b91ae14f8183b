/*
 * Binds the nodes of a currency button on load, then sets it up through a chain of Init calls: the
 * most derived one finds the currency's updating value, the middle one keeps its type and the base
 * connects the counter and the click.
 */
#include "ui/widgets/CurrencyButton.h"

namespace zembrolt {

ZEMBROLT_COMPONENT(DefaultCurrencyButton);

void DefaultButton::Load(const JsonValue& properties)
{
    properties.AllowOnly({});
    _button = Require<Button>("innerButton");
    _target = Require("icon");
    _text = Require<CurrencyCounter>("counterText");
}

// Uses the pointers that Load binds, so Load must have run.
void DefaultButton::Init(IUpdatingValue<Currency>& targetCurrency, Action onButtonPressed)
{
    _text->Init(targetCurrency, [](const Currency& amount) { return amount.GetCoinsText(); });
    _button->SetOnClick(*this, std::move(onButtonPressed));
}

void CurrencyButton::Init(IUpdatingValue<Currency>& targetCurrency, CurrencyType currencyType, Action onButtonPressed)
{
    _currencyType = currencyType;
    DefaultButton::Init(targetCurrency, std::move(onButtonPressed));
}

void DefaultCurrencyButton::Init(const ICurrenciesDataManager& currenciesDataManager, CurrencyType currencyType,
                                 Action onButtonPressed)
{
    // Set before the next line, where GetCurrencyByType reads through it.
    _currenciesDataManager = &currenciesDataManager;
    CurrencyButton::Init(GetCurrencyByType(currencyType), currencyType, std::move(onButtonPressed));
}

IUpdatingValue<Currency>& DefaultCurrencyButton::GetCurrencyByType(CurrencyType currencyType) const
{
    return _currenciesDataManager->Data().GetCurrencyDataItem(currencyType).Currency();
}

} // namespace zembrolt
