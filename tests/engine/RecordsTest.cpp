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
          std::string("caf\xc3\xa9"), std::string("bad \xff byte"),
          // The edges of UTF-8: the last of each length, a surrogate, beyond U+10FFFF, overlong forms, a cut one.
          std::string("\xdf\xbf \xed\x9f\xbf \xef\xbf\xbf \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf"),
          std::string("\xed\xa0\x80"), std::string("\xf4\x90\x80\x80"),
          std::string("\xc0\x80 \xe0\x80\x80 \xf0\x80\x80\x80"), std::string("\xe2\x82"),
          std::string("\xe2\x82\xac\x80")}) {
        JsonWriter writer;
        writer.String(text);
        EXPECT_EQ(writer.Text(), nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            << text;
    }
}

// Each reader of an object of texts reads what the parser reads, escapes and letters beyond ASCII too, and refuses
// what it refuses; the forgiving reader agrees with it wherever it reads.
TEST(Records, EveryReaderOfAnObjectOfTextsReadsItAsTheParserDoes)
{
    const std::pair<std::string, bool> cases[] = {
        {R"({})", true},
        {" { } \n", true},
        {R"({"a":"1","b":""})", true},
        {R"({"a":"{\"x\":\"\\\"\"}","b":"\/\b\f\n\r\t"})", true},
        {R"({"a":"1","a":"2"})", true},
        {"{\"a\" : \"1\" ,\t\"b\":\"2\"}\r\n", true},
        {R"({"a":"\u0041\u00e9\ud83d\ude00","\u00e9":"\u0000"})", true},
        {"{\"caf\xc3\xa9\":\"\xe2\x82\xac \xf0\x9f\x98\x80\",\"k\\u00e9y\":\"caf\xc3\xa9\"}", true},
        {"\xef\xbb\xbf{\"a\":\"1\"}", true},
        {"", false},
        {"[]", false},
        {R"({"a":1})", false},
        {R"({"a":{"b":"c"}})", false},
        {"{\"a\":\"\x01\"}", false},
        {R"({"a":"1",})", false},
        {R"({"a":"1"} x)", false},
        {R"({"a":"1)", false},
        {R"({"a":"\q"})", false},
        {R"({"a" "1"})", false},
        {R"({"a":"\ud83d"})", false},
        {R"({"a":"\ude00\ud83d"})", false},
        // Not UTF-8: a byte that continues nothing, a letter written long, half of a pair, beyond U+10FFFF.
        {"{\"a\":\"\x80\"}", false},
        {"{\"a\":\"\xc0\x80\"}", false},
        {"{\"a\":\"\xed\xa0\x80\"}", false},
        {"{\"a\":\"\xf4\x90\x80\x80\"}", false},
        {std::string("{\"a\":\"1\"}\0", 10), false},
    };
    for (const auto& [text, reads] : cases) {
        SCOPED_TRACE(text);
        std::optional<JsonValue> parsed;
        try {
            parsed = JsonValue::Parse(text, "test");
        } catch (const FormatError&) {
        }
        const bool isObjectOfTexts =
            parsed && parsed->IsObject() &&
            std::ranges::all_of(parsed->Members(), [](const auto& member) { return member.second.IsString(); });
        ASSERT_EQ(isObjectOfTexts, reads) << "the parser";
        const auto texts = JsonValue::ParseTexts(text);
        const SalvagedTexts salvaged = JsonValue::SalvageTexts(text);
        ASSERT_EQ(texts.has_value(), reads);
        EXPECT_EQ(salvaged.Fault.empty(), reads) << salvaged.Fault;
        if (parsed) {
            EXPECT_EQ(JsonValue::ParseForgiving(text, "test").Dump(), parsed->Dump());
        }
        if (!reads)
            continue;
        EXPECT_EQ(salvaged.Whole, *texts);
        std::map<std::string, std::string> quick;
        for (const auto& [key, value] : *texts)
            quick[key] = value;
        EXPECT_EQ(quick.size(), parsed->Size());
        for (const auto& [key, value] : quick)
            EXPECT_EQ(value, (*parsed)[key].AsString());
    }
}

