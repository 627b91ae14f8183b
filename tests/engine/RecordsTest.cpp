#include "engine/base/Records.h"
#include "engine/base/Errors.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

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

// Texts are written as the parser's own writer writes them, which is what every save written so far holds.
TEST(Records, TextsAreEscapedAsEver)
{
    for (const std::string& text :
         {std::string("plain"), std::string("\"\\/\b\f\n\r\t"), std::string("\x01\x1f\x7f", 3), std::string(1, '\0'),
          std::string("caf\xc3\xa9"), std::string("bad \xff byte")}) {
        JsonWriter writer;
        writer.String(text);
        EXPECT_EQ(writer.Text(), nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            << text;
    }
}

// The quick reader of objects of texts reads them as the parser does, and leaves all else to the parser.
TEST(Records, AnObjectOfTextsReadsQuicklyAsTheParserReadsIt)
{
    for (const std::string_view text :
         {R"({})", " { } \n", R"({"a":"1","b":""})", R"({"a":"{\"x\":\"\\\"\"}","b":"\/\b\f\n\r\t"})",
          R"({"a":"1","a":"2"})", "{\"a\" : \"1\" ,\t\"b\":\"2\"}\r\n"}) {
        const auto texts = JsonValue::ParseTexts(text);
        ASSERT_TRUE(texts) << text;
        std::map<std::string, std::string> quick;
        for (const auto& [key, value] : *texts)
            quick[key] = value;
        for (const auto& [key, value] : quick)
            EXPECT_EQ(value, JsonValue::Parse(text, "test")[key].AsString()) << text;
        EXPECT_EQ(quick.size(), JsonValue::Parse(text, "test").Members().size()) << text;
    }
    for (const std::string_view text :
         {"", "[]", R"({"a":1})", R"({"a":{"b":"c"}})", R"({"a":"\u0041"})", "{\"a\":\"caf\xc3\xa9\"}",
          "{\"a\":\"\x01\"}", R"({"a":"1",})", R"({"a":"1"} x)", R"({"a":"1)", R"({"a":"\q"})", R"({"a" "1"})"})
        EXPECT_FALSE(JsonValue::ParseTexts(text)) << text;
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
