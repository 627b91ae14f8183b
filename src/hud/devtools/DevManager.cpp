/*
 * Opens the tester's popup and lends it the two currency grants as callbacks, so the popup itself
 * needs no currency manager. A tap there comes back into this object, which adds a fixed amount.
 */
#include "hud/devtools/DevManager.h"

#include "battle/currency_service/CurrenciesManager.h"
#include "hud/devtools/DevelopmentPopup.h"
#include "ui/popups/IPopupManager.h"

namespace zembrolt {
namespace {

// Added once per call, so three taps on the diamond button give 3 * 100 = 300.
constexpr int DiamondsPerTap = 100;
constexpr int CoinsPerTap = 1000;

} // namespace

DevManager::DevManager(IPopupManager& popupManager, ISoundManager& soundManager, ICurrenciesManager& currenciesManager,
                       IUserProgressManager& userProgressManager)
    : _popupManager(popupManager), _soundManager(soundManager), _currenciesManager(currenciesManager),
      _userProgressManager(userProgressManager)
{
}

void DevManager::ShowDevPopup()
{
    // Both lambdas hold a bare this and are handed to the popup, so each is wrapped in Guard
    // before it leaves this object.
    _popupManager.ShowPopup<DevelopmentPopup>(DevelopmentPopupData{.SoundManager = _soundManager,
                                                                   .UserProgressManager = _userProgressManager,
                                                                   .AddDiamonds = Guard([this] { AddDiamonds(); }),
                                                                   .AddCoins = Guard([this] { AddCoins(); })});
}

void DevManager::AddDiamonds()
{
    _currenciesManager.AddCurrency(CurrencyType::HardCurrency, DiamondsPerTap);
}

void DevManager::AddCoins()
{
    _currenciesManager.AddCurrency(CurrencyType::SoftCurrency, CoinsPerTap);
}

} // namespace zembrolt
