#include "battle/runtime/BattleCompletePopup.h"

#include "battle/runtime/BattleProcessManager.h"
#include "core/commands/Run.h"
#include "core/currency/CurrenciesDataManager.h"
#include "core/utils/PendingGrant.h"
#include "core/utils/StringExtensions.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "engine/tween/Tweens.h"
#include "ui/collectables/CollectableAnimationUiFactory.h"
#include "ui/sound/ISoundManager.h"

namespace zembrolt {
namespace {

constexpr int PremiumCoinFactor = 2;

} // namespace

ZEMBROLT_COMPONENT(BattleCompletePopup);

void BattleCompletePopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({"raysTurnSeconds"});
    _raysTurnSeconds = properties.Get<float>("raysTurnSeconds");
    _collectedCoinsAmount = Require<Text>("collectedCoinsAmount");
    _premiumCoinsAmount = Require<Text>("premiumCoinsAmount");
    _premiumXpAmount = Require<Text>("premiumXpAmount");
    _rvCoinsAmount = Require<Text>("rvCoinsAmount");
    _infoText = Require<Text>("infoText");
    _collectCoinsButton = Require<Button>("collectCoinsButton");
    _winBeltImage = Require("winBeltImage");
    _loseBeltImage = Require("loseBeltImage");
    _winRays = Require("winRays");
    _premiumContainer = Require("premiumContainer");
}

void BattleCompletePopup::StartUp()
{
    Popup::StartUp();
    _data = GetPopupData<BattleCompletePopupData>();
    _wasPremiumShown = _data->BattleProcessManager.IsPremiumActive();
    SetView();
    _collectCoinsButton->SetOnClick(*this, [this] { CollectCoins(); });
    KeepWhileOpen(PendingGrant::CollectOnQuit([this] { CollectCoins(); }));
    _data->SoundManager.PlaySfx(_data->IsWin ? SfxText::BattleWin : SfxText::BattleLose);
}

void BattleCompletePopup::SetView()
{
    const Currency& coins = _data->CurrenciesDataManager.CurrentBattleCurrency().Value();
    _collectedCoinsAmount->SetText(coins.ToString());
    _premiumCoinsAmount->SetText("+" + coins.ToString());
    _premiumXpAmount->SetText("+" + ToCompactString(_data->CurrentPremiumXpAmount));
    _rvCoinsAmount->SetText("+" + coins.ToString());
    _infoText->SetTerm(_data->IsWin ? "Popups/BattleCompletePopup_Win_message"
                                    : "Popups/BattleCompletePopup_Lose_message");
    _winBeltImage->SetActive(_data->IsWin);
    _loseBeltImage->SetActive(!_data->IsWin);
    _premiumContainer->SetActive(coins >= 1 && _wasPremiumShown);

    _winRays->SetActive(_data->IsWin);
    if (_data->IsWin)
        KeepWhileOpen(TweenSpin(*_winRays, _raysTurnSeconds).Play());
}

void BattleCompletePopup::CollectCoins()
{
    // A quit may follow the player's own tap.
    if (IsClosing())
        return;
    const Currency& coins = _data->CurrenciesDataManager.CurrentBattleCurrency().Value();
    if (coins > 0) {
        const bool isPremium = _wasPremiumShown || _data->BattleProcessManager.IsPremiumActive();
        FlyCoins(isPremium ? coins * PremiumCoinFactor : coins);
    }
    Close();
}

void BattleCompletePopup::FlyCoins(const Currency& payout)
{
    const auto pay = [data = _data, payout] {
        data->CurrenciesDataManager.UpdateCurrency(CurrencyType::SoftCurrency, payout, "BattleCompletePopup");
        data->SoundManager.PlaySfx(SfxText::CoinsCollect);
    };
    CollectableAnimationUiFactory& factory = _data->CollectableAnimationUiFactory;
    Run(factory, factory.GetAnimationCommand(CollectableItemType::Coin, payout.ToClampedInt(),
                                             _collectedCoinsAmount->GetNode().WorldPosition(), pay));
}

} // namespace zembrolt
