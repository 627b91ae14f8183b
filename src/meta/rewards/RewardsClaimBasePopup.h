#pragma once

#include "core/utils/PendingGrant.h"
#include "meta/rewards/IRewardsClaimManager.h"
#include "ui/popups/Popup.h"

namespace zembrolt {

class Button;
class CanvasGroup;
class CollectableAnimationUiFactory;
class ICurrenciesManager;
class IPlayerBoostManager;
class RewardClaimPopupItem;
class RewardItemList;
class Text;
struct CurrenciesVisualDataContainer;

struct RewardsClaimBasePopupData : BasePopupData {
    IPlayerBoostManager& PlayerBoostManager;
    ICurrenciesManager& CurrenciesManager;
    zembrolt::CollectableAnimationUiFactory& CollectableAnimationUiFactory;
    const zembrolt::CurrenciesVisualDataContainer& CurrenciesVisualDataContainer;
    RewardList RewardsData;
    std::function<void(const RewardBaseData&)> ClaimReward;
    ISoundManager& SoundManager;
};

/// Shows rewards until the player collects them. They then fly to the HUD, where each is granted as it lands. They
/// may have been paid for, so the background does not close this popup, and an orderly quit collects them.
///
///     "raysTurnSeconds"   how long the rays behind the rewards take to turn once
class RewardsClaimBasePopup : public Popup {
public:
    static constexpr const char* TapToCollectTerm = "Popups/RewardsClaimPopup_TapToCollect";

    void Load(const JsonValue& properties) override;

protected:
    void StartUp() override;
    void OnOpeningComplete() override;
    bool IsCloseButtonActive() const override { return false; }
    void OnClosingStarted() override;
    void Shutdown() override;

    virtual RewardClaimPopupItem& GetPooledRewardItem();
    /// Lays out one view for each entry of each reward.
    void SetRewards();

    RewardItemList* _rewardItems = nullptr;
    Button* _claimButton = nullptr;
    Text* _tapText = nullptr;

private:
    void StartBlinking();
    void Claim();
    CommandPtr GetFlightCommand(const RewardBaseData& reward) const;

    std::shared_ptr<const RewardsClaimBasePopupData> _data;
    CanvasGroup* _tapToCollect = nullptr;
    Node* _belt = nullptr;
    Node* _rays = nullptr;
    float _raysTurnSeconds = 0;
    bool _canClaim = false;
    Tie _blink;
    /// Held until the popup has closed, since its opener then marks the deal or the chest as used.
    PendingGrant _pendingGrant;
};

/// The claim popup of deals, offers, packs and bought cards.
class RewardsClaimPopup final : public RewardsClaimBasePopup {
    void StartUp() override;
};

} // namespace zembrolt
