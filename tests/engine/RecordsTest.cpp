#include "engine/base/Records.h"
#include "engine/base/Errors.h"

#include <gmock/gmock.h>

namespace zembrolt {
namespace {

BOOST_DEFINE_ENUM_CLASS(Suit, Clubs, Hearts)

struct Hand {
    float Rate = 0.2f;
    std::int64_t Ticks = 639'028'224'000'000'001;
    std::vector<Suit> Suits{Suit::Hearts};
    std::string Note = "\"a\"";
};
BOOST_DESCRIBE_STRUCT(Hand, (), (Rate, Ticks, Suits, Note))

TEST(Records, AreWrittenExactlyAndReadBack)
{
    const std::string text = R"({"Rate":0.2,"Ticks":639028224000000001,"Suits":[1],"Note":"\"a\""})";
    EXPECT_EQ(ToJson(Hand()), text);
    EXPECT_EQ(ToJson(FromJson<Hand>(text, "save")), text);
    EXPECT_EQ(ToJson(FromJson<Hand>(R"({"Other":1,"Note":null})", "save")), text) << "data is forgiving";
}

TEST(Records, DataThatCannotBeIsAFormatError)
{
    for (const std::string& text : std::vector<std::string>{"", "[]", R"({"Suits":[2]})", R"({"Rate":1e60})",
                                                            R"({"Ticks":1.5})", std::string(100'000, '[')})
        EXPECT_THROW(FromJson<Hand>(text, "save"), FormatError) << text.substr(0, 20);
}

TEST(Records, ContentMustHaveExactlyTheRecordsKeys)
{
    const auto read = [](std::string_view text) {
        return JsonValue::Parse(text, "hand.json", JsonOrigin::Content).As<Hand>();
    };
    EXPECT_EQ(read(R"({"Rate":1,"Ticks":2,"Suits":["Clubs"],"Note":""})").Suits[0], Suit::Clubs);
    EXPECT_THROW(read(R"({"Rate":1,"Ticks":2,"Suits":[]})"), ContentError);
    EXPECT_THROW(read(R"({"Rate":1,"Ticks":2,"Suits":[],"Note":"","Nte":""})"), ContentError);
}

} // namespace
} // namespace zembrolt
