#include "players/Chronicle.h"

#include <algorithm>

namespace zembrolt {
namespace {

template <class Predicate>
int LongestRun(const std::vector<BattleReport>& battles, Predicate holds)
{
    int longest = 0;
    int run = 0;
    for (const BattleReport& battle : battles) {
        run = holds(battle) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

Purchases& Purchases::operator+=(const Purchases& other)
{
    Warriors += other.Warriors;
    Energy += other.Energy;
    Castle += other.Castle;
    Evolutions += other.Evolutions;
    Extras += other.Extras;
    return *this;
}

std::string EraReport::Describe() const
{
    Purchases bought;
    std::string results;
    for (const BattleReport& battle : Battles) {
        bought += battle.Bought;
        results += battle.IsWin ? '+' : '-';
    }
    const CampaignSummary era({*this});
    return fmt::format("{:<13} {:>2} battles {:>2} wins {:>4.1f} min; {:>3.0f} to {:>3.0f} s, up to {:>2} enemies; "
                       "bought {:>2} warrior {:>2} energy {:>2} castle {:>2} other  {}",
                       EnumName(Culture), era.Battles, era.Wins, Minutes, era.ShortestBattle, era.LongestBattle,
                       era.MostEnemies, bought.Warriors, bought.Energy, bought.Castle, bought.Extras, results);
}

CampaignSummary::CampaignSummary(const std::vector<EraReport>& eras)
{
    std::vector<BattleReport> battles;
    for (const EraReport& era : eras) {
        battles.insert(battles.end(), era.Battles.begin(), era.Battles.end());
        Minutes += era.Minutes;
        IsFinished = era.IsFinished && era.Culture == EnumMembers<CultureType>().back();
    }
    if (battles.empty())
        return;

    Battles = static_cast<int>(battles.size());
    Wins = static_cast<int>(std::ranges::count(battles, true, &BattleReport::IsWin));
    MostLossesInARow = LongestRun(battles, [](const BattleReport& battle) { return !battle.IsWin; });
    MostBattlesWithoutPurchase =
        LongestRun(battles, [](const BattleReport& battle) { return !battle.Bought.AnyForCoins(); });
    if (const auto first = std::ranges::find(battles, true, &BattleReport::IsShopOpen); first != battles.end())
        ShopOpensAfterBattle = static_cast<int>(first - battles.begin()) + 1;
    MostEnemies = std::ranges::max(battles, {}, &BattleReport::MostEnemies).MostEnemies;
    ShortestBattle = std::ranges::min(battles, {}, &BattleReport::Seconds).Seconds;
    LongestBattle = std::ranges::max(battles, {}, &BattleReport::Seconds).Seconds;
    LeastCoins = std::ranges::min(battles, {}, &BattleReport::Coins).Coins;
}

std::string CampaignSummary::Describe() const
{
    return fmt::format(
        "{} after {:.0f} min: {} battles, {:.0f} % won, at most {} lost in a row and {} without a purchase\n"
        "Battles took {:.0f} to {:.0f} s, had up to {} enemies at once and paid {:.0f} coins or more; {}",
        IsFinished ? "Finished" : "Stopped", Minutes, Battles, 100 * WinShare(), MostLossesInARow,
        MostBattlesWithoutPurchase, ShortestBattle, LongestBattle, MostEnemies, LeastCoins,
        ShopOpensAfterBattle > 0 ? fmt::format("the shop opened after battle {}", ShopOpensAfterBattle)
                                 : "the shop never opened");
}

} // namespace zembrolt
