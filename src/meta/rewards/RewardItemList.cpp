/*
 * Keeps a pool of reward views in which the active flag alone tells whether a view is in use.
 * ShowNext turns on the first view that is off or builds one under this node, and ShownItems
 * filters by the same flag.
 */
#include "meta/rewards/RewardItemList.h"

#include "meta/rewards/RewardClaimPopupItem.h"

#include <algorithm>

namespace zembrolt {

ZEMBROLT_COMPONENT(RewardItemList);

void RewardItemList::Load(const JsonValue& properties)
{
    properties.AllowOnly({"item"});
    _itemLayout = properties.Get<Layout>("item");
}

RewardClaimPopupItem& RewardItemList::ShowNext()
{
    const auto hidden = std::ranges::find(_items, false, &Component::IsActiveSelf);
    // After HideAll the search starts from the front again, so three rewards followed by five
    // reuse three views and build two.
    RewardClaimPopupItem& item = hidden != _items.end()
                                     ? **hidden
                                     : *_items.emplace_back(&_itemLayout.Instantiate<RewardClaimPopupItem>(GetNode()));
    item.SetActive(true);
    return item;
}

std::vector<RewardClaimPopupItem*> RewardItemList::ShownItems() const
{
    std::vector<RewardClaimPopupItem*> shown;
    std::ranges::copy_if(_items, std::back_inserter(shown), &Component::IsActiveSelf);
    return shown;
}

void RewardItemList::HideAll()
{
    for (RewardClaimPopupItem* const item : _items)
        item->SetActive(false);
}

} // namespace zembrolt
