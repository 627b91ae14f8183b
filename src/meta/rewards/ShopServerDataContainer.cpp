/*
 * Reads the shop's table, refuses it if a needed row is missing or unreadable, and finds rows by
 * element type. Read converts the whole document first and then walks the same JSON again, so that
 * a failure is reported at the value that caused it. The lookups come in pairs, one that gives
 * null for a missing row and one that builds on it and throws.
 */
#include "meta/rewards/ShopServerDataContainer.h"

#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {
namespace {

/// The entries of a group are texts, which nothing else reads until a player is about to get them.
void CheckGroup(const JsonValue& group)
{
    for (const JsonValue& entry : group["RewardsData"].Items()) {
        try {
            // The parsed reward is dropped, since only a failure matters here. It is reported
            // again at the entry's text.
            entry.As<RewardAdvancedData>().Parse();
        } catch (const FormatError& error) {
            entry["RemoteData"].Fail(fmt::format("the text of a reward ({})", error.what()));
        }
    }
}

} // namespace

ShopServerDataContainer ShopServerDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/shop.json"));
}

ShopServerDataContainer ShopServerDataContainer::Read(const JsonValue& json)
{
    const auto table = json.As<ShopServerDataContainer>();

    // A deal is found by its first entry, so one without entries could never be looked up.
    for (const JsonValue& deal : json["DailyDealsData"]["RewardElementData"].Items()) {
        if (deal["RewardElements"].Items().empty())
            deal["RewardElements"].Fail("at least one entry");
    }

    const JsonValue chests = json["ChestsGroupData"]["RewardElementData"];
    // The walk goes over the chest types and not the rows, because a missing row shows only that
    // way.
    for (const RewardElementType chestType : RewardTypeUtil::ChestTypes) {
        if (!table.GetRewardChestsData(chestType))
            chests.Fail(fmt::format("a row for {}", chestType));
    }
    for (const JsonValue& chest : chests.Items())
        CheckGroup(chest["RewardElementData"]);

    for (const JsonValue& offer : json["OffersRewardData"].Items())
        CheckGroup(offer["RewardElementData"]);
    return table;
}

const RewardElementData* ShopServerDataContainer::FindDailyDeal(RewardElementType elementType) const
{
    return FindRow(DailyDealsData.RewardElementData, [&](const RewardElementData& deal) {
        // The test for emptiness must come before front(), which is undefined on an empty vector.
        // An element in a later entry does not match.
        return !deal.RewardElements.empty() && deal.RewardElements.front().ElementType == elementType;
    });
}

RewardElementData ShopServerDataContainer::GetDailyDealData(RewardElementType elementType) const
{
    const RewardElementData* const deal = FindDailyDeal(elementType);
    if (!deal)
        throw ArgumentOutOfRange("elementType", elementType);
    // The caller gets a copy, whereas RequireChest returns a reference into the table.
    return *deal;
}

const ChestsRewardData* ShopServerDataContainer::GetRewardChestsData(RewardElementType chestType) const
{
    return FindRow(ChestsGroupData.RewardElementData, &ChestsRewardData::ChestType, chestType);
}

const ChestsRewardData& ShopServerDataContainer::RequireChest(RewardElementType chestType) const
{
    const ChestsRewardData* const chest = GetRewardChestsData(chestType);
    if (!chest)
        throw ArgumentOutOfRange("chestType", chestType);
    return *chest;
}

} // namespace zembrolt
