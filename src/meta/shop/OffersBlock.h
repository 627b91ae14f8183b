#pragma once

#include "core/rewards/RewardData.h"
#include "engine/render/Sprite.h"
#include "meta/shop/ShopBaseBlock.h"

namespace zembrolt {

class Button;
class Image;
class RewardInfoPanel;
class Text;
struct RewardsOfferDataContainer;

/// One line of an offer: an amount of a currency, or an element with a button that explains it.
class OffersBlockRewardItem final : public Component {
public:
    void Init(const ShopPopupData& shop, const RewardCurrencyData& reward);
    void Init(const ShopPopupData& shop, IElementItemCountingServerData& element);

    void Load(const JsonValue& properties) override;

private:
    void SetView(Sprite picture, std::string_view nameTerm, std::string_view amount, bool hasInfo);

    Image* _icon = nullptr;
    Text* _countText = nullptr;
    Button* _infoButton = nullptr;
    RewardInfoPanel* _rewardInfoPanel = nullptr;
};

/// A bundle of rewards, which costs nothing and can be taken again and again. Its booster cards get no line.
class ShopOfferItem final : public Component {
public:
    void Init(const ShopPopupData& shop, const RewardsOfferDataContainer& offer);
    void Dispose();

    void Load(const JsonValue& properties) override;

private:
    void SetView(const ShopPopupData& shop, const std::vector<RewardBaseData>& rewards);

    Button* _packButton = nullptr;
    std::vector<OffersBlockRewardItem*> _rewardItems;
};

class OffersBlock final : public ShopBaseBlock {
public:
    void Init(const ShopPopupData& shop) override;
    void Dispose() override;

    void Load(const JsonValue& properties) override;

private:
    std::vector<ShopOfferItem*> _offerItems;
};

} // namespace zembrolt
