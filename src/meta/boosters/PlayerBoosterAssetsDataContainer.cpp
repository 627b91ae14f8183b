/*
 * Loads the booster pictures from JSON and checks that the tables are complete before handing them
 * out. Load reads the asset and passes it to Read, which walks the enum members and fails on one
 * that has no row or no sprite. The getters then search the same vectors by enum key, so the
 * completeness check in Read is what lets callers look up a listed key without a fallback. A
 * container filled in any other way has not been through that check.
 */
#include "meta/boosters/PlayerBoosterAssetsDataContainer.h"

#include "core/utils/FindRow.h"
#include "engine/base/Assets.h"

namespace zembrolt {

namespace {

constexpr std::string_view PictureTable = "booster pictures";

// Driven by the enum and not by the rows, so an enumerator added without a picture stops the load
// instead of surfacing at its first lookup. The two member pointers let one check serve several
// row types.
template <class Row, class Key>
void RequirePictures(const JsonValue& json, const std::vector<Row>& rows, Key Row::*field, Sprite Row::*picture)
{
    for (const Key key : EnumMembers<Key>()) {
        const Row* const row = FindRow(rows, field, key);
        // The row is tested first because the sprite is read through it.
        if (!row || !(row->*picture))
            json.Fail(fmt::format("a picture for {}", key));
    }
}

void RequireRarities(const JsonValue& json, const std::vector<BoosterTypeAssetsData>& rows)
{
    RequirePictures(json, rows, &BoosterTypeAssetsData::BoosterCardType, &BoosterTypeAssetsData::IconSprite);
}

} // namespace

const BoosterTypeAssetsData& BoosterAssetsData::GetTypeAssetsData(BoosterCardType cardType) const
{
    return RequireRow(Rarities, &BoosterTypeAssetsData::BoosterCardType, cardType, PictureTable);
}

PlayerBoosterAssetsDataContainer PlayerBoosterAssetsDataContainer::Load()
{
    return Read(Assets::ReadJsonFile("data/booster_visuals.json"));
}

PlayerBoosterAssetsDataContainer PlayerBoosterAssetsDataContainer::Read(const JsonValue& json)
{
    const auto table = json.As<PlayerBoosterAssetsDataContainer>();
    const std::vector<JsonValue> authoredCards = json["Cards"].Items();
    for (const BoosterCardName name : EnumMembers<BoosterCardName>()) {
        const BoosterAssetsData* const card = FindRow(table.Cards, &BoosterAssetsData::BoosterCardName, name);
        // Fail must not return here, since card is dereferenced right after.
        if (!card)
            json["Cards"].Fail(fmt::format("a row for {}", name));
        // FindRow points into table.Cards, so subtracting data() gives the row's index: the third
        // row yields 2. The same index picks that card's own JSON, so a failure is reported
        // against the right card. This needs both lists in the same order.
        RequireRarities(authoredCards[card - table.Cards.data()], card->Rarities);
    }
    RequireRarities(json["RandomCards"], table.RandomCards);
    RequirePictures(json["WarriorEmblems"], table.WarriorEmblems, &WarriorTypeBoosterAssetsData::WarriorType,
                    &WarriorTypeBoosterAssetsData::EmblemSprite);
    RequirePictures(json["AttributeIcons"], table.AttributeIcons, &BoosterAttributeIconAssetsData::BoostedAttributeType,
                    &BoosterAttributeIconAssetsData::IconSprite);
    return table;
}

Sprite PlayerBoosterAssetsDataContainer::GetCardSprite(BoosterCardName cardName, BoosterCardType cardType) const
{
    return GetAssetsData(cardName).GetTypeAssetsData(cardType).IconSprite;
}

const BoosterAssetsData& PlayerBoosterAssetsDataContainer::GetAssetsData(BoosterCardName cardName) const
{
    return RequireRow(Cards, &BoosterAssetsData::BoosterCardName, cardName, PictureTable);
}

const WarriorTypeBoosterAssetsData&
PlayerBoosterAssetsDataContainer::GetWarriorBoosterAssetsData(WarriorType warriorType) const
{
    return RequireRow(WarriorEmblems, &WarriorTypeBoosterAssetsData::WarriorType, warriorType, PictureTable);
}

const BoosterAttributeIconAssetsData&
PlayerBoosterAssetsDataContainer::GetBoosterAttributeAssetsData(BoostedAttributeType boostedAttribute) const
{
    return RequireRow(AttributeIcons, &BoosterAttributeIconAssetsData::BoostedAttributeType, boostedAttribute,
                      PictureTable);
}

const BoosterTypeAssetsData&
PlayerBoosterAssetsDataContainer::GetRandomBoosterAssetsData(BoosterCardType cardType) const
{
    return RequireRow(RandomCards, &BoosterTypeAssetsData::BoosterCardType, cardType, PictureTable);
}

} // namespace zembrolt