/// Whether a salvaging reader found no fault in a text but its end.
bool EndsOnly(std::string_view fault)
{
    return fault.empty() || fault.find("(it ends)") != std::string_view::npos ||
           fault.find("(the text is empty)") != std::string_view::npos;
}

// The parser takes a NUL for the end of the text, and would drop what follows it without a word. Every reader takes
// it for damage: the strict ones refuse the text, and the salvaging ones read it as if it were cut there.
TEST(Records, ANulIsDamageWhereverItStands)
{
    const std::string texts = R"({"a":"1","b":"22"})";
    const std::string record = R"({"Name":"a","Ticks":12,"Planks":[{"Kind":1}]})";
    for (const std::string& whole : {texts, record}) {
        for (std::size_t at = 0; at <= whole.size(); ++at) {
            const std::string text = whole.substr(0, at) + '\0' + whole.substr(at);
            const std::string cut = whole.substr(0, at);
            SCOPED_TRACE(cut);
            EXPECT_THROW(JsonValue::Parse(text, "test"), FormatError);
            EXPECT_THAT(JsonValue::FindFault(text), testing::Optional(fmt::format("a NUL at byte {}", at)));
            EXPECT_FALSE(JsonValue::ParseTexts(text));
            const SalvagedTexts salvaged = JsonValue::SalvageTexts(text);
            const SalvagedTexts before = JsonValue::SalvageTexts(cut);
            if (EndsOnly(before.Fault))
                EXPECT_THAT(salvaged.Fault, testing::HasSubstr(fmt::format("breaks off at byte {} (", at)));
            else
                EXPECT_EQ(salvaged.Fault, before.Fault) << "what broke off before the NUL";
            EXPECT_EQ(salvaged.Whole, before.Whole);
            EXPECT_EQ(salvaged.Cut, before.Cut);
            std::optional<JsonValue> read;
            try {
                read = JsonValue::ParseForgiving(text, "test");
            } catch (const FormatError& error) {
                EXPECT_THROW(JsonValue::ParseForgiving(cut + "x", "test"), FormatError) << error.what();
                continue;
            }
            EXPECT_EQ(read->Dump(), JsonValue::ParseForgiving(cut + "x", "test").Dump());
            EXPECT_THAT(read->Salvage().Mends,
                        testing::Contains(fmt::format("the text breaks off at byte {} (a NUL), and what followed is "
                                                      "lost",
                                                      at)));
        }
    }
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

// What of an object of texts reads: the members before the break, and the text that it cuts as far as it goes.
TEST(Records, AnObjectOfTextsCutOrScribbledOnKeepsWhatReads)
{
    using Members = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::string Text;
        Members Whole;
        std::optional<std::pair<std::string, std::string>> Cut;
        std::string_view Fault;
    };
    const Case cases[] = {
        {R"({"a":"1","b":"23)", {{"a", "1"}}, {{"b", "23"}}, "breaks off at byte 16 (it ends)"},
        {R"({"a":"1","b":"2\)", {{"a", "1"}}, {{"b", "2"}}, "(it ends)"},
        {R"({"a":"1","b":"2\u00)", {{"a", "1"}}, {{"b", "2"}}, "(it ends)"},
        {R"({"a":"1","b":"2\ud83d\ude0)", {{"a", "1"}}, {{"b", "2"}}, "(it ends)"},
        {"{\"a\":\"1\",\"b\":\"2\xc3", {{"a", "1"}}, {{"b", "2"}}, "(it ends)"},
        {R"({"a":"1","b":"\"x\"\n)", {{"a", "1"}}, {{"b", "\"x\"\n"}}, "(it ends)"},
        {"{\"\xc3\xa9\":\"1\",\"b\":\"0123456789\\\"x\\\":\\u00e9\\ud83d\\ude00 caf\xc3\xa9\\u00",
         {{"\xc3\xa9", "1"}},
         {{"b", "0123456789\"x\":\xc3\xa9\xf0\x9f\x98\x80 caf\xc3\xa9"}},
         "(it ends)"},
        {R"({"b":"\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\ud83d)", {}, {{"b", std::string(16, '\n')}}, "(it ends)"},
        {"{\"b\":\"abcdef0123\xf0\x9f\x98", {}, {{"b", "abcdef0123"}}, "(it ends)"},
        {"{\"b\":\"abcdef0123\xf0\x9f\x98x\"}", {}, {{"b", "abcdef0123"}}, "(a byte that is not UTF-8)"},
        {std::string("{\"a\":\"1\",\"b\":\"2\0\"}", 16), {{"a", "1"}}, {{"b", "2"}}, "at byte 15 (a NUL)"},
        {R"({"a":"1","b")", {{"a", "1"}}, std::nullopt, "(it ends)"},
        {R"({"a":"1","b""x)", {{"a", "1"}}, std::nullopt, "(it ends)"},
        {R"({"a":"1","b":)", {{"a", "1"}}, std::nullopt, "(it ends)"},
        {R"({"a":"1","b)", {{"a", "1"}}, std::nullopt, "(it ends)"},
        {R"({"a":"1")", {{"a", "1"}}, std::nullopt, "(it ends)"},
        {"{\"a\":\"1\",\"b\":\"2\x01x\"}", {{"a", "1"}}, {{"b", "2"}}, "(a control character within a text)"},
        {R"({"a":"1","b":2,"c":"3"})", {{"a", "1"}}, std::nullopt, "at byte 13 (a value that is no text)"},
        {R"({"a":"1","b":"\q"})", {{"a", "1"}}, {{"b", ""}}, "(a wrong escape)"},
        {std::string("{\"a\":\"1\"}\0\0\0", 12),
         {{"a", "1"}},
         std::nullopt,
         "at byte 9 (something follows the object)"},
        {"", {}, std::nullopt, "(the text is empty)"},
        {"[]", {}, std::nullopt, "(it is no object)"},
        // Whole, as Parse reads it.
        {R"({"a":"\u0041\u00e9\ud83d\ude00","b":"\/\t","a":"2"})",
         {{"a", "A\xc3\xa9\xf0\x9f\x98\x80"}, {"b", "/\t"}, {"a", "2"}},
         std::nullopt,
         ""},
        {" { \"a\" : \"caf\xc3\xa9\" } \n", {{"a", "caf\xc3\xa9"}}, std::nullopt, ""},
        {"{}", {}, std::nullopt, ""},
    };
    for (const auto& [text, whole, cut, fault] : cases) {
        SCOPED_TRACE(text);
        const SalvagedTexts salvaged = JsonValue::SalvageTexts(text);
        EXPECT_EQ(salvaged.Whole, whole);
        EXPECT_EQ(salvaged.Cut, cut);
        if (fault.empty()) {
            EXPECT_EQ(salvaged.Fault, "");
            std::map<std::string, std::string> read(salvaged.Whole.begin(), salvaged.Whole.end());
            for (const auto& [key, value] : whole)
                read[key] = value;
            const JsonValue parsed = JsonValue::Parse(text, "test");
            EXPECT_EQ(read.size(), parsed.Size());
            for (const auto& [key, value] : read)
                EXPECT_EQ(parsed[key].AsString(), value);
        } else {
            EXPECT_THAT(salvaged.Fault, testing::HasSubstr(fault));
        }
    }
}

