/*
 * Declares the rows that tie booster enums to sprites, and the container that searches them. Cards
 * is nested, with a list of rarities inside each card, while the other tables are flat and take
 * one search. Lookups that return a reference point into these vectors, so the container must
 * outlive them and its tables must not be resized meanwhile.
 */
#pragma once

#include "battle/types/BattleTypes.h"
#include "core/rewards/IBoosterCardPictures.h"
#include "engine/base/Records.h"

namespace zembrolt {

struct BoosterTypeAssetsData {
    // The type is written with its namespace because the member has the same name and hides it
    // inside the struct.
    zembrolt::BoosterCardType BoosterCardType{};
    Sprite IconSprite;
};
BOOST_DESCRIBE_STRUCT(BoosterTypeAssetsData, (), (BoosterCardType, IconSprite))

struct BoosterAssetsData {
    zembrolt::BoosterCardName BoosterCardName{};
    std::vector<BoosterTypeAssetsData> Rarities;

    const BoosterTypeAssetsData& GetTypeAssetsData(BoosterCardType cardType) const;
};
BOOST_DESCRIBE_STRUCT(BoosterAssetsData, (), (BoosterCardName, Rarities))

struct WarriorTypeBoosterAssetsData {
    zembrolt::WarriorType WarriorType{};
    Sprite EmblemSprite;
};
BOOST_DESCRIBE_STRUCT(WarriorTypeBoosterAssetsData, (), (WarriorType, EmblemSprite))

struct BoosterAttributeIconAssetsData {
    zembrolt::BoostedAttributeType BoostedAttributeType{};
    Sprite IconSprite;
};
BOOST_DESCRIBE_STRUCT(BoosterAttributeIconAssetsData, (), (BoostedAttributeType, IconSprite))

/// The pictures of the booster cards, from assets/data/booster_visuals.json. A lookup that finds no row throws
/// std::out_of_range.
struct PlayerBoosterAssetsDataContainer final : IBoosterCardPictures {
    // Searched by name first, then by rarity within the row found.
    std::vector<BoosterAssetsData> Cards;
    std::vector<WarriorTypeBoosterAssetsData> WarriorEmblems;
    std::vector<BoosterAttributeIconAssetsData> AttributeIcons;
    /// For a card whose name is not drawn yet.
    std::vector<BoosterTypeAssetsData> RandomCards;

    static PlayerBoosterAssetsDataContainer Load();
    /// Fails unless every lookup gives a picture.
    static PlayerBoosterAssetsDataContainer Read(const JsonValue& json);

    Sprite GetCardSprite(BoosterCardName cardName, BoosterCardType cardType) const override;
    const BoosterAssetsData& GetAssetsData(BoosterCardName cardName) const;
    const WarriorTypeBoosterAssetsData& GetWarriorBoosterAssetsData(WarriorType warriorType) const;
    const BoosterAttributeIconAssetsData& GetBoosterAttributeAssetsData(BoostedAttributeType boostedAttribute) const;
    const BoosterTypeAssetsData& GetRandomBoosterAssetsData(BoosterCardType cardType) const;
};
// Read also reaches these tables by key, as in json["Cards"], so a renamed member needs the same
// change in those lookups and in the data.
BOOST_DESCRIBE_STRUCT(PlayerBoosterAssetsDataContainer, (), (Cards, WarriorEmblems, AttributeIcons, RandomCards))

} // namespace zembrolt
