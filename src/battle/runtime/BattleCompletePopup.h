#pragma once

#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
class CollectableAnimationUiFactory;
class Currency;
class IBattleProcessManager;
class ICurrenciesDataManager;
class Text;

struct BattleCompletePopupData : BasePopupData {
    ISoundManager& SoundManager;
    ICurrenciesDataManager& CurrenciesDataManager;
    IBattleProcessManager& BattleProcessManager;
    zembrolt::CollectableAnimationUiFactory& CollectableAnimationUiFactory;
    float CurrentPremiumXpAmount = 0;
    bool IsWin = false;
};

/// Ends every battle with its result and its coins, which premium doubles. Only collecting closes it, and a quit
/// collects for the player, so the coins cannot be lost.
class BattleCompletePopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;
    bool IsCloseButtonActive() const override { return false; }

    void SetView();
    void CollectCoins();
    void FlyCoins(const Currency& payout);

    Text* _collectedCoinsAmount = nullptr;
    Text* _premiumCoinsAmount = nullptr;
    Text* _premiumXpAmount = nullptr;
    Text* _rvCoinsAmount = nullptr;
    Text* _infoText = nullptr;
    Button* _collectCoinsButton = nullptr;
    Node* _winBeltImage = nullptr;
    Node* _loseBeltImage = nullptr;
    Node* _winRays = nullptr;
    Node* _premiumContainer = nullptr;
    float _raysTurnSeconds = 0;

    std::shared_ptr<const BattleCompletePopupData> _data;
    /// A bonus that was shown is paid, even if premium ends while the popup waits.
    bool _wasPremiumShown = false;
};

} // namespace zembrolt
