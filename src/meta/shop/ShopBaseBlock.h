#pragma once

#include "engine/base/Records.h"
#include "engine/scene/Node.h"
#include "meta/shop/ShopPopupData.h"
#include "ui/widgets/FillViews.h"

namespace zembrolt {

/// What one tab of the shop shows. It is filled at every opening and lets go at every close.
///
///     "type"   the tab to which it belongs
class ShopBaseBlock : public Component {
public:
    ShopBlockType BlockType() const { return _blockType; }

    /// The record must last until Dispose.
    virtual void Init(const ShopPopupData& shop) = 0;
    virtual void Dispose() = 0;

    void Load(const JsonValue& properties) override
    {
        properties.AllowOnly({"type"});
        _blockType = properties.Get<ShopBlockType>("type");
    }

protected:
    /// Gives each item the row at its place, and hides the items that are left over.
    template <class Item, class Rows>
    static void FillItems(const std::vector<Item*>& items, const Rows& rows, const ShopPopupData& shop)
    {
        FillViews(items, rows, [&shop](Item& item, const auto& row) { item.Init(shop, row); });
    }

private:
    ShopBlockType _blockType{};
};

} // namespace zembrolt
