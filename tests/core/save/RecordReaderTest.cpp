#include "core/save/RecordReader.h"

#include <gmock/gmock.h>

namespace zembrolt {
namespace {

enum class Ore { Tin, Iron, Gold };
BOOST_DESCRIBE_ENUM(Ore, Tin, Iron, Gold)

struct Ingot {
    Ore Kind = Ore::Tin;
    int Weight = 1;
};
BOOST_DESCRIBE_STRUCT(Ingot, (), (Kind, Weight))

struct Safe {
    int Coins = 0;
    /// Known by their kind, and only ever added to.
    std::vector<Ingot> Bars;
    /// Known by their place and their kind, and never empty.
    std::vector<Ingot> Rings;
    std::int64_t Sealed = 0;
    /// Only added to since the vault was sealed.
    std::vector<std::string> Seals;
};
BOOST_DESCRIBE_STRUCT(Safe, (), (Coins, Bars, Rings, Sealed, Seals))

SavedLists SavedListsOf(const Safe* /*record*/)
{
    return {.NeverEmpty = {"/Rings"},
            .AddedOnly = {{.List = "/Bars", .Key = {"/Kind"}}, {.List = "/Seals", .Key = {""}, .Since = "/Sealed"}}};
}

/// The vault holds up to 1,000 coins and bars of up to 9, and no gold.
void ValidateSafe(Safe& vault, RecordRepairs& repairs)
{
    repairs.Clamp(vault.Coins, 0, 1'000, "the coins", "/Coins");
    repairs.DropEach(vault.Bars, [](const Ingot& bar) { return bar.Kind == Ore::Gold ? "the gold bar" : ""; });
    for (Ingot& bar : vault.Bars)
        repairs.Clamp(bar.Weight, 1, 9, fmt::format("the {} bar", bar.Kind), RecordPlace("/Bars", bar, "/Weight"));
}

const RecordReader<Safe> SafeReader("Safe", ValidateSafe);

struct Case {
    std::string Text;
    std::string Copy;
    /// The record that the reader leaves, and the changes that its warning names.
    std::string Kept;
    std::string Changes;
};

void ExpectRead(std::span<const Case> cases)
{
    for (const auto& [text, copy, kept, changes] : cases) {
        SCOPED_TRACE(fmt::format("{} beside {}", text, copy));
        const RecordReader<Safe>::Reading reading = SafeReader.Read(text, copy);
        EXPECT_EQ(ToJson(reading.Record), kept);
        EXPECT_EQ(reading.Repairs.Describe(), changes);
        EXPECT_EQ(reading.IsFromCopy, changes.find("last good copy") != std::string::npos);
    }
}

constexpr const char* Sound = R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],)"
                              R"("Rings":[{"Kind":1,"Weight":2}],"Sealed":5,"Seals":["a","b"]})";

// Null, another type, no number and beyond the bounds are one damage: the copy gives its value where it holds it sound,
// and only where it does not is the default or the bound kept.
TEST(RecordReader, ADamagedValueComesFromTheCopyWhereTheCopyHoldsItSound)
{
    const auto vault = [](std::string_view coins) {
        return fmt::format(R"({{"Coins":{},"Bars":[{{"Kind":0,"Weight":3}},{{"Kind":1,"Weight":5}}],)"
                           R"("Rings":[{{"Kind":1,"Weight":2}}],"Sealed":5,"Seals":["a","b"]}})",
                           coins);
    };
    const std::string copy = vault("40");
    const std::string damaged = vault("7000");
    const Case cases[] = {
        {vault("null"), copy, copy, "Coins null comes back from the last good copy as 40"},
        {vault(R"("x")"), copy, copy, R"(Coins "x" comes back from the last good copy as 40)"},
        {vault("1e308"), copy, copy, "Coins 1e+308 comes back from the last good copy as 40"},
        {vault("5000"), copy, copy, "Coins 5000 comes back from the last good copy as 40"},
        {vault("null"), "", vault("0"), "Coins null became 0"},
        {vault("5000"), "", vault("1000"), "the coins 5000 became 1000"},
        // The copy's value is damaged too, by the same check.
        {vault("5000"), damaged, vault("1000"), "the coins 5000 became 1000"},
        {vault("null"), vault("null"), vault("0"), "Coins null became 0"},
        {R"({"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[{"Kind":1,"Weight":2}],"Sealed":5,)"
         R"("Seals":["a","b"]})",
         copy, copy, "Coins was left out, and comes back from the last good copy"},
    };
    ExpectRead(cases);
}

