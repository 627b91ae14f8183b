#include "engine/prefs/PrefsValues.h"

#include <gtest/gtest.h>

#include <map>

namespace zembrolt {
namespace {

using Members = PrefsValues::Members;

Members MembersOf(const PrefsValues& values)
{
    return {values.begin(), values.end()};
}

TEST(PrefsValuesTest, KeepsTheKeysInOrderAndOfARepeatedKeyTheLastOfATextOrTheFirstOfAMap)
{
    const Members text{{"b", "1"}, {"a", "1"}, {"c", "1"}, {"a", "2"}, {"b", "2"}, {"a", "3"}};
    EXPECT_EQ(MembersOf(PrefsValues::FromText(Members(text))), (Members{{"a", "3"}, {"b", "2"}, {"c", "1"}}));
    EXPECT_EQ(MembersOf(PrefsValues(text.begin(), text.end())), (Members{{"a", "1"}, {"b", "1"}, {"c", "1"}}));
    // Bytes beyond ASCII sort after it, as the files and a map of strings have them.
    const Members sorted{{"A", "1"}, {"Z", "1"}, {"a", "1"}, {"\xc3\xa9", "1"}};
    EXPECT_EQ(MembersOf(PrefsValues::FromText(Members(sorted))), sorted);
    EXPECT_EQ(MembersOf(PrefsValues::FromText(Members(sorted.rbegin(), sorted.rend()))), sorted);
}

TEST(PrefsValuesTest, ChangesAsAMapDoes)
{
    PrefsValues values{{"b", "1"}, {"d", "1"}};
    values["c"] = "2";
    values["a"] = "2";
    values["b"] = "2";
    EXPECT_FALSE(values.try_emplace("d", "2").second);
    EXPECT_TRUE(values.try_emplace("e", "2").second);
    values.insert_or_assign("d", "3");
    EXPECT_EQ(MembersOf(values), (Members{{"a", "2"}, {"b", "2"}, {"c", "2"}, {"d", "3"}, {"e", "2"}}));

    EXPECT_EQ(values.erase("c"), 1U);
    EXPECT_EQ(values.erase("c"), 0U);
    EXPECT_EQ(values.erase(values.find("a"))->first, "b");
    EXPECT_EQ(MembersOf(values), (Members{{"b", "2"}, {"d", "3"}, {"e", "2"}}));
    EXPECT_TRUE(values.contains(std::string_view("d")));
    EXPECT_EQ(values.find("a"), values.end());
    EXPECT_EQ(values.at("e"), "2");
    EXPECT_THROW(static_cast<void>(values.at("a")), std::out_of_range);

    const std::map<std::string, std::string> map{{"b", "2"}, {"d", "3"}, {"e", "2"}};
    EXPECT_EQ(values, PrefsValues(map.begin(), map.end()));
    values.clear();
    EXPECT_TRUE(values.empty());
}

} // namespace
} // namespace zembrolt
