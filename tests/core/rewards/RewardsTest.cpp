/*
 * Checks that rewards keep their text through reading and writing, that a random card draw reaches
 * the whole range, and that the currency and element tables answer correctly and report their
 * gaps. An authored text passes through RewardAdvancedData::Parse into a variant and back out
 * through ToJson. The table tests take good answers from Load() and use TableFault to see what the
 * load says once a text in the named file is replaced.
 */
#include "core/rewards/CurrenciesVisualDataContainer.h"
#include "core/rewards/RewardElementsServerDataContainer.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "core/rewards/StringEnumParserBridge.h"
#include "support/EngineTest.h"
#include "support/TableFaults.h"

namespace zembrolt {
namespace {

using RewardsTest = EngineTest;
using testing::HasSubstr;

TEST_F(RewardsTest, RecordsReadAndWriteTheirAuthoredForms)
{
    const std::vector<RewardAdvancedData> entries{
        {RewardType::BoosterCard,
         R"({"RewardType":0,"RewardElements":[{"CardName":4,"CardType":2,"UnitCount":3,"IsRandomName":true}]})"},
        {RewardType::Currency, R"({"RewardType":1,"CurrencyType":1,"Currency":"1234567890123"})"},
        {RewardType::Element,
         R"({"RewardType":2,"RewardElements":[{"ElementType":6,"UnitLevel":1,"UnitCount":2,"DurationMin":1.5}]})"}};
    for (const RewardAdvancedData& entry : entries) {
        const RewardBaseData reward = entry.Parse();
        EXPECT_EQ(GetRewardType(reward), entry.RewardType);
        // Whole texts are compared, so member order and number forms count as well: the amount
        // 1234567890123 has to come back in quotes and 1.5 as 1.5.
        EXPECT_EQ(std::visit([](const auto& record) { return ToJson(record); }, reward), entry.RemoteData);
    }

    const auto element = std::get<RewardElementData>(entries[2].Parse()).RewardElements.at(0);
    // The stored UnitLevel of 1 comes out of ElementLevel() as 0, while the UnitCount of 2 arrives
    // in ElementCount unchanged.
    EXPECT_EQ(element.ElementLevel(), 0);
    EXPECT_EQ(element.ElementCount, 2);
}

TEST_F(RewardsTest, TheKindInsideATextIsNotConsulted)
{
    const RewardAdvancedData entry{RewardType::Currency, R"({"RewardType":9,"Currency":"5"})"};
    // The entry's own RewardType picks the record to read, so the 9 in the text does no harm; any
    // other alternative would make std::get throw.
    EXPECT_EQ(std::get<RewardCurrencyData>(entry.Parse()).Currency, 5);
    EXPECT_THROW((RewardAdvancedData{RewardType::Element, "{"}.Parse()), FormatError);
}

TEST_F(RewardsTest, ARandomCardCanBeAnyCard)
{
    std::set<BoosterCardName> drawn;
    for (int i = 0; i < 500; ++i) {
        BoosterCardCountingData card{.IsRandomName = true};
        card.SetRandomCardName();
        ASSERT_FALSE(card.IsRandomName);
        drawn.insert(card.CardName);
    }
    // If the draw is even, 500 draws miss a given one of 15 cards with a chance of (14/15)^500,
    // about 1e-15, so a failure here points to the draw and not to bad luck.
    EXPECT_EQ(drawn.size(), 15u);
}

TEST_F(RewardsTest, ElementsParseByTheirExactNames)
{
    StringEnumParserBridge::Init({}, RewardTypeUtil::Parse);
    EXPECT_EQ(StringEnumParserBridge::ParseRewardUnitType("GoldChest"), RewardElementType::GoldChest);
    EXPECT_THAT([] { StringEnumParserBridge::ParseRewardUnitType("goldchest"); },
                testing::ThrowsMessage<FormatError>("goldchest is not declared!"));
    EXPECT_EQ(StringValueEnum::GetStringValue(RewardElementType::Premium), "Premium");
    EXPECT_FALSE(StringValueEnum::GetStringValue(RewardElementType::None));
}

TEST_F(RewardsTest, TheHeapGrowsWithTheAmount)
{
    const auto table = CurrenciesVisualDataContainer::Load();
    // The amounts stand on both sides of each threshold, whose upper bound is inclusive: 250 still
    // shows heap 1 and 251 shows heap 2. 1E20, more than 64 bits hold, stays in the last heap.
    const std::vector<std::pair<Currency, int>> cases{{100, 0},
                                                      {101, 1},
                                                      {250, 1},
                                                      {251, 2},
                                                      {580, 2},
                                                      {581, 3},
                                                      {1250, 3},
                                                      {1251, 4},
                                                      {3350, 4},
                                                      {3351, 5},
                                                      {Currency("1E20"), 5}};
    for (const auto& [amount, heap] : cases)
        EXPECT_EQ(table.GetViewByAmount(CurrencyType::SoftCurrency, amount).Path(),
                  fmt::format("rewards/coins_{}", heap));
    EXPECT_THAT([] { CurrenciesVisualDataContainer().GetViewByAmount(CurrencyType::HardCurrency, 1); },
                testing::ThrowsMessage<std::logic_error>("No currency data found for currency type: HardCurrency"));
}

TEST_F(RewardsTest, TheTablesAreCompleteAndSayWhenTheyAreNot)
{
    EXPECT_FALSE(RewardElementsVisualDataContainer::Load().GetView(RewardElementType::None));
    EXPECT_FALSE(RewardElementsServerDataContainer::Load().GetData(RewardElementType::None));

    EXPECT_THAT(TableFault<RewardElementsVisualDataContainer>("data/reward_element_visuals.json", "Premium", "None"),
                HasSubstr("a picture for Premium"));
    EXPECT_THAT(TableFault<RewardElementsServerDataContainer>("data/reward_element_prices.json", "GoldChest", "None"),
                HasSubstr("a price above 0 for GoldChest"));
    // Six pictures are the heaps 0 to 5, so a blank path counts as a missing picture.
    EXPECT_THAT(TableFault<CurrenciesVisualDataContainer>("data/currency_visuals.json", "rewards/diamonds_5", ""),
                HasSubstr("6 pictures for HardCurrency"));
}

} // namespace
} // namespace zembrolt
