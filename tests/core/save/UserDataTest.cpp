#include "core/save/UserData.h"

#include "engine/base/Errors.h"
#include "engine/base/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

namespace zembrolt {
namespace {

std::map<std::string, std::string> Records(const UserData& data)
{
    std::map<std::string, std::string> records;
    for (const std::string& key : data.Keys())
        records[key] = data.GetValue(key);
    return records;
}

/// A store of `count` records, some beyond ASCII and some with escapes, and one that is an object if asked for.
std::string Store(int count, bool isOneAnObject = false)
{
    std::string text = "{";
    for (int record = 0; record < count; ++record) {
        const std::string value = record == count / 2 && isOneAnObject ? R"({"x":1})"
                                  : record % 3 == 0                    ? fmt::format(R"("caf\u00e9 {}")", record)
                                  : record % 3 == 1                    ? fmt::format("\"\xe2\x82\xac {}\"", record)
                                                                       : fmt::format(R"("{{\"L\":{}}}")", record);
        text += fmt::format("{}\"r\xc3\xa9{}\":{}", record == 0 ? "" : ",", record, value);
    }
    return text + "}";
}

// What the first start reads of a store, whole or cut, and writes back, the next start reads as it is.
TEST(UserData, TheNextStartReadsTheSameRecordsAsTheFirst)
{
    std::string cutKey;
    std::string fault;
    const std::string whole = Store(1'500);
    const UserData cut = UserData::Salvage(whole.substr(0, whole.size() - 4), cutKey, fault);
    EXPECT_EQ(cut.Count(), 1'500u);
    EXPECT_EQ(cutKey, "r\xc3\xa9"
                      "1499");
    EXPECT_EQ(UserData(whole).Count(), 1'500u);

    UserData withAnObject(Store(1'500, true));
    EXPECT_TRUE(withAnObject.IsCut());
    withAnObject.CheckNullData();
    EXPECT_EQ(withAnObject.Count(), static_cast<std::size_t>(ForgivenListLength));

    for (const UserData* first : {&cut, const_cast<const UserData*>(&withAnObject)}) {
        const UserData next(first->GetJsonString());
        EXPECT_EQ(Records(next), Records(*first));
        EXPECT_FALSE(next.IsCut());
    }
}

// The parser would take a NUL for the end of the store and drop what follows it.
TEST(UserData, AStoreWithANulDoesNotReadAndSalvagesWhatPrecedesIt)
{
    const std::string store = R"({"A":"1","B":"{\"x\":2}","C":{"y":3}})";
    for (std::size_t at = 0; at <= store.size(); ++at) {
        const std::string text = store.substr(0, at) + '\0' + store.substr(at);
        SCOPED_TRACE(store.substr(0, at));
        EXPECT_THROW(UserData{text}, FormatError);
        std::string cutKey;
        std::string fault;
        const UserData salvaged = UserData::Salvage(text, cutKey, fault);
        std::string cutKeyBefore;
        std::string faultBefore;
        const UserData before = UserData::Salvage(store.substr(0, at), cutKeyBefore, faultBefore);
        if (faultBefore.empty() || faultBefore.find("(it ends)") != std::string::npos ||
            faultBefore.find("(the text is empty)") != std::string::npos)
            EXPECT_THAT(fault, testing::HasSubstr(fmt::format("at byte {} (", at)));
        else
            EXPECT_EQ(fault, faultBefore) << "what broke off before the NUL";
        EXPECT_EQ(Records(salvaged), Records(before));
        EXPECT_EQ(cutKey, cutKeyBefore);
    }
}

} // namespace
} // namespace zembrolt
