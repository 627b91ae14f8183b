/*
 * Converts rewards between their live records and the JSON they are authored in. Each ReadJson
 * fills a save format struct and copies it into the live record, and each WriteJson does the
 * reverse, so the key names stay apart from the live field names. Parse picks the record type from
 * an entry's kind and ends up in these readers. Lists of cards or elements are converted entry by
 * entry through the entry's own pair of functions.
 */
#include "core/rewards/RewardData.h"

namespace zembrolt {

namespace {

/// The "RewardType" inside a record: written, and on reading whatever it says is passed over.
struct KindNote {
    RewardType Kind{};
};

// Leaves Kind at its default, so a text whose "RewardType" disagrees with the record still reads,
// and nothing may rely on Kind after reading.
void ReadJson(const JsonValue&, KindNote&) {}

void WriteJson(JsonWriter& writer, KindNote note)
{
    WriteJson(writer, note.Kind);
}

// The member names here are the JSON keys, so renaming one changes the authored format. UnitCount
// is CardsCount in the live record.
struct BoosterCardCountingDataSaveFormat {
    BoosterCardName CardName{};
    BoosterCardType CardType{};
    int UnitCount = 0;
    bool IsRandomName = false;
};
BOOST_DESCRIBE_STRUCT(BoosterCardCountingDataSaveFormat, (), (CardName, CardType, UnitCount, IsRandomName))

struct ElementItemCountingServerDataSaveFormat {
    // UnitLevel is the live record's OneBasedElementLevel and counts from 1; it is stored without
    // conversion, and ElementLevel() does the subtraction.
    RewardElementType ElementType{};
    int UnitLevel = 0;
    int UnitCount = 0;
    float DurationMin = 0;
};
BOOST_DESCRIBE_STRUCT(ElementItemCountingServerDataSaveFormat, (), (ElementType, UnitLevel, UnitCount, DurationMin))

struct RewardBoosterCardDataSaveFormat {
    KindNote RewardType;
    // Holds live entries, not their save formats, so that each one passes through its own ReadJson
    // and WriteJson.
    std::vector<BoosterCardCountingData> RewardElements;
};
BOOST_DESCRIBE_STRUCT(RewardBoosterCardDataSaveFormat, (), (RewardType, RewardElements))

struct RewardCurrencyDataSaveFormat {
    KindNote RewardType;
    zembrolt::CurrencyType CurrencyType{};
    zembrolt::Currency Currency;
};
BOOST_DESCRIBE_STRUCT(RewardCurrencyDataSaveFormat, (), (RewardType, CurrencyType, Currency))

struct RewardElementDataSaveFormat {
    KindNote RewardType;
    std::vector<ElementItemCountingServerData> RewardElements;
};
BOOST_DESCRIBE_STRUCT(RewardElementDataSaveFormat, (), (RewardType, RewardElements))

} // namespace

// Clearing the flag together with the draw makes the result final: a record written afterwards
// carries the drawn name and no longer counts as random.
void BoosterCardCountingData::SetRandomCardName()
{
    CardName = DrawBoosterCardName();
    IsRandomName = false;
}

std::string BoosterCardCountingData::ToString() const
{
    return fmt::format("CardName: {}\nCardType: {}\nCount: {}", CardName, CardType, CardsCount);
}

std::string ElementItemCountingServerData::ToString() const
{
    return fmt::format("Type: {}| OneBasedLevel: {}| Count: {}| Minutes: {}", ElementType, OneBasedElementLevel,
                       ElementCount, DurationMin);
}

RewardType GetRewardType(const RewardBaseData& reward)
{
    // The kind is a static constant of whichever record the variant holds, so a new alternative
    // needs a RewardType constant too.
    return std::visit([](const auto& record) { return record.RewardType; }, reward);
}

RewardBaseData RewardAdvancedData::Parse() const
{
    const JsonValue json = JsonValue::Parse(RemoteData, "RemoteData");
    // The entry's own RewardType decides, not the one inside the text. With Currency here, the
    // text is read as a RewardCurrencyData whatever kind it names.
    switch (RewardType) {
    case zembrolt::RewardType::BoosterCard:
        return json.As<RewardCardData>();
    case zembrolt::RewardType::Currency:
        return json.As<RewardCurrencyData>();
    case zembrolt::RewardType::Element:
        return json.As<RewardElementData>();
    }
    // Reached when the value matches none of the cases, so a kind added to the enum needs a case
    // here as well.
    throw ArgumentOutOfRange("RewardType", RewardType);
}

void ReadJson(const JsonValue& json, BoosterCardCountingData& entry)
{
    const auto saved = json.As<BoosterCardCountingDataSaveFormat>();
    entry = {saved.CardName, saved.CardType, saved.UnitCount, saved.IsRandomName};
}

void ReadJson(const JsonValue& json, ElementItemCountingServerData& entry)
{
    const auto saved = json.As<ElementItemCountingServerDataSaveFormat>();
    // Values are matched by position, not by name. Level and count are both int, so swapping them,
    // or reordering the live struct's fields, would still compile and mix them up.
    entry = {saved.ElementType, saved.UnitLevel, saved.UnitCount, saved.DurationMin};
}

void ReadJson(const JsonValue& json, RewardCardData& reward)
{
    reward = {json.As<RewardBoosterCardDataSaveFormat>().RewardElements};
}

void ReadJson(const JsonValue& json, RewardCurrencyData& reward)
{
    const auto saved = json.As<RewardCurrencyDataSaveFormat>();
    reward = {saved.CurrencyType, saved.Currency};
}

void ReadJson(const JsonValue& json, RewardElementData& reward)
{
    reward = {json.As<RewardElementDataSaveFormat>().RewardElements};
}

void WriteJson(JsonWriter& writer, const BoosterCardCountingData& entry)
{
    WriteJson(writer,
              BoosterCardCountingDataSaveFormat{entry.CardName, entry.CardType, entry.CardsCount, entry.IsRandomName});
}

void WriteJson(JsonWriter& writer, const ElementItemCountingServerData& entry)
{
    WriteJson(writer, ElementItemCountingServerDataSaveFormat{entry.ElementType, entry.OneBasedElementLevel,
                                                              entry.ElementCount, entry.DurationMin});
}

void WriteJson(JsonWriter& writer, const RewardCardData& reward)
{
    // The inner braces build the KindNote from the record's static kind, which is how "RewardType"
    // gets into the written text.
    WriteJson(writer, RewardBoosterCardDataSaveFormat{{reward.RewardType}, reward.RewardBoosterCards});
}

void WriteJson(JsonWriter& writer, const RewardCurrencyData& reward)
{
    WriteJson(writer, RewardCurrencyDataSaveFormat{{reward.RewardType}, reward.CurrencyType, reward.Currency});
}

void WriteJson(JsonWriter& writer, const RewardElementData& reward)
{
    WriteJson(writer, RewardElementDataSaveFormat{{reward.RewardType}, reward.RewardElements});
}

} // namespace zembrolt
