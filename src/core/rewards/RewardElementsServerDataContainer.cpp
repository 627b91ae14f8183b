/*
 * Loads the diamond prices of reward elements and finds the row for one element. Read goes through
 * GetData for each enum member, so a new element without a priced row makes loading fail.
 */
#include "core/rewards/RewardElementsServerDataContainer.h"

#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {

RewardElementsServerDataContainer RewardElementsServerDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/reward_element_prices.json"));
}

RewardElementsServerDataContainer RewardElementsServerDataContainer::Read(const JsonValue& json)
{
    const auto table = json.As<RewardElementsServerDataContainer>();
    for (const RewardElementType type : EnumMembers<RewardElementType>()) {
        const RewardElementMarketData* const row = table.GetData(type);
        // None is exempt as it grants nothing. A missing row and a price of 0 or less fail alike.
        if (type != RewardElementType::None && (!row || row->MarketDiamondsCost <= 0))
            json.Fail(fmt::format("a price above 0 for {}", type));
    }
    return table;
}

const RewardElementMarketData* RewardElementsServerDataContainer::GetData(RewardElementType elementType) const
{
    // A lambda is used because the key lies one level down, in ElementData. The pointer is good
    // only while this table and its Elements stay unchanged.
    return FindRow(Elements, [elementType](const auto& row) { return row.ElementData.ElementType == elementType; });
}

} // namespace zembrolt
