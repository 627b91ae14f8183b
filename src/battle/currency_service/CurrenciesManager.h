#pragma once

#include "core/currency/CurrenciesDataManager.h"

namespace zembrolt {

class IPopupManager;
class ISoundManager;

/// The balances, for those who only show them or add to them.
class ICurrenciesManager {
public:
    virtual ~ICurrenciesManager() = default;

    virtual ICurrenciesDataManager& CurrenciesDataManager() const = 0;
    /// A plain addition: a negative amount lowers the balance.
    virtual void AddCurrency(CurrencyType currencyType, const Currency& price, std::string_view source = "") = 0;
};

/// Every payment of the game goes through here, so no balance is overdrawn and every refusal is explained.
class CurrenciesManager final : public ICurrenciesManager {
public:
    CurrenciesManager(ICurrenciesDataManager& currenciesDataManager, IPopupManager& popupManager,
                      ISoundManager& soundManager);

    ICurrenciesDataManager& CurrenciesDataManager() const override { return _currenciesDataManager; }
    void AddCurrency(CurrencyType currencyType, const Currency& price, std::string_view source = "") override;

    Currency GetSoftCurrency() const { return GetBalance(CurrencyType::SoftCurrency); }
    /// Takes the price if the balance covers it. Otherwise it takes nothing and tells the player how much is missing.
    bool TryGetCurrency(CurrencyType currencyType, const Currency& price, std::string_view analyticsText = "");
    /// Opens the missing-resources popup over any other.
    void ShowBattleResourcesPopup(CurrencyType currencyType, const Currency& difference);

private:
    Currency GetBalance(CurrencyType currencyType) const;

    ICurrenciesDataManager& _currenciesDataManager;
    IPopupManager& _popupManager;
    ISoundManager& _soundManager;
};

} // namespace zembrolt
