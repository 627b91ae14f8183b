/*
 * Damages a JSON text in one random way and describes the damage. MutateJson parses it, lists the
 * places worth changing and lets a roll pick the kind of change, down to plain bytes through
 * MutateBytes; CutInsideValue breaks the text off within a value. Replace splices raw text into
 * the dumped tree, so a result can hold what a parsed tree cannot, such as repeated keys or
 * numbers out of range. The hints tell which members are dates or enumerations.
 */
#include "Mutation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zembrolt {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

constexpr std::string_view OtherTypes[] = {"null",      "true", "false",  "0",   "1.5", R"("")",        R"("text")",
                                           R"("True")", "[]",   "[null]", "[0]", "{}",  R"({"Key":7})", "[{}]"};
constexpr std::string_view AbsurdNumbers[] = {
    // Just outside what is usual.
    "-1", "0", "1", "2", "3", "4", "5", "7", "11", "12", "39", "40", "41", "100", "0.5", "-0.5", "1000000", "-1000000",
    // At the ends of 32 and 64 bits, and of the calendar.
    "2147483647", "2147483648", "-2147483648", "9223372036854775807", "-9223372036854775808", "18446744073709551616",
    "3155378975999999999",
    // At the ends of floating point.
    "1e-45", "1e-30", "1e-6", "1e15", "1e30", "3.4e38", "-3.4e38", "1e39", "1e308", "1e4000"};
constexpr int Depths[] = {10, 63, 64, 65, 100'000};
/// The first and the last tick of the year 9999.
constexpr std::string_view FarDates[] = {"3155063616000000000", "3155378975999999999"};
constexpr int HugeCount = 100'000;
constexpr std::string_view UnknownName = "Unheard";
constexpr int UnknownNumber = 99;

/// Stands where a text goes that the tree could not hold.
constexpr std::string_view Marker = "<mutation>";

void ListPlaces(const Json& node, const Pointer& place, std::vector<Pointer>& places)
{
    if (!node.is_structured())
        return;
    for (const auto& item : node.items()) {
        // For a list of three, /0 and /2 stay and are searched further, while /1 is pushed and
        // popped again. The root itself is never listed, so each place has a parent, which Remove
        // and Repeat need.
        places.push_back(place / item.key());
        // The items of a long list are alike, and would crowd out every other member.
        if (node.is_object() || &item.value() == &node.front() || &item.value() == &node.back())
            ListPlaces(item.value(), place / item.key(), places);
        else
            places.pop_back();
    }
}

/// The name of the member, or of the list that the entry is in.
std::string MemberName(const Json& tree, Pointer place)
{
    // Climbs out of the lists: /Items/0 has a list as its parent, so the place becomes /Items,
    // whose parent is an object, and the name is Items. Lists all the way up leave an empty name.
    while (!place.empty() && tree[place.parent_pointer()].is_array())
        place = place.parent_pointer();
    return place.empty() ? std::string() : place.back();
}

std::string Replace(Json tree, const Pointer& place, std::string_view text)
{
    // The tree is a copy, so it can be marked. The marker is dumped as a text, and the one step
    // back and the two extra characters cover its quotes: with 1e4000 at /A, {"A":1} becomes
    // {"A":1e4000}.
    tree[place] = Marker;
    std::string json = tree.dump();
    return json.replace(json.find(Marker) - 1, Marker.size() + 2, text);
}

std::string Remove(Json tree, const Pointer& place)
{
    Json& parent = tree[place.parent_pointer()];
    if (parent.is_array())
        parent.erase(std::stoul(place.back()));
    else
        parent.erase(place.back());
    return tree.dump();
}

std::string Repeat(const Json& tree, const Pointer& place, int count)
{
    // Each copy brings its own key, since Replace writes only the value and the first key is
    // already there. Two copies of /A in {"A":1} put 1,"A":1,"A":1 after that key; entries of a
    // list need no key, so [5] becomes [5,5,5].
    const std::string key = tree[place.parent_pointer()].is_object() ? Json(place.back()).dump() + ':' : "";
    const std::string copy = ',' + key + tree[place].dump();
    std::string text = tree[place].dump();
    text.reserve(text.size() + copy.size() * count);
    for (int made = 0; made < count; ++made)
        text += copy;
    return Replace(tree, place, text);
}

/// The same shape, with every text and whole number changed to one that names nothing.
Json Unnamed(Json node)
{
    if (node.is_string())
        return UnknownName;
    if (node.is_number_integer())
        return UnknownNumber;
    if (!node.is_structured())
        return node;
    for (auto& item : node.items())
        item.value() = Unnamed(item.value());
    return node;
}

std::string AppendUnnamed(const Json& tree, const Pointer& list, int count)
{
    // The list must not be empty, or the size less one would wrap around. The last entry stays,
    // and its altered copies follow: two of them turn [{"Id":4}] into
    // [{"Id":4},{"Id":99},{"Id":99}].
    const Pointer last = list / std::to_string(tree[list].size() - 1);
    const std::string entry = ',' + Unnamed(tree[last]).dump();
    std::string text = tree[last].dump();
    text.reserve(text.size() + entry.size() * count);
    for (int made = 0; made < count; ++made)
        text += entry;
    return Replace(tree, last, text);
}

/// Members that name nothing, after those that the object holds.
std::string AddUnknownMembers(const Json& tree, const Pointer& object, int count)
{
    std::string text = tree[object].dump();
    // Opens the object again by dropping its closing brace. If only the opening brace is left, the
    // object was empty and the first member takes no comma: {} with two becomes
    // {"Unheard0":99,"Unheard1":99}.
    text.pop_back();
    for (int made = 0; made < count; ++made)
        text += fmt::format("{}\"{}{}\":{}", text.size() > 1 ? "," : "", UnknownName, made, UnknownNumber);
    return Replace(tree, object, text + '}');
}

/// A value of another type, chosen for what stands there: a whole number written as a fraction or as a text, a
/// number's text that is no number, and the like.
std::string OtherType(const Json& value, Dice& dice)
{
    if (value.is_number_integer()) {
        const std::string number = value.dump();
        return dice.Pick(std::array{number + ".0", Json(number).dump(), std::string(R"("NaN")"), std::string("null"),
                                    std::string("true"), '[' + number + ']'});
    }
    if (value.is_number())
        return dice.Pick(std::array<std::string, 4>{Json(value.dump()).dump(), R"("NaN")", "null", "[]"});
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // A text made only of such characters can lose its quotes, so "1E+30" may be written as
        // the number 1E+30; any other text may become 7.
        const bool isNumber = !text.empty() && text.find_first_not_of("0123456789.-+eE") == std::string::npos;
        return dice.Pick(std::array<std::string, 5>{isNumber ? text : "7", R"("NaN")", "null", "[]", "{}"});
    }
    if (value.is_boolean())
        return dice.Pick(std::array<std::string, 5>{"1", "0", R"("True")", R"("false")", "null"});
    if (value.is_array())
        return dice.Pick(std::array<std::string, 4>{"{}", "null", R"("")", "0"});
    if (value.is_object())
        return dice.Pick(std::array<std::string, 4>{"[]", "null", R"("")", "0"});
    return std::string(dice.Pick(OtherTypes));
}

