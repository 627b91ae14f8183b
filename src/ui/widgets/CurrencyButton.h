#pragma once

#include "core/currency/CurrenciesDataManager.h"
#include "core/currency/CurrencyCounter.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {

/// A button that shows an amount, counting to each new value, beside an icon to which rewards fly. It binds the nodes
/// "innerButton", "icon" and "counterText", as in Ui/CurrencyButton.
class DefaultButton : public Component {
public:
    Button& InnerButton() const { return *_button; }
    Node& TargetIcon() const { return *_target; }
    CurrencyCounter& Text() const { return *_text; }

    /// Stops following the amount.
    virtual void Dispose() { _text->Dispose(); }

    void Load(const JsonValue& properties) override;
    void OnDestroy() override { Dispose(); }

protected:
    /// Replaces what an earlier call bound. The action may be empty.
    void Init(IUpdatingValue<Currency>& targetCurrency, Action onButtonPressed);

private:
    Button* _button = nullptr;
    Node* _target = nullptr;
    CurrencyCounter* _text = nullptr;
};

/// Such a button for one of the currencies.
class CurrencyButton : public DefaultButton {
public:
    virtual Currency DataValue() const = 0;

protected:
    void Init(IUpdatingValue<Currency>& targetCurrency, CurrencyType currencyType, Action onButtonPressed);
    CurrencyType GetCurrencyType() const { return _currencyType; }

private:
    CurrencyType _currencyType = CurrencyType::SoftCurrency;
};

/// Shows the player's balance of a currency.
class DefaultCurrencyButton final : public CurrencyButton {
public:
    void Init(const ICurrenciesDataManager& currenciesDataManager, CurrencyType currencyType,
              Action onButtonPressed = {});

    Currency DataValue() const override { return GetCurrencyByType(GetCurrencyType()).Value(); }

private:
    IUpdatingValue<Currency>& GetCurrencyByType(CurrencyType currencyType) const;

    const ICurrenciesDataManager* _currenciesDataManager = nullptr;
};

} // namespace zembrolt
