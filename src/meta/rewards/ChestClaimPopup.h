#pragma once

#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "engine/tween/Tween.h"
#include "meta/rewards/RewardsClaimBasePopup.h"

namespace zembrolt {

class Image;

struct ChestClaimPopupData : RewardsClaimBasePopupData {
    RewardElementType ChestType{};
};

/// A closed chest that bursts open at a tap. Its rewards pop out one after another and can then be collected.
///
///     "openChests"   the picture of each chest with its lid up, in the form of the element picture table
///     "swell"        the chest's scale as it bursts, from which it springs back
class ChestClaimPopup final : public RewardsClaimBasePopup {
public:
    static constexpr const char* TapToOpenTerm = "Popups/RewardsClaimPopup_TapToOpen";

    void Load(const JsonValue& properties) override;

private:
    void StartUp() override;
    RewardClaimPopupItem& GetPooledRewardItem() override;

    void OpenChest();
    void Burst();
    /// Notes where the layout has put each view, and moves it into the chest.
    void GatherItemsInChest();
    Tween GetPopOutTween() const;
    void OfferClaim();

    Image* _chestImage = nullptr;
    Button* _chestOpenButton = nullptr;
    Text* _chestNameText = nullptr;
    CanvasGroup* _flash = nullptr;
    RewardElementsVisualDataContainer _openChests;
    Vec2 _swell{1};
    RewardElementType _chestType{};
    std::vector<std::pair<Node*, Vec2>> _landingPlaces;
};

} // namespace zembrolt
