/*
 * Fills the result screen once at the start, then waits for one collection that pays the coins and
 * closes it. Load reads the layout's numbers and nodes, StartUp takes the data and calls SetView,
 * and both the button and a quit lead to CollectCoins. The premium state noted in StartUp serves
 * the view and the payout alike, so it has to be read before SetView runs. The payment itself sits
 * in a callback that FlyCoins hands to the coin animation.
 */
#include "battle/runtime/BattleCompletePopup.h"

#include "battle/runtime/BattleProcessManager.h"
#include "core/commands/Run.h"
#include "core/currency/CurrenciesDataManager.h"
#include "core/utils/PendingGrant.h"
#include "core/utils/StringExtensions.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "engine/tween/Tweens.h"
#include "ui/collectables/CollectableAnimationUiFactory.h"
#include "ui/sound/ISoundManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zembrolt {
namespace {

// Premium pays the battle's coins once more: 40 coins pay 80, which matches the "+40" that SetView
// puts in the premium label.
constexpr int PremiumCoinFactor = 2;
// Of each loop of a piece of confetti, the shares in which it appears and in which it vanishes.
constexpr float ConfettiAppearing = 0.1f;
constexpr float ConfettiVanishing = 0.2f;
constexpr float ConfettiTurns = 2;
// One and a half swings end at the sine of three half turns, which is 0, so a piece ends its loop
// in line with its place, just as it began.
constexpr float ConfettiSwings = 1.5f;

} // namespace

ZEMBROLT_COMPONENT(BattleCompletePopup);

void BattleCompletePopup::Load(const JsonValue& properties)
{
    properties.AllowOnly({"raysTurnSeconds", "confettiFall", "confettiSeconds", "confettiSway"});
    _raysTurnSeconds = properties.Get<float>("raysTurnSeconds");
    _confettiFall = properties.Get<float>("confettiFall");
    _confettiSeconds = properties.Get<float>("confettiSeconds");
    _confettiSway = properties.Get<float>("confettiSway");
    // The value becomes the duration of the tween in Flutter, so a loop without length is refused
    // here.
    if (_confettiSeconds <= 0)
        properties["confettiSeconds"].Fail("more than 0");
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
    // Places and angles are noted as laid out, because Flutter sets each piece relative to them
    // and overwrites the node's own.
    for (const auto& piece : Require("confetti")->Children())
        _confetti.push_back({piece.get(), piece->AnchoredPosition(), piece->Rotation()});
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
    // Below one coin the bonus stays hidden, while CollectCoins pays, and under premium doubles,
    // whatever is above 0.
    _premiumContainer->SetActive(coins >= 1 && _wasPremiumShown);

    _winRays->SetActive(_data->IsWin);
    if (!_data->IsWin)
        return;
    KeepWhileOpen(TweenSpin(*_winRays, _raysTurnSeconds).Play());
    // The phases are spread evenly over a loop: four pieces get 0, 0.25, 0.5 and 0.75. With no
    // pieces the body, and so the division, is never reached.
    for (std::size_t i = 0; i < _confetti.size(); ++i)
        KeepWhileOpen(Flutter(_confetti[i], static_cast<float>(i) / static_cast<float>(_confetti.size())).Play());
}

// The way through a loop is worked out afresh in every frame, so the pieces neither drift nor need chance.
Tween BattleCompletePopup::Flutter(const ConfettiPiece& piece, float phase) const
{
    Node& node = *piece.Piece;
    Image* const image = node.Get<Image>();
    // The tween calls this long after Flutter has returned, so the piece, its phase and the two
    // distances are copied; only the node is held by reference.
    const auto apply = [&node, image, piece, phase, fall = _confettiFall, sway = _confettiSway](float way) {
        // The remainder wraps the shifted way back below 1: a phase of 0.75 at way 0.5 gives 0.25.
        const float at = std::fmod(way + phase, 1.0f);
        const float swing = std::sin(at * ConfettiSwings * 2 * std::numbers::pi_v<float>);
        // With a fall of 400 a piece starts 200 above its place, passes it halfway and ends 200
        // below.
        node.SetAnchoredPosition(piece.Place + Vec2(sway * swing, fall * (0.5f - at)));
        node.SetRotation(piece.Rotation + 360 * ConfettiTurns * at);
        if (image)
            image->SetAlpha(std::min({1.0f, at / ConfettiAppearing, (1 - at) / ConfettiVanishing}));
    };
    // The ease must be linear, since each piece wraps at a different point of the tween, and any
    // other would change its speed in mid-fall.
    return Tween(
               _confettiSeconds, [] {}, apply)
        .SetTarget(node.Name(), node.Token())
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
}

void BattleCompletePopup::CollectCoins()
{
    // A quit may follow the player's own tap.
    if (IsClosing())
        return;
    const Currency& coins = _data->CurrenciesDataManager.CurrentBattleCurrency().Value();
    if (coins > 0) {
        // Premium that began while the popup was open counts as well, even though its bonus was
        // not shown.
        const bool isPremium = _wasPremiumShown || _data->BattleProcessManager.IsPremiumActive();
        FlyCoins(isPremium ? coins * PremiumCoinFactor : coins);
    }
    Close();
}

void BattleCompletePopup::FlyCoins(const Currency& payout)
{
    // The popup closes right after this, so the callback keeps its own share of the data and a
    // copy of the payout.
    const auto pay = [data = _data, payout] {
        data->CurrenciesDataManager.UpdateCurrency(CurrencyType::SoftCurrency, payout, "BattleCompletePopup");
        data->SoundManager.PlaySfx(SfxText::CoinsCollect);
    };
    CollectableAnimationUiFactory& factory = _data->CollectableAnimationUiFactory;
    // The animation gets an amount clamped to an int, while the callback adds the whole payout.
    Run(factory, factory.GetAnimationCommand(CollectableItemType::Coin, payout.ToClampedInt(),
                                             _collectedCoinsAmount->GetNode().WorldPosition(), pay));
}

} // namespace zembrolt
