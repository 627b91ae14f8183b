#pragma once

#include "engine/tween/Tween.h"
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
/// collects for the player, so the coins cannot be lost. A win turns its rays and lets the children of "confetti"
/// flutter down and round, each on a loop of its own, for as long as it is open.
///
///     "raysTurnSeconds"   the time of one turn of the rays
///     "confettiFall"      how far a piece falls in one loop, from above its place to below it
///     "confettiSeconds"   the time of one loop
///     "confettiSway"      how far a piece swings to either side
class BattleCompletePopup final : public Popup {
public:
    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;
    bool IsCloseButtonActive() const override { return false; }

    void SetView();
    void CollectCoins();
    struct ConfettiPiece {
        Node* Piece = nullptr;
        Vec2 Place{0};
        float Rotation = 0;
    };

    void FlyCoins(const Currency& payout);
    /// One loop of a piece, begun `phase` of the way through.
    Tween Flutter(const ConfettiPiece& piece, float phase) const;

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
    std::vector<ConfettiPiece> _confetti;
    float _confettiFall = 0;
    float _confettiSeconds = 1;
    float _confettiSway = 0;

    std::shared_ptr<const BattleCompletePopupData> _data;
    /// A bonus that was shown is paid, even if premium ends while the popup waits.
    bool _wasPremiumShown = false;
};

} // namespace zembrolt
