#pragma once

#include "engine/base/Lifetime.h"

namespace zembrolt {

class ICurrenciesManager;
class IPopupManager;
class ISoundManager;
class IUserProgressManager;

/// A tester's short cuts to money and levels, which only QA mode leads to.
class DevManager final : public Lifetime {
public:
    DevManager(IPopupManager& popupManager, ISoundManager& soundManager, ICurrenciesManager& currenciesManager,
               IUserProgressManager& userProgressManager);

    void ShowDevPopup();
    void AddDiamonds();
    void AddCoins();

private:
    IPopupManager& _popupManager;
    ISoundManager& _soundManager;
    ICurrenciesManager& _currenciesManager;
    IUserProgressManager& _userProgressManager;
};

} // namespace zembrolt
