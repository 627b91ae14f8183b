#pragma once

#include "core/commands/ICommand.h"
#include "core/rewards/RewardData.h"

namespace zembrolt {

using RewardList = std::vector<RewardBaseData>;

/// The way by which every reward outside a battle reaches the player. The commands have not been started; each opens
/// a modal popup and completes when it has closed. The rewards are granted a little later, as their icons land.
class IRewardsClaimManager {
public:
    virtual ~IRewardsClaimManager() = default;

    [[nodiscard]] virtual CommandPtr ShowRewardsClaimPopup(RewardList rewardsData) = 0;
    [[nodiscard]] CommandPtr ShowRewardsClaimPopup(RewardBaseData rewardData)
    {
        return ShowRewardsClaimPopup(RewardList{std::move(rewardData)});
    }
    [[nodiscard]] virtual CommandPtr ShowChestClaimPopup(RewardElementType chestType) = 0;

    /// Draws the random card names, anew on every call. A group that does not read is logged and gives nothing.
    virtual std::optional<RewardList> GetRewardsData(const RewardsGroupData& rewardsGroupData) const = 0;
};

} // namespace zembrolt
