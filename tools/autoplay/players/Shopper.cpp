/*
 * Runs the errands in a fixed order: shop, chests, then boosters, because the first two can bring
 * in the cards that the last one spends. Two flags carry over from one call to the next: whether
 * the offers have been taken, and whether cards have come in since the boosters were last
 * levelled. Everything in the shop goes through Take, which deals with both a purchase and a
 * refusal and returns to the shop, ready for the next tap.
 */
#include "players/Shopper.h"

#include "players/Eyes.h"

namespace zembrolt {
namespace {

constexpr std::string_view ShopPopup = "ShopPopup";
constexpr std::string_view ChestsPopup = "RewardChestsPopup";
constexpr std::string_view BoostersPopup = "PlayerBoostPopup";

} // namespace

int Shopper::RunErrands()
{
    int taken = VisitShop();
    taken += VisitChests();
    // The button is tested first, so while it is missing the flag stays set and the cards wait for
    // a later round.
    if (Eyes::Shows("playerBoostButton") && std::exchange(_hasNewCards, false))
        taken += LevelUpBoosters();
    return taken;
}

int Shopper::VisitShop()
{
    constexpr double DiamondsWorthAVisit = 60;
    // The first visit is made whatever the balance. After that, 59 diamonds skip the shop and 60
    // open it.
    if (_hasTakenOffers && Eyes::Amount("hardCurrencyButton/counterText") < DiamondsWorthAVisit)
        return 0;

    _hands.Open("shopButton", ShopPopup);
    int taken = std::exchange(_hasTakenOffers, true) ? 0 : TakeOffers();
    for (const char* const deal : {"freeDeal/innerButton", "bargainDeal/innerButton", "diamondsDeal/innerButton"}) {
        if (const std::optional<Vec2> button = Eyes::Button(deal))
            taken += Take(*button);
    }
    // Copies of one rarity add up to levels, so it keeps to one.
    while (Take(Eyes::Button("commonCard/buyButton").value())) {
        _hasNewCards = true;
        ++taken;
    }
    _hands.Close(ShopPopup);
    return taken;
}

int Shopper::TakeOffers()
{
    int taken = 0;
    _hands.Tap("offersTab");
    for (const Vec2 offer : Eyes::Buttons("packButton"))
        taken += Take(offer);
    _hands.Tap("dealsTab");
    return taken;
}

int Shopper::VisitChests()
{
    if (!Eyes::Shows("chestsButton/notification"))
        return 0;

    _hands.Open("chestsButton", ChestsPopup);
    const bool hasOpened = _hands.TryTap("openButton");
    if (hasOpened) {
        _hands.Tap("chestOpenButton");
        _hands.Close("ChestClaimPopup", "claimButton");
        _hasNewCards = true;
    }
    // Tries the chests in turn and stops at the first that offers to unlock.
    for (const Vec2 chest : Eyes::Buttons("chestItem/innerButton")) {
        _hands.Tap(chest);
        if (_hands.TryTap("unlockButton"))
            break;
    }
    _hands.Close(ChestsPopup);
    // Counts as one thing taken if a chest was opened. Starting to unlock one adds nothing.
    return hasOpened;
}

int Shopper::LevelUpBoosters()
{
    int levels = 0;
    _hands.Open("playerBoostButton", BoostersPopup);
    for (const Vec2 card : Eyes::Buttons("boosterCard")) {
        _hands.Tap(card);
        while (_hands.TryTap("selectedCardItem/upgradeButton"))
            ++levels;
    }
    _hands.Close(BoostersPopup);
    return levels;
}

bool Shopper::Take(Vec2 button)
{
    _hands.Tap(button);
    // Whatever lies on top of the shop is its answer, either the popup for missing resources or a
    // reward to claim.
    _hands.WaitUntil("the shop's answer", [&] { return _game.Popups().back() != ShopPopup; });
    const std::string answer = _game.Popups().back();
    const bool isRefused = answer == "MissingResourcesPopup";
    _hands.Close(answer, isRefused ? "acceptButton" : "claimButton");
    // The shop's own close button takes taps again only once the answer is out of the way, so the
    // next tap won't be lost.
    _hands.WaitUntil("the shop", [] { return Eyes::Button("closeButton").has_value(); });
    return !isRefused;
}

} // namespace zembrolt
