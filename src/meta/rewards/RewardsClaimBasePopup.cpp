/*
 * Shows a list of rewards and, once the player collects, starts one flight for each, which carries
 * the call that grants it. StartUp resets what an earlier opening left behind and arms both the
 * button and the quit hook with Claim. Claim passes once per opening, guarded by _canClaim, and
 * closes the popup after a short delay. _data is shared with the flights, and _pendingGrant is
 * held from StartUp to Shutdown.
 */
#include "meta/rewards/RewardsClaimBasePopup.h"

#include "core/commands/Commands.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "engine/tween/Tweens.h"
#include "meta/rewards/RewardClaimPopupItem.h"
#include "meta/rewards/RewardItemList.h"
#include "meta/rewards/RewardPictures.h"
#include "ui/collectables/CollectableAnimationUiFactory.h"
#include "ui/collectables/CollectableItemUtil.h"
#include "ui/sound/ISoundManager.h"

namespace zembrolt {
namespace {

constexpr float BlinkAlpha = 0.2f;
constexpr float BlinkFadeSeconds = 1;
constexpr float BeltSeconds = 0.5f;
constexpr float CloseDelaySeconds = 0.2f;

} // namespace

ZEMBROLT_COMPONENT(RewardsClaimPopup);

void RewardsClaimBasePopup::Load(const JsonValue& properties)
{
    _raysTurnSeconds = properties.Get<float>("raysTurnSeconds");
    _rewardItems = Require<RewardItemList>("rewardItems");
    _claimButton = Require<Button>("claimButton");
    _tapText = Require<Text>("tapText");
    _tapToCollect = Require<CanvasGroup>("tapToCollect");
    _belt = Require("belt");
    _rays = Require("rays");
}

void RewardsClaimBasePopup::StartUp()
{
    Popup::StartUp();
    _data = GetPopupData<RewardsClaimBasePopupData>();
    _rewardItems->HideAll();
    // The belt has no size while the popup opens. OnOpeningComplete grows it to full size over
    // half a second.
    _belt->SetScale(0);
    _tapText->SetTerm(TapToCollectTerm);
    _claimButton->SetOnClick(*this, [this] { Claim(); });
    _canClaim = true;
    _pendingGrant = PendingGrant::Begin();
    // A quit takes the same path as a tap, so rewards that are already flying are not claimed a
    // second time.
    KeepWhileOpen(PendingGrant::CollectOnQuit([this] { Claim(); }));
    StartBlinking();
    KeepWhileOpen(TweenSpin(*_rays, _raysTurnSeconds).Play());
}

void RewardsClaimBasePopup::OnOpeningComplete()
{
    Popup::OnOpeningComplete();
    KeepWhileOpen(TweenScale(*_belt, 1, BeltSeconds).SetEase(Ease::OutCubic).Play());
}

void RewardsClaimBasePopup::OnClosingStarted()
{
    Popup::OnClosingStarted();
    // From here on neither the button nor the quit hook can start a claim, even if none was made.
    _canClaim = false;
    _blink.Reset();
    _rewardItems->HideAll();
}

void RewardsClaimBasePopup::Shutdown()
{
    Popup::Shutdown();
    _pendingGrant.Release();
}

void RewardsClaimBasePopup::StartBlinking()
{
    // An earlier opening may have stopped in the middle of a fade, so the text starts opaque. It
    // then fades to 0.2 and back, one second each way, which makes a cycle of two seconds.
    _tapToCollect->SetAlpha(1);
    _blink = Tween::Sequence()
                 .Append(TweenAlpha(*_tapToCollect, BlinkAlpha, BlinkFadeSeconds))
                 .Append(TweenAlpha(*_tapToCollect, 1, BlinkFadeSeconds))
                 .SetLoops(Tween::Forever)
                 .Play();
}

RewardClaimPopupItem& RewardsClaimBasePopup::GetPooledRewardItem()
{
    return _rewardItems->ShowNext();
}

void RewardsClaimBasePopup::SetRewards()
{
    const RewardPictures& pictures = RewardPictures::Get();
    for (const RewardBaseData& reward : _data->RewardsData) {
        // A reward for which CountEntries gives 3 takes three views, and i, from 0 to 2, tells
        // each which entry to draw.
        for (std::size_t i = 0; i < RewardClaimPopupItem::CountEntries(reward); ++i) {
            GetPooledRewardItem().Set(i, reward, pictures.Boosters, _data->CurrenciesVisualDataContainer,
                                      pictures.Elements, false);
        }
    }
}

void RewardsClaimBasePopup::Claim()
{
    // The flag is read and cleared in one step, before any flight starts, so a second tap returns
    // here.
    if (!std::exchange(_canClaim, false))
        return;
    // The flights outlast this opening, and may outlast the popup.
    for (const RewardBaseData& reward : _data->RewardsData)
        Run(_data->CollectableAnimationUiFactory, GetFlightCommand(reward));
    // Unlike the flights, the delayed close belongs to this opening and is kept with it.
    KeepWhileOpen(Run(Sequence(Delay(CloseDelaySeconds), Do(*this, [this] { Close(); }))));
}

CommandPtr RewardsClaimBasePopup::GetFlightCommand(const RewardBaseData& reward) const
{
    CollectableAnimationUiFactory& factory = _data->CollectableAnimationUiFactory;
    const Vec2 start = GetNode().WorldPosition();
    // The shared pointer and the copy of the reward keep the grant independent of the popup and of
    // its _data member.
    const Action grant = [data = _data, reward] { data->ClaimReward(reward); };

    const auto* const money = std::get_if<RewardCurrencyData>(&reward);
    if (!money)
        return factory.GetElementCollectingCommand(reward, start, grant);

    const Action grantWithSound = [grant, &sounds = _data->SoundManager] {
        grant();
        sounds.PlaySfx(SfxText::CoinsCollect);
    };
    // The amount given here only sets the number of icons.
    return factory.GetAnimationCommand(CollectableItemUtil::GetCollectableItemType(money->CurrencyType),
                                       money->Currency.ToClampedInt(), start, grantWithSound);
}

void RewardsClaimPopup::StartUp()
{
    // The base goes first, because it sets _data and hides the pooled views that SetRewards then
    // fills.
    RewardsClaimBasePopup::StartUp();
    SetRewards();
}

} // namespace zembrolt
