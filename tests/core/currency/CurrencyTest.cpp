/*
 * Checks an integer amount of large but limited size: reading it from text, arithmetic, the limits
 * it refuses and the two short forms it is shown in. Reading and arithmetic drop fractions toward
 * zero. The short forms differ: the coins text cuts digits, while the counter text rounds them.
 * Both reading and writing follow the decimal sign of the device.
 */
#include "core/currency/Currency.h"

#include "core/currency/BigIntegerFormatter.h"
#include "engine/base/Errors.h"
#include "engine/base/Records.h"
#include "engine/services/Device.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using CurrencyTest = EngineTest;
using Cases = std::vector<std::pair<std::string, std::string>>;

TEST_F(CurrencyTest, ReadsTexts)
{
    // The exponent is applied before the fraction is dropped: "25E-1" is 2.5 and gives 2, and
    // "-1.2345E2" is -123.45 and gives -123. An amount that drops to zero has no minus sign.
    const Cases cases{{"", "0"},
                      {"-7", "-7"},
                      {"+7", "7"},
                      {"0019", "19"},
                      {"12.99", "12"},
                      {"-0.5", "0"},
                      {"1.5E+3", "1500"},
                      {"1.5e-3", "0"},
                      {"-1.2345E2", "-123"},
                      {"25E-1", "2"},
                      {"1E30", "1" + std::string(30, '0')}};
    for (const auto& [text, digits] : cases)
        EXPECT_EQ(Currency(text).ToString(), digits) << text;
}

TEST_F(CurrencyTest, RefusesWhatIsNoAmountAndAbsurdExponents)
{
    // Exponents far out of range are refused in both directions, even where the result would only
    // be 0, and so is one too long for a 64-bit integer.
    for (const char* text : {"coins", "-", ".5", "0x10", "1,5", "E5", "1E", "1E+-2", "1.2.3E4", "1E999999999",
                             "1E-999999999", "1E99999999999999999999"})
        EXPECT_THROW(Currency{text}, FormatError) << text;
}

// The defaults are 5 so that a member that fell back to its default differs from one that became
// 0.
struct Purse {
    Currency Coins = 5;
    Currency Gems = 5;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (Coins, Gems))

