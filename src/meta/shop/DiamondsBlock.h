#pragma once

#include "meta/shop/ShopBaseBlock.h"

namespace zembrolt {

class Button;
class Image;
class Text;
struct RewardsCurrencyOfferData;

/// A pack of diamonds, which costs nothing and can be taken again and again.
class DiamondsSectionItem final : public Component {
public:
    void Init(const ShopPopupData& shop, const RewardsCurrencyOfferData& pack);
    void Dispose();

    void Load(const JsonValue& properties) override;

private:
    Button* _packButton = nullptr;
    Image* _icon = nullptr;
    Text* _countText = nullptr;
};

class DiamondsBlock final : public ShopBaseBlock {
public:
    void Init(const ShopPopupData& shop) override;
    void Dispose() override;

    void Load(const JsonValue& properties) override;

private:
    std::vector<DiamondsSectionItem*> _packItems;
};

} // namespace zembrolt
