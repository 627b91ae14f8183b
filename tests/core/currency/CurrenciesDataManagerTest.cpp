#include "core/currency/CurrenciesDataManager.h"

#include "core/save/DataManager.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using enum CurrencyType;

class CurrenciesDataManagerTest : public EngineTest {
protected:
    static constexpr const char* Key = "CurrenciesDataManager";

    static Currency Balance(const ICurrenciesDataManager& manager, CurrencyType type)
    {
        return manager.Data().GetCurrencyDataItem(type).Currency().Value();
    }

    DataManager _store;
};

TEST_F(CurrenciesDataManagerTest, StoresANewPlayersRecordAtOnce)
{
    const CurrenciesDataManager manager(_store);
    EXPECT_EQ(DataManager().GetDataValue(Key),
              R"({"CurrencyDataItems":[{"ProgressType":1,"Currency":"50","CurrencyEarned":"50"},)"
              R"({"ProgressType":0,"Currency":"0","CurrencyEarned":"0"}]})");
}

TEST_F(CurrenciesDataManagerTest, OnlyEarningsCountAndAnEmptyPurseStaysEmpty)
{
    CurrenciesDataManager manager(_store);
    std::vector<std::string> earnings;
    int diamondSets = 0;
    Keep(manager.CurrencyEarnAction().Subscribe(
        [&](CurrencyType type, const Currency& amount) { earnings.push_back(fmt::format("{} {}", type, amount)); }));
    Keep(manager.Data().GetCurrencyDataItem(HardCurrency).Subscribe([&] { ++diamondSets; }));

    manager.UpdateCurrency(SoftCurrency, -50);
    manager.UpdateCurrency(HardCurrency, 5);
    manager.UpdateCurrency(HardCurrency, 0);
    manager.UpdateCurrency(HardCurrency, Currency("1E20"), "", CurrencyChangeReasonType::Default, false);
    EXPECT_THAT(earnings, testing::ElementsAre("HardCurrency 5"));
    EXPECT_EQ(diamondSets, 3);

    DataManager restartedStore;
    const CurrenciesDataManager restarted(restartedStore);
    EXPECT_EQ(Balance(restarted, SoftCurrency), 0);
    EXPECT_EQ(restarted.Data().GetCurrencyDataItem(SoftCurrency).CurrencyEarned().Value(), 50);
    EXPECT_EQ(Balance(restarted, HardCurrency), Currency("100000000000000000005"));
    EXPECT_EQ(restarted.Data().GetCurrencyDataItem(HardCurrency).CurrencyEarned().Value(), Currency("1E20") + 5);
}

TEST_F(CurrenciesDataManagerTest, BattleCoinsAddUpAndAreNeverSaved)
{
    CurrenciesDataManager manager(_store);
    _log.Take(LogLevel::Info, "SaveData");
    manager.UpdateCurrentBattleCurrency(3);
    manager.UpdateCurrentBattleCurrency(4.9f);
    EXPECT_EQ(manager.CurrentBattleCurrency().Value(), 7);
    manager.UpdateCurrentBattleCurrency(100, true);
    EXPECT_EQ(manager.CurrentBattleCurrency().Value(), 0);
    EXPECT_EQ(_log.Take(LogLevel::Info, "SaveData"), 0);
}

TEST_F(CurrenciesDataManagerTest, ARecordThatDoesNotReadGivesWayToANewPlayers)
{
    for (const std::string text :
         {R"({"CurrencyDataItems":[]})", R"({"CurrencyDataItems":[{"ProgressType":1},{"ProgressType":7}]})",
          R"({"CurrencyDataItems":[{"ProgressType":1,"Currency":"many"}]})",
          R"({"CurrencyDataItems":[{"ProgressType":1,"CurrencyEarned":"1E999999999"}]})"}) {
        _store.SetDataValue(Key, text, true);
        const CurrenciesDataManager manager(_store);
        EXPECT_EQ(_log.TakeErrors(""), 1) << text;
        EXPECT_EQ(Balance(manager, SoftCurrency), 50);
        EXPECT_EQ(CommonHoldmark::GetString("CurrenciesDataManagerDamaged"), text);
    }
}

TEST_F(CurrenciesDataManagerTest, AMissingItemOrADebtCostsOnlyItself)
{
    struct Case {
        std::string Items;
        const char* Change;
        int Coins;
    };
    const Case cases[] = {
        {R"({"ProgressType":1,"Currency":"9","CurrencyEarned":"70"},{"ProgressType":0,"Currency":"-1"})",
         "the HardCurrency balance -1 became 0", 9},
        {R"({"ProgressType":1,"Currency":"9","CurrencyEarned":"70"})", "the missing HardCurrency starts at 0", 9},
        {R"({"ProgressType":0,"Currency":"0"},{"ProgressType":1,"Currency":"-3","CurrencyEarned":"70"})",
         "the SoftCurrency balance -3 became 0", 0},
    };
    for (const auto& [items, change, coins] : cases) {
        const std::string text = R"({"CurrencyDataItems":[)" + items + "]}";
        SCOPED_TRACE(text);
        _store.SetDataValue(Key, text, true);
        const CurrenciesDataManager manager(_store);
        EXPECT_EQ(_log.TakeWarnings(change), 1);
        EXPECT_EQ(Balance(manager, SoftCurrency), coins);
        EXPECT_EQ(manager.Data().GetCurrencyDataItem(SoftCurrency).CurrencyEarned().Value(), 70);
        EXPECT_EQ(Balance(manager, HardCurrency), 0);
        EXPECT_EQ(CommonHoldmark::GetString("CurrenciesDataManagerDamaged"), text);
    }
}

} // namespace
} // namespace zembrolt