// An entry of a list is the same entry in the copy where it has the same key, or, in a list without one, the same place
// and kind; what the reader and the validator drop on the way does not move it.
TEST(RecordReader, AValueWithinAnEntryComesFromTheSameEntryOfTheCopy)
{
    const Case cases[] = {
        // The validator finds the iron bar beyond its bounds after the reader dropped the steel one before it.
        {R"({"Coins":40,"Bars":[{"Kind":"Steel"},{"Kind":0,"Weight":3},{"Kind":1,"Weight":50}],)"
         R"("Rings":[{"Kind":1,"Weight":2}],"Sealed":5,"Seals":["a","b"]})",
         Sound, Sound,
         R"(dropped Bars[0] {"Kind":"Steel"}, which does not read; Bars[2].Weight 50 comes back from the last good )"
         "copy as 5"},
        {R"({"Coins":40,"Bars":[{"Kind":1,"Weight":[]},{"Kind":0,"Weight":3}],"Rings":[{"Kind":1,"Weight":2}],)"
         R"("Sealed":5,"Seals":["a","b"]})",
         Sound,
         R"({"Coins":40,"Bars":[{"Kind":1,"Weight":5},{"Kind":0,"Weight":3}],"Rings":[{"Kind":1,"Weight":2}],)"
         R"("Sealed":5,"Seals":["a","b"]})",
         "Bars[0].Weight [] comes back from the last good copy as 5"},
        // A ring of the same kind at the same place, and one of another kind.
        {R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[{"Kind":1,"Weight":null}],)"
         R"("Sealed":5,"Seals":["a","b"]})",
         Sound, Sound, "Rings[0].Weight null comes back from the last good copy as 2"},
        {R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[{"Kind":0,"Weight":null}],)"
         R"("Sealed":5,"Seals":["a","b"]})",
         Sound,
         R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[{"Kind":0,"Weight":1}],)"
         R"("Sealed":5,"Seals":["a","b"]})",
         "Rings[0].Weight null became 1"},
    };
    ExpectRead(cases);
}

// A list that is never empty comes back whole; one that is only added to gets back each entry that the copy keeps,
// in its place, and only since the same beginning. What a break cut off a list comes back too.
TEST(RecordReader, ListsGetBackWhatTheCopyHeldOfThem)
{
    const Case cases[] = {
        {R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[],"Sealed":5,)"
         R"("Seals":["a","b"]})",
         Sound, Sound, R"(Rings [] comes back from the last good copy as [{"Kind":1,"Weight":2}])"},
        {R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[{"Kind":"Lead"}],)"
         R"("Sealed":5,"Seals":["a","b"]})",
         R"({"Coins":40,"Bars":[],"Rings":[],"Sealed":5,"Seals":[]})",
         R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[],"Sealed":5,)"
         R"("Seals":["a","b"]})",
         R"(dropped Rings[0] {"Kind":"Lead"}, which does not read; Rings is empty, which the game never leaves it)"},
        // The copy's gold bar is no bar that it keeps.
        {R"({"Coins":40,"Bars":[{"Kind":1,"Weight":6}],"Rings":[{"Kind":1,"Weight":2}],"Sealed":5,"Seals":["b"]})",
         R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":2,"Weight":4},{"Kind":1,"Weight":5}],)"
         R"("Rings":[{"Kind":1,"Weight":2}],"Sealed":5,"Seals":["a","b","c"]})",
         R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":6}],"Rings":[{"Kind":1,"Weight":2}],)"
         R"("Sealed":5,"Seals":["a","b","c"]})",
         "the entry 0 of Bars, which the game never takes away, comes back from the last good copy; the 2 entries "
         R"("a", "c" of Seals, which the game never takes away, come back from the last good copy)"},
        {R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[{"Kind":1,"Weight":2}],)"
         R"("Sealed":6,"Seals":["c"]})",
         Sound,
         R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Weight":5}],"Rings":[{"Kind":1,"Weight":2}],)"
         R"("Sealed":6,"Seals":["c"]})",
         ""},
        {R"({"Coins":40,"Bars":[{"Kind":0,"Weight":3},{"Kind":1,"Wei)", Sound, Sound,
         "the text breaks off at byte 57 (syntax error while parsing object key - invalid string: missing closing "
         R"(quote; last read: '"Wei'; ex), and what followed is lost; Rings was left out, and comes back from the )"
         "last good copy; Sealed was left out, and comes back from the last good copy; Seals was left out, and comes "
         "back from the last good copy; Bars[1].Weight was left out, and comes back from the last good copy; what "
         "followed the first 1 entries of Bars comes back from the last good copy"},
    };
    ExpectRead(cases);
}

} // namespace
} // namespace zembrolt
