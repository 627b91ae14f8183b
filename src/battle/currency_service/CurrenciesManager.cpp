/*
 * Adds to and pays from the balances that the data manager keeps. No amount is cached here, so
 * each payment is checked against the balance of that moment. A payment compares first, then
 * either takes the whole price or leaves the balance alone and hands the shortfall to the popup.
 */
#include "battle/currency_service/CurrenciesManager.h"

#include "battle/currency_service/MissingResourcesPopup.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {

CurrenciesManager::CurrenciesManager(ICurrenciesDataManager& currenciesDataManager, IPopupManager& popupManager,
                                     ISoundManager& soundManager)
    : _currenciesDataManager(currenciesDataManager), _popupManager(popupManager), _soundManager(soundManager)
{
}

void CurrenciesManager::AddCurrency(CurrencyType currencyType, const Currency& price, std::string_view source)
{
    _currenciesDataManager.UpdateCurrency(currencyType, price, source);
}

bool CurrenciesManager::TryGetCurrency(CurrencyType currencyType, const Currency& price, std::string_view)
{
    // A price equal to the balance is covered: with 50 held, 50 passes and leaves 0, while 80 is
    // refused and the popup gets 30.
    if (const Currency balance = GetBalance(currencyType); price > balance) {
        ShowBattleResourcesPopup(currencyType, price - balance);
        return false;
    }
    // UpdateCurrency adds what it is given, so a payment goes in as the negated price.
    _currenciesDataManager.UpdateCurrency(currencyType, -price);
    return true;
}

void CurrenciesManager::ShowBattleResourcesPopup(CurrencyType currencyType, const Currency& difference)
{
    // The data holds the sound manager by reference, so that object has to outlive the popup.
    _popupManager.ShowPopup<MissingResourcesPopup>(MissingResourcesPopupData{.SoundManager = _soundManager,
                                                                             .CurrencyType = currencyType,
                                                                             .Difference = difference},
                                                   true);
}

Currency CurrenciesManager::GetBalance(CurrencyType currencyType) const
{
    return _currenciesDataManager.Data().GetCurrencyDataItem(currencyType).Currency().Value();
}

} // namespace zembrolt
