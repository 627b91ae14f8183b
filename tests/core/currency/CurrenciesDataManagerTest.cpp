/*
 * Checks how currency balances are created, changed, saved and repaired on loading. Managers are
 * built over a store whose record under Key is missing, written by an earlier manager or planted
 * as raw text. A second store or manager then stands for a restart of the game, and shows what was
 * really saved. Repairs are followed through the warning log and a copy of the damaged text that
 * is kept apart.
 */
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
    // A second DataManager reads the record, so the constructor alone must have saved it beyond
    // the memory of _store. ProgressType 1 is SoftCurrency, which starts at 50, and 0 is
    // HardCurrency.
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

    // Spending lowers the balance but not CurrencyEarned, which still holds the starting 50 after
    // the restart.
    manager.UpdateCurrency(SoftCurrency, -50);
    manager.UpdateCurrency(HardCurrency, 5);
    manager.UpdateCurrency(HardCurrency, 0);
    // The last argument keeps the listeners of earnings from being told, yet the amount still
    // counts as earned: the total becomes 1E20 + 5. It also exceeds 64 bits, so it proves that
    // large balances survive saving.
    manager.UpdateCurrency(HardCurrency, Currency("1E20"), "", CurrencyChangeReasonType::Default, false);
    EXPECT_THAT(earnings, testing::ElementsAre("HardCurrency 5"));
    // Each of the three updates sets the balance, so even the one by 0 notifies.
    EXPECT_EQ(diamondSets, 3);

    DataManager restartedStore;
    const CurrenciesDataManager restarted(restartedStore);
    // A stored 0 is a balance like any other and must not be taken for a new player's record,
    // which would give 50 again.
    EXPECT_EQ(Balance(restarted, SoftCurrency), 0);
    EXPECT_EQ(restarted.Data().GetCurrencyDataItem(SoftCurrency).CurrencyEarned().Value(), 50);
    EXPECT_EQ(Balance(restarted, HardCurrency), Currency("100000000000000000005"));
    EXPECT_EQ(restarted.Data().GetCurrencyDataItem(HardCurrency).CurrencyEarned().Value(), Currency("1E20") + 5);
}

TEST_F(CurrenciesDataManagerTest, BattleCoinsAddUpAndAreNeverSaved)
{
    CurrenciesDataManager manager(_store);
    // Takes the saves logged so far out of the log, so that the last check counts only those
    // caused by battle coins.
    _log.Take(LogLevel::Info, "SaveData");
    manager.UpdateCurrentBattleCurrency(3);
    // The fraction is dropped, so 3 + 4.9 gives 7.
    manager.UpdateCurrentBattleCurrency(4.9f);
    EXPECT_EQ(manager.CurrentBattleCurrency().Value(), 7);
    // With true the call resets the coins to 0 and ignores the 100.
    manager.UpdateCurrentBattleCurrency(100, true);
    EXPECT_EQ(manager.CurrentBattleCurrency().Value(), 0);
    EXPECT_EQ(_log.Take(LogLevel::Info, "SaveData"), 0);
}

TEST_F(CurrenciesDataManagerTest, AMissingItemOrADebtOrAnyOtherFaultCostsOnlyItselfAndTheMendHolds)
{
    const std::string coins = R"({"ProgressType":1,"Currency":"9","CurrencyEarned":"70"})";
    const std::string diamonds = R"({"ProgressType":0,"Currency":"4","CurrencyEarned":"4"})";
    std::string huge;
    for (int item = 0; item < 100'000; ++item)
        huge += R"(,{"ProgressType":2,"Currency":"1"})";
    // Items is the inside of the stored array, Change a part of the one warning expected, or empty
    // if the record reads as it is, and the numbers are the balances after loading.
    struct Case {
        std::string Items;
        const char* Change;
        int Coins;
        int Diamonds;
    };
    // An unreadable balance becomes 0, not the 50 that a missing one starts at. If a currency
    // comes several times the largest balance stays, so 9, 300 and 5 give 300. In the last case
    // the first unknown item is dropped as unreadable and the other 99,999 as its repeats, which
    // keeps the warning short.
    const Case cases[] = {
        {coins + R"(,{"ProgressType":0,"Currency":"-1"})", "the HardCurrency balance -1 became 0", 9, 0},
        {coins, "the missing HardCurrency starts at 0", 9, 0},
        {"", "the missing SoftCurrency starts at 50; the missing HardCurrency starts at 0", 50, 0},
        // From a newer version, or another writer.
        {coins + R"(,{"ProgressType":2,"Currency":"7"},)" + diamonds,
         R"(dropped CurrencyDataItems[1] {"ProgressType":2,"Currency":"7"}, which does not read)", 9, 4},
        {R"({"ProgressType":1,"Currency":4426.0,"CurrencyEarned":"4426.0"},)" + diamonds, "", 4426, 4},
        {R"({"ProgressType":1,"Currency":"NaN","CurrencyEarned":"70"},)" + diamonds,
         R"(CurrencyDataItems[0].Currency "NaN" became its default)", 0, 4},
        {R"({"ProgressType":1,"Currency":"9","CurrencyEarned":"1E999999999"},)" + diamonds,
         R"(CurrencyDataItems[0].CurrencyEarned "1E999999999" became its default)", 9, 4},
        {coins + "," + diamonds + R"(,{"ProgressType":1,"Currency":"300"},{"ProgressType":1,"Currency":"5"})",
         "dropped 2 more SoftCurrency balances, 9, 5", 300, 4},
        {coins + "," + diamonds + huge,
         "dropped the 99999 entries of CurrencyDataItems that repeat earlier ones; dropped CurrencyDataItems[2]", 9, 4},
    };
    for (const auto& [items, change, coinCount, diamondCount] : cases) {
        const std::string text = R"({"CurrencyDataItems":[)" + items + "]}";
        SCOPED_TRACE(text.substr(0, 200));
        _store.SetDataValue(Key, text, true);
        // Cleared so that the copy checked below can only come from this case.
        CommonHoldmark::DeleteKey("CurrenciesDataManagerDamaged");
        const CurrenciesDataManager manager(_store);
        EXPECT_EQ(Balance(manager, SoftCurrency), coinCount);
        EXPECT_EQ(Balance(manager, HardCurrency), diamondCount);
        EXPECT_EQ(manager.Data().CurrencyDataItems().size(), 2u);
        if (*change == '\0') {
            EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
            continue;
        }
        EXPECT_EQ(_log.TakeWarnings(change), 1);
        // The copy holds the text from before the repair, cut to a limit; the text of the last
        // case runs to over three million characters.
        EXPECT_EQ(CommonHoldmark::GetString("CurrenciesDataManagerDamaged"),
                  text.substr(0, CommonHoldmark::LongestKeptText));
        EXPECT_EQ(_store.GetDataValue(Key), manager.GetDataAsJson());
        // Loading the repaired record again must find nothing more to repair.
        const CurrenciesDataManager restarted(_store);
        EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
        EXPECT_EQ(Balance(restarted, SoftCurrency), coinCount);
    }

    // Nothing of it is a record.
    _store.SetDataValue(Key, "[1]", true);
    EXPECT_EQ(Balance(CurrenciesDataManager(_store), SoftCurrency), 50);
    EXPECT_EQ(_log.TakeWarnings("so it starts again from a new player's"), 1);
}

} // namespace
} // namespace zembrolt
