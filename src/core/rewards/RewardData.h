#pragma once

// Everything that is handed out outside a battle is one of three kinds of record. Each is a plain value that reads
// and writes its authored form, in which "RewardType" repeats the kind and is never consulted.

#include "core/currency/Currency.h"
#include "core/rewards/BoosterTypes.h"
#include "core/rewards/RewardTypes.h"
#include "engine/base/Records.h"

#include <variant>

namespace zembrolt {

/// So many copies of one card: {"CardName", "CardType", "UnitCount", "IsRandomName"}.
struct BoosterCardCountingData {
    BoosterCardName CardName{};
    BoosterCardType CardType{};
    int CardsCount = 0;
    /// The name is still to be drawn.
    bool IsRandomName = false;

    void SetRandomCardName();
    std::string ToString() const;
};
using IBoosterCardCountingData = const BoosterCardCountingData;

/// Chests, tickets or minutes of one kind: {"ElementType", "UnitLevel", "UnitCount", "DurationMin"}.
struct ElementItemCountingServerData {
    RewardElementType ElementType = RewardElementType::None;
    int OneBasedElementLevel = 0;
    int ElementCount = 0;
    float DurationMin = 0;

    int ElementLevel() const { return OneBasedElementLevel - 1; }
    std::string ToString() const;
};
using IElementItemCountingServerData = const ElementItemCountingServerData;

/// {"RewardType", "RewardElements"}
struct RewardCardData {
    static constexpr zembrolt::RewardType RewardType = zembrolt::RewardType::BoosterCard;

    std::vector<BoosterCardCountingData> RewardBoosterCards;
};

/// {"RewardType", "CurrencyType", "Currency"}
struct RewardCurrencyData {
    static constexpr zembrolt::RewardType RewardType = zembrolt::RewardType::Currency;

    zembrolt::CurrencyType CurrencyType{};
    zembrolt::Currency Currency;
};

/// {"RewardType", "RewardElements"}
struct RewardElementData {
    static constexpr zembrolt::RewardType RewardType = zembrolt::RewardType::Element;

    std::vector<ElementItemCountingServerData> RewardElements;
};

/// A reward of any kind.
using RewardBaseData = std::variant<RewardCardData, RewardCurrencyData, RewardElementData>;

RewardType GetRewardType(const RewardBaseData& reward);

/// One entry of an authored group: a kind, and the JSON text of a record of that kind.
struct RewardAdvancedData {
    zembrolt::RewardType RewardType{};
    std::string RemoteData;

    /// Reads the text as this entry's kind, leaving random names undrawn. Throws FormatError.
    RewardBaseData Parse() const;
};
BOOST_DESCRIBE_STRUCT(RewardAdvancedData, (), (RewardType, RemoteData))

/// The contents of a chest or an offer.
struct RewardsGroupData {
    std::vector<RewardAdvancedData> RewardsData;
};
BOOST_DESCRIBE_STRUCT(RewardsGroupData, (), (RewardsData))

/// The base of a table that holds groups. It may carry a sample of each kind for its authors, which nothing grants.
struct RemoteDataBaseContainerData {
    std::optional<RewardCardData> TestBoosterCardData;
    std::optional<RewardElementData> TestRewardElementData;
    std::optional<RewardCurrencyData> TestRewardCurrencyData;
};
BOOST_DESCRIBE_STRUCT(RemoteDataBaseContainerData, (),
                      (TestBoosterCardData, TestRewardElementData, TestRewardCurrencyData))

void ReadJson(const JsonValue& json, BoosterCardCountingData& entry);
void ReadJson(const JsonValue& json, ElementItemCountingServerData& entry);
void ReadJson(const JsonValue& json, RewardCardData& reward);
void ReadJson(const JsonValue& json, RewardCurrencyData& reward);
void ReadJson(const JsonValue& json, RewardElementData& reward);

void WriteJson(JsonWriter& writer, const BoosterCardCountingData& entry);
void WriteJson(JsonWriter& writer, const ElementItemCountingServerData& entry);
void WriteJson(JsonWriter& writer, const RewardCardData& reward);
void WriteJson(JsonWriter& writer, const RewardCurrencyData& reward);
void WriteJson(JsonWriter& writer, const RewardElementData& reward);

} // namespace zembrolt