struct Plank {
    Suit Kind = Suit::Clubs;
    int Length = 1;
    std::optional<int> Knots;
};
BOOST_DESCRIBE_STRUCT(Plank, (), (Kind, Length, Knots))

struct Pile {
    std::string Name;
    std::vector<Plank> Planks;
    std::int64_t Ticks = 0;
    bool IsDry = false;
};
BOOST_DESCRIBE_STRUCT(Pile, (), (Name, Planks, Ticks, IsDry))

struct Nothing {};
BOOST_DESCRIBE_STRUCT(Nothing, (), ())

struct Salvaged {
    std::string Record;
    JsonSalvage Salvage;
};

Salvaged ReadPile(std::string_view text)
{
    JsonSalvage salvage;
    const Pile pile = FromJsonKeepingWhatReads<Pile>(text, "pile", salvage);
    return {ToJson(pile), std::move(salvage)};
}

std::string Joined(const std::vector<std::string>& parts)
{
    return fmt::format("{}", fmt::join(parts, " "));
}

// A number or a word that the break touches may be only its start, so it is left out, and is then missing.
TEST(ForgivingRecords, AValueThatTheBreakTouchesIsLeftOut)
{
    struct Case {
        std::string_view Text;
        std::string_view Record;
        std::string_view Missing;
        std::string_view Dropped;
    };
    const Case cases[] = {
        {R"({"Name":"a","Ticks":1)", R"({"Name":"a","Planks":[],"Ticks":0,"IsDry":false})", "/Planks /Ticks /IsDry",
         "dropped Ticks 1, which the break may have cut short"},
        {R"({"Name":"a","Ticks":639028224000)", R"({"Name":"a","Planks":[],"Ticks":0,"IsDry":false})",
         "/Planks /Ticks /IsDry", "dropped Ticks 639028224000"},
        {R"({"Name":"a","Ticks":1.5e3)", R"({"Name":"a","Planks":[],"Ticks":0,"IsDry":false})", "/Planks /Ticks /IsDry",
         "dropped Ticks 1500.0"},
        {R"({"Name":"a","IsDry":true)", R"({"Name":"a","Planks":[],"Ticks":0,"IsDry":false})", "/Planks /Ticks /IsDry",
         "dropped IsDry true"},
        {R"({"Name":"a","IsDry":tr)", R"({"Name":"a","Planks":[],"Ticks":0,"IsDry":false})", "/Planks /Ticks /IsDry",
         ""},
        {R"({"Ticks":5,"Name":"ab)", R"({"Name":"","Planks":[],"Ticks":5,"IsDry":false})", "/Name /Planks /IsDry", ""},
        {R"({"Ticks":5,"Na)", R"({"Name":"","Planks":[],"Ticks":5,"IsDry":false})", "/Name /Planks /IsDry", ""},
        {R"({"Ticks":5,"Name")", R"({"Name":"","Planks":[],"Ticks":5,"IsDry":false})", "/Name /Planks /IsDry", ""},
        {R"({"Name":"a","Ticks":12x,"IsDry":true})", R"({"Name":"a","Planks":[],"Ticks":0,"IsDry":false})",
         "/Planks /Ticks /IsDry", "dropped Ticks 12"},
        {R"({"Name":"a","Ticks":7,"Ticks":12)", R"({"Name":"a","Planks":[],"Ticks":0,"IsDry":false})",
         "/Planks /Ticks /IsDry", "dropped Ticks 12"},
        {R"({"Name":"a","Planks":[{"Kind":1,"Length":23)",
         R"({"Name":"a","Planks":[{"Kind":1,"Length":1,"Knots":null}],"Ticks":0,"IsDry":false})",
         "/Ticks /IsDry /Planks/0/Length /Planks/0/Knots", "dropped Planks[0].Length 23"},
        // Whole, since what follows it is no part of it.
        {R"({"Name":"a","Ticks":12 )", R"({"Name":"a","Planks":[],"Ticks":12,"IsDry":false})", "/Planks /IsDry", ""},
        {"{\"Name\":\"a\",\"Ticks\":12\n", R"({"Name":"a","Planks":[],"Ticks":12,"IsDry":false})", "/Planks /IsDry",
         ""},
        {R"({"Name":"a","Ticks":12,)", R"({"Name":"a","Planks":[],"Ticks":12,"IsDry":false})", "/Planks /IsDry", ""},
        {R"({"Name":"a","IsDry":true,"Ti)", R"({"Name":"a","Planks":[],"Ticks":0,"IsDry":true})", "/Planks /Ticks", ""},
        {R"({"Name":"a","Ticks":12}x)", R"({"Name":"a","Planks":[],"Ticks":12,"IsDry":false})", "/Planks /IsDry", ""},
    };
    for (const auto& [text, record, missing, dropped] : cases) {
        SCOPED_TRACE(text);
        const auto [read, salvage] = ReadPile(text);
        EXPECT_EQ(read, record);
        EXPECT_EQ(Joined(salvage.Missing), missing);
        EXPECT_THAT(salvage.Mends, testing::Contains(testing::HasSubstr("the text breaks off at byte")));
        if (dropped.empty())
            EXPECT_THAT(salvage.Mends, testing::Not(testing::Contains(testing::HasSubstr("break may have cut"))));
        else
            EXPECT_THAT(salvage.Mends, testing::Contains(testing::HasSubstr(dropped)));
    }
    // A list's entry too.
    const JsonValue cut = JsonValue::ParseForgiving("[1,22", "list");
    EXPECT_EQ(cut.Dump(), "[1]");
}