// Reading an amount costs the square of its digits, so an amount has no more than the largest exponent gives it,
// however it is written, and a record's member of more is one that does not read.
TEST_F(CurrencyTest, AnAmountHasNoMoreDigitsThanTheLargestExponentGives)
{
    // 1E4096 has 4,097 digits, which makes that the limit. Signs, leading zeros and fractions do
    // not count towards it, while "12E4096" has 4,098 digits and is refused.
    const std::string largest(4'097, '9');
    EXPECT_EQ(Currency(largest).ToString(), largest);
    EXPECT_EQ(Currency("-" + largest).ToString(), "-" + largest);
    EXPECT_EQ(Currency("1E4096").ToString(), "1" + std::string(4'096, '0'));
    EXPECT_EQ(Currency(std::string(100'000, '0') + "7"), 7);
    EXPECT_EQ(Currency(largest + ".999"), Currency(largest));
    for (const std::string& text : {"1" + largest, "-1" + largest, std::string(400'000, '7'), std::string("12E4096"),
                                    "1" + std::string(4'097, '0') + "E0"})
        EXPECT_THROW(Currency{text}, FormatError) << text.size();

    JsonSalvage salvage;
    const Purse purse = FromJsonKeepingWhatReads<Purse>(
        fmt::format(R"({{"Coins":"{}","Gems":"12"}})", std::string(400'000, '7')), "purse", salvage);
    // Only the member that does not read falls back to its default; its neighbour is read, and the
    // one repair is noted.
    EXPECT_EQ(purse.Coins, 5);
    EXPECT_EQ(purse.Gems, 12);
    EXPECT_THAT(salvage.Mends, testing::ElementsAre(testing::StartsWith("Coins \"777")));
}

TEST_F(CurrencyTest, ArithmeticIsExactAndDropsFractionsTowardZero)
{
    const Currency large("123456789012345678901234567890");
    // The square has 59 digits, so arithmetic in doubles would lose the added 1.
    EXPECT_EQ((large * large + 1 - large * large), 1);
    EXPECT_EQ(large * 1000 / large, 1000);
    // Cut toward zero, -3.5 becomes -3, where rounding down would give -4. The mixed operations
    // with doubles below follow the same rule.
    EXPECT_EQ(Currency(-7) / 2, -3);
    EXPECT_EQ(0.5 * Currency(3), 1);
    EXPECT_EQ(Currency(3) * -0.5f, -1);
    EXPECT_EQ(7.0 / Currency(2), 3);
    EXPECT_EQ(Currency(-2.9), -2);
    // 2 to the power of 70 is exact as a double, so its digits must come out exactly.
    EXPECT_EQ(Currency(0x1p70).ToString(), "1180591620717411303424");
    EXPECT_EQ(Currency::Abs(-large), Currency::Max(-large, large));
    EXPECT_EQ(large.ToClampedInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Currency("-123456789E+400").ToClampedInt(), std::numeric_limits<int>::min());
}

TEST_F(CurrencyTest, WhatIsNotFiniteIsAnError)
{
    // The constructor takes NaN as 0 while FromDouble throws. Infinity is an error in the
    // constructor too.
    EXPECT_EQ(Currency(std::nan("")), 0);
    EXPECT_THROW(Currency::FromDouble(std::nan("")), std::overflow_error);
    EXPECT_THROW(Currency{HUGE_VAL}, std::overflow_error);
    EXPECT_THROW(Currency(1) / 0.0, std::overflow_error);
    // Dividing by a zero amount is a domain error, unlike dividing by 0.0, which counts as
    // overflow.
    EXPECT_THROW(Currency(1) / Currency(), std::domain_error);
}

TEST_F(CurrencyTest, CoinsTextCutsDigits)
{
    // Digits are cut, so 19999 is "19.9K" and not "20.0K". After Q the suffixes are letters, one
    // for every three zeros: a at 1E18, z 25 steps later at 1E93, then aa at 1E96 and zz at
    // 1E2121.
    const Cases cases{{"1234", "1234"},        {"19999", "19.9K"}, {"-123456", "-123.4K"}, {"1299999", "1.2M"},
                      {"123456789", "123.4M"}, {"1E9", "1.0B"},    {"1E13", "10.0T"},      {"1E15", "1.0Q"},
                      {"1E18", "1.0a"},        {"1E93", "1.0z"},   {"1E96", "1.0aa"},      {"1E171", "1.0az"},
                      {"1E174", "1.0ba"},      {"1E2121", "1.0zz"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Currency(amount).GetCoinsText(), text);
    EXPECT_EQ(Currency(12345).GetCoinsText(CoinTextureType::AtTheBeginning, 2), "<sprite=2>12.3K");
    EXPECT_EQ(Currency(50).GetCoinsText(CoinTextureType::AtTheEnd, 1), "50<sprite=1>");
}

TEST_F(CurrencyTest, CounterTextRounds)
{
    // Halves round up: 1050 becomes "1.1K". The unit is chosen before rounding, so 999950 becomes
    // "1000.0K" and not "1.0M". Q is the last unit, so larger amounts just grow in front of it,
    // and the negative amount is written in full.
    const Cases cases{{"-5000", "-5000"}, {"999", "999"},        {"1049", "1.0K"},
                      {"1050", "1.1K"},   {"999949", "999.9K"},  {"999950", "1000.0K"},
                      {"1E6", "1.0M"},    {"1.5E18", "1500.0Q"}, {"1E30", "1000000000000000.0Q"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(BigIntegerFormatter::Format(Currency(amount)), text);
}

TEST_F(CurrencyTest, FollowsADeviceThatWritesCommas)
{
    Device::Start("es_ES.UTF-8", true);
    EXPECT_EQ(BigIntegerFormatter::Format(1500), "1,5K");
    // With this locale a comma is read as the decimal sign, and a point still works as well.
    EXPECT_EQ(Currency("1,5E3"), 1500);
    EXPECT_EQ(Currency("1.5E3"), 1500);
}

} // namespace
} // namespace zembrolt
