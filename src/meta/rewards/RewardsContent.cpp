/*
 * Checks that the shop's table loads and that the localization has the terms which code builds
 * from enum values. The enums are walked member by member, so a new card, rarity or element is
 * checked without a change here.
 */
#include "meta/rewards/RewardsContent.h"

#include "engine/host/ContentCheck.h"
#include "meta/boosters/BoosterTexts.h"
#include "meta/rewards/RewardTexts.h"
#include "meta/rewards/ShopServerDataContainer.h"

namespace zembrolt {
namespace {

void CheckBoosterTerms(ContentCheck& check)
{
    constexpr std::string_view user = "the booster collection";
    for (const BoosterCardType cardType : EnumMembers<BoosterCardType>())
        check.RequireTerm(BoosterRarityTerm(cardType), user);
    for (const BoosterCardName cardName : EnumMembers<BoosterCardName>()) {
        check.RequireTerm(BoosterNameTerm(cardName), user);
        // The description depends on both the card and its rarity, so ten cards in four rarities
        // would need forty terms.
        for (const BoosterCardType cardType : EnumMembers<BoosterCardType>())
            check.RequireTerm(BoosterInfoTerm(cardName, cardType), user);
    }
    for (const BoostedAttributeType attribute : EnumMembers<BoostedAttributeType>())
        check.RequireTerm(BoostedAttributeTerm(attribute), user);
}

void CheckElementTerms(ContentCheck& check)
{
    constexpr std::string_view user = "the views of rewards";
    for (const RewardElementType element : EnumMembers<RewardElementType>()) {
        if (element == RewardElementType::None)
            continue;
        check.RequireTerm(ElementNameTerm(element), user);
        // A chest needs a name but no description, since the info panel lists its contents
        // instead.
        if (!RewardTypeUtil::IsChest(element))
            check.RequireTerm(ElementInfoTerm(element), user);
    }
}

} // namespace

void CheckRewardsContent(ContentCheck& check)
{
    check.Try(ShopServerDataContainer::Load);
    CheckBoosterTerms(check);
    CheckElementTerms(check);
}

} // namespace zembrolt