std::string ObjectOfKeys(int count, std::string_view extra = "")
{
    std::string text = R"({"Name":"a")";
    for (int key = 0; key < count; ++key)
        text += fmt::format(R"(,"k{}":{{"v":{}}})", key, key);
    return text + std::string(extra) + "}";
}

// Objects are kept to ForgivenListLength members as lists are, and what follows is counted without being built.
TEST(ForgivingRecords, AnObjectOrAListKeepsItsFirstMembersAndNamesItsPathAmongTheCuts)
{
    const JsonValue object = JsonValue::ParseForgiving(ObjectOfKeys(100'000, R"(,"Name":"b","k5":7)"), "object");
    EXPECT_EQ(object.Size(), static_cast<std::size_t>(ForgivenListLength));
    EXPECT_EQ(object["Name"].AsString(), "b") << "a later repeat of a key that it holds wins";
    EXPECT_EQ(object["k5"].Dump(), "7");
    EXPECT_EQ(object["k998"]["v"].AsInteger(), 998);
    EXPECT_FALSE(object.Has("k999"));
    EXPECT_THAT(object.Salvage().Cuts, testing::ElementsAre(""));
    EXPECT_THAT(object.Salvage().Mends,
                testing::ElementsAre("dropped the 99001 members of the whole after the first 1000"));

    std::string nested = R"({"Inner":{"Planks":[)";
    for (int entry = 0; entry < 2'000; ++entry)
        nested += fmt::format("{}{}", entry == 0 ? "" : ",", entry);
    nested += R"(]},"Cut":)" + ObjectOfKeys(1'500);
    const JsonValue both = JsonValue::ParseForgiving(nested, "nested");
    EXPECT_EQ(both["Inner"]["Planks"].Size(), static_cast<std::size_t>(ForgivenListLength));
    EXPECT_THAT(both.Salvage().Cuts, testing::ElementsAre("Inner.Planks", "Cut"));
    EXPECT_THAT(both.Salvage().Mends,
                testing::ElementsAre("dropped the 1000 entries of Inner.Planks after the first 1000",
                                     "dropped the 501 members of Cut after the first 1000",
                                     testing::HasSubstr("the text breaks off")));

    // A repeated key keeps the later value in the parsers and in Find, at any size.
    for (const std::string& text : {std::string(R"({"a":1,"b":2,"a":3})"), ObjectOfKeys(50, R"(,"k7":3)")}) {
        const std::string key = text.starts_with(R"({"a")") ? "a" : "k7";
        EXPECT_EQ(JsonValue::Parse(text, "strict")[key].Dump(), "3");
        EXPECT_EQ(JsonValue::ParseForgiving(text, "forgiving")[key].Dump(), "3");
    }
}

// An unknown member is dropped with a word, and many of them make one.
TEST(ForgivingRecords, MembersThatThisVersionDoesNotKnowAreDroppedWithOneWord)
{
    struct Case {
        std::string Text;
        std::vector<std::string> Mends;
    };
    std::string many = R"({"Name":"a")";
    for (int key = 0; key < 5'000; ++key)
        many += fmt::format(R"(,"Other{}":1)", key);
    many += "}";
    const Case cases[] = {
        {R"({"Name":"a","Colour":"red"})", {"dropped Colour, a member that this version does not know"}},
        {R"({"Name":"a","Planks":[{"Kind":0,"Colour":1},{"Kind":1,"Grain":2}]})",
         {"dropped the 2 members that this version does not know (Planks[0].Colour, Planks[1].Grain)"}},
        // Within an entry that is dropped, they go with it.
        {R"({"Name":"a","Planks":[{"Colour":1}]})", {R"(dropped Planks[0] {"Colour":1}, which does not read)"}},
        {many,
         {"dropped the 4001 members of the whole after the first 1000",
          "dropped the 999 members that this version does not know (Other0, Other1, Other2, ...)"}},
    };
    for (const auto& [text, mends] : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_EQ(ReadPile(text).Salvage.Mends, mends);
    }
}

// What a record always writes and its text leaves out is noted, outermost first, and so is each member that is there
// but damaged, with its phrase; null is damage, not left out, except where the field may be none.
TEST(ForgivingRecords, EachFieldThatTheTextLeavesOutOrDamagesIsNotedAsAPointer)
{
    struct Case {
        std::string_view Text;
        std::string_view Missing;
        std::string_view Damaged;
    };
    const Case cases[] = {
        {R"({"Name":"a","Planks":[],"Ticks":1,"IsDry":true})", "", ""},
        {R"({"Name":null,"Planks":null,"Ticks":null,"IsDry":null})", "", "/Name /Planks /Ticks /IsDry"},
        {R"({"Name":"a"})", "/Planks /Ticks /IsDry", ""},
        {R"({"Planks":[{"Kind":1,"Length":2},{"Kind":0}],"IsDry":true})",
         "/Name /Ticks /Planks/0/Knots /Planks/1/Length /Planks/1/Knots", ""},
        // An entry without its kind is dropped whole, and nothing within it is missing or damaged.
        {R"({"Name":"a","Planks":[{"Length":2},{"Kind":0,"Length":2,"Knots":1,"Grain":[{}]}]})", "/Ticks /IsDry", ""},
        {R"({"Name":"a","Planks":[{"Length":"x","Kind":"Spades"},{"Kind":1,"Knots":"many"}],"Ticks":1,"IsDry":true})",
         "/Planks/1/Length", "/Planks/1/Knots"},
        {R"({"Name":7,"Planks":{},"Ticks":"NaN","IsDry":[],"Suit":1})", "", "/Name /Planks /Ticks /IsDry"},
        {R"({"Name":"a","Planks":[{"Kind":0,"Length":1e308,"Knots":null}],"Ticks":1.5,"IsDry":true})", "",
         "/Planks/0/Length /Ticks"},
    };
    for (const auto& [text, missing, damaged] : cases) {
        SCOPED_TRACE(text);
        const JsonSalvage salvage = ReadPile(text).Salvage;
        EXPECT_EQ(Joined(salvage.Missing), missing);
        std::vector<std::string> pointers;
        for (const auto& [pointer, mend] : salvage.Damaged) {
            pointers.push_back(pointer);
            EXPECT_THAT(salvage.Mends.at(mend), testing::HasSubstr(" became ")) << pointer;
        }
        EXPECT_EQ(Joined(pointers), damaged);
    }
    EXPECT_EQ(ReadPile(R"({"Name":null,"Ticks":"x"})").Salvage.Mends,
              (std::vector<std::string>{"Name null became \"\"", "Ticks \"x\" became 0"}));
    JsonSalvage strict;
    EXPECT_TRUE(JsonValue::Parse(R"({"Name":"a"})", "strict").Salvage().Missing.empty());
}

// A text with none of the record's names is another text, and the record does not read.
TEST(ForgivingRecords, ARecordThatHoldsNoMemberThatThisVersionKnowsDoesNotRead)
{
    for (const std::string_view text : {R"({})", R"({"Shade":1})", R"({"name":"a","ticks":1})", R"({"Ticks":1)",
                                        R"({"Name":"a)", R"([{"Name":"a"}])"}) {
        JsonSalvage salvage;
        EXPECT_THAT([&] { FromJsonKeepingWhatReads<Pile>(text, "pile", salvage); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(
                        text.starts_with('[') ? "expected an object" : "holds no member that this version knows")))
            << text;
    }
    JsonSalvage salvage;
    EXPECT_NO_THROW(FromJsonKeepingWhatReads<Nothing>("{}", "nothing", salvage));
    EXPECT_EQ(ReadPile(R"({"Name":null})").Record, R"({"Name":"","Planks":[],"Ticks":0,"IsDry":false})");
    EXPECT_EQ(ReadPile(R"({"Planks":[{}],"IsDry":true})").Salvage.Mends,
              std::vector<std::string>{"dropped Planks[0] {}, which does not read"});
}

} // namespace
} // namespace zembrolt
