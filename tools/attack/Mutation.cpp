#include "Mutation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zembrolt {
namespace {

using Json = nlohmann::ordered_json;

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

/// Stands where a text goes that the tree could not hold.
constexpr std::string_view Marker = "<mutation>";

void ListPlaces(const Json& node, const Json::json_pointer& place, std::vector<Json::json_pointer>& places)
{
    if (!node.is_structured())
        return;
    for (const auto& item : node.items()) {
        places.push_back(place / item.key());
        // The items of a long list are alike, and would crowd out every other member.
        if (node.is_object() || &item.value() == &node.front() || &item.value() == &node.back())
            ListPlaces(item.value(), place / item.key(), places);
        else
            places.pop_back();
    }
}

std::string Replace(Json tree, const Json::json_pointer& place, std::string_view text)
{
    tree[place] = Marker;
    std::string json = tree.dump();
    return json.replace(json.find(Marker) - 1, Marker.size() + 2, text);
}

std::string Remove(Json tree, const Json::json_pointer& place)
{
    Json& parent = tree[place.parent_pointer()];
    if (parent.is_array())
        parent.erase(std::stoul(place.back()));
    else
        parent.erase(place.back());
    return tree.dump();
}

std::string Repeat(const Json& tree, const Json::json_pointer& place, int count)
{
    const std::string key = tree[place.parent_pointer()].is_object() ? Json(place.back()).dump() + ':' : "";
    std::string text = tree[place].dump();
    for (int copy = 0; copy < count; ++copy)
        text += ',' + key + tree[place].dump();
    return Replace(tree, place, text);
}

} // namespace

Mutation MutateJson(const std::string& json, Dice& dice)
{
    const Json tree = Json::parse(json);
    std::vector<Json::json_pointer> places;
    ListPlaces(tree, Json::json_pointer(), places);
    const Json::json_pointer place = dice.Pick(places);
    const std::string name = place.to_string();

    const int roll = dice.Below(20);
    if (roll < 3)
        return MutateBytes(json, dice);
    if (roll < 5)
        return {Remove(tree, place), name + " left out"};
    if (roll < 7) {
        const int count = dice.Pick(std::array{1, 1, 4, 200});
        return {Repeat(tree, place, count), fmt::format("{} repeated {} times", name, count)};
    }
    if (roll < 8) {
        const int depth = dice.Pick(Depths);
        return {Replace(tree, place, std::string(depth, '[') + std::string(depth, ']')),
                fmt::format("{} nested {} deep", name, depth)};
    }
    // Amounts and pairs hold their numbers in texts.
    const std::string_view value = roll < 11 ? dice.Pick(OtherTypes) : dice.Pick(AbsurdNumbers);
    const std::string text = roll >= 11 && tree[place].is_string() ? Json(value).dump() : std::string(value);
    return {Replace(tree, place, text), fmt::format("{} = {}", name, text)};
}

Mutation MutateBytes(std::string text, Dice& dice)
{
    const std::size_t place = dice.Below(text.size());
    if (dice.OneIn(2))
        return {text.substr(0, place + 1 < text.size() ? place + 1 : place), fmt::format("cut near byte {}", place)};
    constexpr std::string_view scribbles = R"(0123456789-+.,eE"\:[]{}<>=/ x)";
    text[place] = dice.Pick(scribbles);
    return {text, fmt::format("byte {} = {}", place, text[place])};
}

} // namespace zembrolt
