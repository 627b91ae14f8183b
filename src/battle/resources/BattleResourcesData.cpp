/*
 * Turns the army's saved record into live data and back, and answers lookups by warrior type and
 * culture together. The two upgradable figures are texts in the record, so one unreadable text
 * stops the whole load.
 */
#include "battle/resources/BattleResourcesData.h"

#include "core/utils/FindRow.h"
#include "engine/base/Errors.h"

#include <charconv>

namespace zembrolt {
std::optional<float> ReadFigure(std::string text)
{
    // std::from_chars takes only a point, so "0,2" is read as "0.2". "1,000.5" becomes "1.000.5",
    // stops at the second point and is refused.
    std::ranges::replace(text, ',', '.');
    const char* const end = text.data() + text.size();
    float number = 0;
    const auto result = std::from_chars(text.data(), end, number);
    // Text left over, as in "6x", keeps the pointer short of the end. std::from_chars also accepts
    // "inf" and "nan", which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

namespace {

float ReadNumber(const std::string& text)
{
    if (const std::optional<float> number = ReadFigure(text))
        return *number;
    throw FormatError(fmt::format("\"{}\" is not a number", text));
}

UpgradableValue ReadPair(const CustomKeyValuePair& pair)
{
    return {ReadNumber(pair.Key), ReadNumber(pair.Value)};
}

CustomKeyValuePair WritePair(UpgradableValue pair)
{
    // fmt writes the shortest text that reads back as the same float, so repeated saves do not
    // drift.
    return {fmt::to_string(pair.Value), fmt::to_string(pair.NextCost)};
}

} // namespace

BattleResourcesData::BattleResourcesData(const BattleResourcesDataSaveFormat& data)
    : WarriorResourcesData(data.WarriorResourcesData.begin(), data.WarriorResourcesData.end()),
      EnergyPerSecondData(ReadPair(data.EnergyPerSecondData)), CastleHealthData(ReadPair(data.CastleHealthData)),
      EnergyLimitation(data.EnergyLimitation), SelectedWarriors(data.SelectedWarriors)
{
}

BattleResourcesData::operator BattleResourcesDataSaveFormat() const
{
    // The order is that of the save format's fields, which differs from the order in
    // BattleResourcesData.
    return {EnergyLimitation,
            {WarriorResourcesData.begin(), WarriorResourcesData.end()},
            SelectedWarriors,
            WritePair(EnergyPerSecondData),
            WritePair(CastleHealthData)};
}

IWarriorResourceData* BattleResourcesData::GetWarriorData(WarriorType warriorType, CultureType cultureType) const
{
    return FindRow(WarriorResourcesData, [&](const WarriorResourceData& record) {
        return record.WarriorType() == warriorType && record.CultureType() == cultureType;
    });
}

WarriorResourceData* BattleResourcesData::GetWarriorData(WarriorType warriorType, CultureType cultureType)
{
    // The cast only takes off the const that std::as_const put on.
    return const_cast<WarriorResourceData*>(std::as_const(*this).GetWarriorData(warriorType, cultureType));
}

bool BattleResourcesData::IsSelected(WarriorType warriorType, CultureType cultureType) const
{
    return std::ranges::any_of(SelectedWarriors, [&](const WarriorUnitData& member) {
        return member.WarriorType == warriorType && member.CultureType == cultureType;
    });
}

} // namespace zembrolt
