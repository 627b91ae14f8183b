#pragma once

#include "meta/shop/ShopBaseBlock.h"

namespace zembrolt {

class Button;
class Image;
class RewardInfoPanel;
class Text;
struct DailyDealState;

/// One of today's deals. The record says which deal stands here, and the layout how it is paid.
///
///     "presentation"   Diamonds, RV or Free
class DailyDealsItem final : public Component {
public:
    void Init(const ShopPopupData& shop, const DailyDealState& deal);
    void Dispose() { _claimListener.Reset(); }

    void Load(const JsonValue& properties) override;

private:
    void SetView();
    void OnInfoPressed();

    DealPresentationType _presentationType{};
    Button* _innerButton = nullptr;
    Button* _infoButton = nullptr;
    Image* _icon = nullptr;
    Text* _nameText = nullptr;
    Text* _amountText = nullptr;
    Text* _countText = nullptr;
    Text* _buttonText = nullptr;
    Node* _claimedMark = nullptr;
    RewardInfoPanel* _rewardInfoPanel = nullptr;
    const ShopPopupData* _shop = nullptr;
    RewardElementType _dailyDealType = RewardElementType::None;
    Tie _claimListener;
};

/// Sells one random booster card.
///
///     "rarity"   Common, Silver, Gold or Epic
class BoosterCardsSectionItem final : public Component {
public:
    void Init(const ShopPopupData& shop);

    void Load(const JsonValue& properties) override;

private:
    BoosterCardType _cardType{};
    Button* _buyButton = nullptr;
    Image* _icon = nullptr;
    Text* _nameText = nullptr;
    Text* _buttonText = nullptr;
};

/// The daily deals with the countdown to their return, and a booster card of each rarity.
class DealsBlock final : public ShopBaseBlock {
public:
    void Init(const ShopPopupData& shop) override;
    void Dispose() override;

    void Load(const JsonValue& properties) override;

private:
    std::vector<DailyDealsItem*> _dailyDealsItems;
    std::vector<BoosterCardsSectionItem*> _boosterCardItems;
    Text* _timerText = nullptr;
    Tie _timerListener;
    Tie _resetListener;
};

} // namespace zembrolt
