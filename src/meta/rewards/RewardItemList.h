#pragma once

#include "engine/scene/Layout.h"

namespace zembrolt {

class RewardClaimPopupItem;

/// The reward views under its node, which are made as needed, hidden when done with, and never destroyed.
///
///     "item"   the layout of one view
class RewardItemList final : public Component {
public:
    /// Shows the first hidden view, or a new one.
    RewardClaimPopupItem& ShowNext();
    std::vector<RewardClaimPopupItem*> ShownItems() const;
    void HideAll();

    void Load(const JsonValue& properties) override;

private:
    Layout _itemLayout;
    std::vector<RewardClaimPopupItem*> _items;
};

} // namespace zembrolt