/// A number just beyond its members or far beyond them, or a name that is none of theirs.
std::string BeyondEnumeration(const Json& value, std::span<const std::string_view> names, Dice& dice)
{
    // With three names the numbers tried are 3, 4, 99, -1 and 1000000, and the texts are an
    // unknown name, the first in lower case, the last with an s added, and "3". There must be at
    // least one name, since the first and the last are read.
    const int count = static_cast<int>(names.size());
    if (value.is_number_integer())
        return fmt::to_string(dice.Pick(std::array{count, count + 1, UnknownNumber, -1, 1'000'000}));
    std::string lowered(names.front());
    std::ranges::transform(lowered, lowered.begin(), [](char letter) { return std::tolower(letter); });
    return Json(dice.Pick(std::array{std::string(UnknownName), lowered, std::string(names.back()) + 's',
                                     std::to_string(count)}))
        .dump();
}

Mutation ChangeValue(const Json& tree, const Pointer& place, std::string text, std::string_view why = {})
{
    std::string description = fmt::format("{} = {:.40}{}", place.to_string(), text, why);
    return {Replace(tree, place, text), std::move(description), MutationKind::Value, place.to_string()};
}

} // namespace

Mutation MutateJson(const std::string& json, Dice& dice, const JsonHints& hints)
{
    const Json tree = Json::parse(json);
    std::vector<Pointer> places;
    ListPlaces(tree, Pointer(), places);
    const auto placesWhere = [&](const std::function<bool(const Json& value, const std::string& member)>& isFit) {
        std::vector<Pointer> fit;
        std::ranges::copy_if(places, std::back_inserter(fit),
                             [&](const Pointer& place) { return isFit(tree[place], MemberName(tree, place)); });
        return fit;
    };
    const auto lists =
        placesWhere([](const Json& value, const std::string&) { return value.is_array() && !value.empty(); });
    // The record itself is the first of its objects.
    auto objects = placesWhere([](const Json& value, const std::string&) { return value.is_object(); });
    objects.insert(objects.begin(), Pointer());
    // A hint that is not set is tested before it is called, and leaves this list empty.
    const auto dates = placesWhere([&](const Json& value, const std::string& member) {
        return value.is_number_integer() && hints.IsDate && hints.IsDate(member);
    });
    const auto enumerations = placesWhere([&](const Json& value, const std::string& member) {
        return (value.is_number_integer() || value.is_string()) && hints.EnumerationOf &&
               !hints.EnumerationOf(member).empty();
    });
    const Pointer place = dice.Pick(places);
    const std::string name = place.to_string();

    // Of 20 rolls, three go to bytes, two leave a member out, two repeat it, one nests, one makes
    // huge counts, two go to dates, two to enumerations, four to another type and three to absurd
    // numbers. Without a date or an enumeration to change, those rolls fall through to another
    // type.
    const int roll = dice.Below(20);
    if (roll < 3)
        return MutateBytes(json, dice);
    if (roll < 5)
        return {Remove(tree, place), name + " left out", MutationKind::LeftOut, name};
    if (roll < 7) {
        const int count = dice.Pick(std::array{1, 1, 4, 200});
        return {Repeat(tree, place, count), fmt::format("{} repeated {} times", name, count), MutationKind::Repeated,
                name};
    }
    if (roll < 8) {
        const int depth = dice.Pick(Depths);
        return {Replace(tree, place, std::string(depth, '[') + std::string(depth, ']')),
                fmt::format("{} nested {} deep", name, depth), MutationKind::Value, name};
    }
    // When there is no filled list, or the coin says no, the same roll goes on to the objects
    // below.
    if (roll < 9 && !lists.empty() && dice.OneIn(2)) {
        const Pointer list = dice.Pick(lists);
        if (dice.OneIn(2))
            return {Repeat(tree, list / "0", HugeCount),
                    fmt::format("{}/0 repeated {} times", list.to_string(), HugeCount), MutationKind::Repeated,
                    (list / "0").to_string()};
        return {AppendUnnamed(tree, list, HugeCount),
                fmt::format("{} given {} more entries that name nothing", list.to_string(), HugeCount),
                MutationKind::Unknown, list.to_string()};
    }
    if (roll < 9) {
        const Pointer object = dice.Pick(objects);
        // An empty object has no first member to repeat, so it can only be given unknown ones.
        if (dice.OneIn(2) && !tree[object].empty()) {
            const Pointer member = object / tree[object].begin().key();
            return {Repeat(tree, member, HugeCount), fmt::format("{} repeated {} times", member.to_string(), HugeCount),
                    MutationKind::Repeated, member.to_string()};
        }
        return {AddUnknownMembers(tree, object, HugeCount),
                fmt::format("{} given {} members that it does not know",
                            object.empty() ? "the record" : object.to_string(), HugeCount),
                MutationKind::Unknown, object.to_string()};
    }
    if (roll >= 9 && roll < 11 && !dates.empty())
        return ChangeValue(tree, dice.Pick(dates), std::string(dice.Pick(FarDates)), " (the year 9999)");
    if (roll >= 11 && roll < 13 && !enumerations.empty()) {
        const Pointer member = dice.Pick(enumerations);
        return ChangeValue(tree, member,
                           BeyondEnumeration(tree[member], hints.EnumerationOf(MemberName(tree, member)), dice),
                           ", beyond its enumeration");
    }
    if (roll < 17)
        return ChangeValue(tree, place,
                           dice.OneIn(3) ? std::string(dice.Pick(OtherTypes)) : OtherType(tree[place], dice));
    // Amounts and pairs hold their numbers in texts.
    const std::string_view number = dice.Pick(AbsurdNumbers);
    // A text gets the number in quotes and so keeps its type: 1e39 replaces "5" as "1e39".
    return ChangeValue(tree, place, tree[place].is_string() ? Json(number).dump() : std::string(number));
}

