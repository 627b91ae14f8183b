#pragma once

#include "battle/types/BattleTypes.h"

#include <string>
#include <vector>

namespace zembrolt {

struct Purchases {
    /// Stages and level-ups.
    int Warriors = 0;
    int Energy = 0;
    int Castle = 0;
    int Evolutions = 0;
    /// Offers, deals, chests and booster levels, which cost no coins.
    int Extras = 0;

    bool AnyForCoins() const { return Warriors + Energy + Castle + Evolutions > 0; }
    Purchases& operator+=(const Purchases& other);
};

/// One battle, and what the player did before the next.
struct BattleReport {
    bool IsWin = false;
    double Seconds = 0;
    double Coins = 0;
    int MostEnemies = 0;
    bool IsShopOpen = false;
    Purchases Bought;
};

struct EraReport {
    CultureType Culture{};
    std::vector<BattleReport> Battles;
    /// Game time, with the menus.
    double Minutes = 0;
    /// The player has moved on, or has nothing left to upgrade in the last era.
    bool IsFinished = false;

    std::string Describe() const;
};

/// The figures by which a campaign is judged.
struct CampaignSummary {
    explicit CampaignSummary(const std::vector<EraReport>& eras);

    double WinShare() const { return Battles > 0 ? static_cast<double>(Wins) / Battles : 0; }
    std::string Describe() const;

    bool IsFinished = false;
    double Minutes = 0;
    int Battles = 0;
    int Wins = 0;
    int MostLossesInARow = 0;
    int MostBattlesWithoutPurchase = 0;
    /// Counted from 1; 0 if it never did.
    int ShopOpensAfterBattle = 0;
    int MostEnemies = 0;
    double ShortestBattle = 0;
    double LongestBattle = 0;
    double LeastCoins = 0;
};

} // namespace zembrolt
