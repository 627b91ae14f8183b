#pragma once

#include "players/Hands.h"

namespace zembrolt {

/// Runs a player's errands between battles: takes each of the shop's offers once and its deals daily, spends diamonds
/// on booster cards, keeps a chest unlocking and levels up whatever cards it can. It leaves the diamond packs alone,
/// which have no end.
class Shopper {
public:
    Shopper(Harness& game, Hands& hands) : _game(game), _hands(hands) {}

    /// Starts and ends with no popup showing. Returns how many things it took.
    int RunErrands();

private:
    int VisitShop();
    int TakeOffers();
    int VisitChests();
    int LevelUpBoosters();
    /// Taps a button of the shop and collects what comes of it. False if the diamonds were short.
    bool Take(Vec2 button);

    Harness& _game;
    Hands& _hands;
    bool _hasTakenOffers = false;
    bool _hasNewCards = false;
};

} // namespace zembrolt