std::optional<Mutation> CutInsideValue(const std::string& json, Dice& dice)
{
    Json tree = Json::parse(json);
    std::vector<Pointer> places;
    ListPlaces(tree, Pointer(), places);
    // A cut needs at least one character on each side, which a value of a single character, such
    // as 7, cannot give.
    std::erase_if(places, [&](const Pointer& place) {
        return !(tree[place].is_number() || tree[place].is_string()) || tree[place].dump().size() < 2;
    });
    if (places.empty())
        return std::nullopt;
    const Pointer place = dice.Pick(places);
    const std::string value = tree[place].dump();
    // Keeps at least one character and loses at least one: 12 can only leave 1, and {"Level":12}
    // then ends as {"Level":1.
    std::string remnant = value.substr(0, dice.Between(1, static_cast<int>(value.size()) - 1));
    tree[place] = Marker;
    std::string text = tree.dump();
    text.resize(text.find(Marker) - 1);
    // The remnant is moved last: initialisers in braces are evaluated from left to right, so the
    // text and the description have used it by then.
    return Mutation{text + remnant, fmt::format("cut inside {}, after {}", place.to_string(), remnant),
                    MutationKind::Cut, place.to_string(), std::move(remnant)};
}

Mutation MutateBytes(std::string text, Dice& dice)
{
    const std::size_t place = dice.Below(text.size());
    // The last byte is a special case, so that a cut always loses something: of 10 bytes, place 0
    // keeps one, and place 9 keeps 9 and not all 10.
    if (dice.OneIn(2))
        return {text.substr(0, place + 1 < text.size() ? place + 1 : place), fmt::format("cut near byte {}", place)};
    constexpr std::string_view scribbles = R"(0123456789-+.,eE"\:[]{}<>=/ x)";
    // May pick the character that was there already, which leaves the text as it was.
    text[place] = dice.Pick(scribbles);
    return {text, fmt::format("byte {} = {}", place, text[place])};
}

} // namespace zembrolt
