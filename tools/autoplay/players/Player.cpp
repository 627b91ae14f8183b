/*
 * Plays a campaign in rounds: fight a battle, spend what it earned, record both. PlayUntil and
 * PlayToEnd repeat PlayRound until the record in _eras meets their condition. The order within a
 * round matters, because Prepare starts from the screen that Fight leaves behind, and Record
 * compares the era shown after the spending with the one last recorded. What to do is decided from
 * what Eyes and the harness report, while _hands supplies the random picks and nearly all of the
 * taps.
 */
#include "players/Player.h"

#include "engine/base/Time.h"

#include <algorithm>

namespace zembrolt {
namespace {

constexpr std::string_view ResultPopup = "BattleCompletePopup";
constexpr std::string_view ArmyPopup = "BattleResourcesPopup";
constexpr std::string_view ErasPopup = "UniverseInfoPopup";

/// Warriors fed one by one to a line of archers can hold it up for ever, so after this long the castle is left to fall.
constexpr double StalemateSeconds = 180;
constexpr double EndlessBattleSeconds = 900;
/// For the coins to fly to their counter.
constexpr double PayoutSeconds = 2;

/// The warriors that a player fields before any comes round again.
std::vector<WarriorType> Lineup(PlayerKind kind)
{
    using enum WarriorType;
    if (kind == PlayerKind::Swordsmen)
        return {Swordsman};
    return {Swordsman, Swordsman, Swordsman, Archer, Archer, Guardian};
}

} // namespace

Player::Player(Harness& game, PlayerKind kind, std::uint64_t seed)
    : _game(game), _kind(kind), _hands(game, seed), _quartermaster(_hands, Lineup(kind)), _shopper(game, _hands)
{
}

void Player::PlayRound()
{
    // An empty record means that the game has not been entered yet, so this happens in the first
    // round alone.
    if (_eras.empty())
        EnterGame();
    // Checked before the battle, so with a limit of 500 the five-hundredth is still fought and the
    // round after it throws.
    if (Summary().Battles >= MaxBattles)
        throw std::runtime_error(fmt::format("The player has not finished in {} battles", MaxBattles));

    BattleReport battle = Fight();
    battle.Bought = Prepare(battle.IsWin);
    battle.IsShopOpen = Eyes::Shows("shopButton");
    Record(battle);
}

void Player::PlayUntil(CultureType era)
{
    // The test for emptiness has to come first, since back() on an empty vector is undefined.
    while (_eras.empty() || _eras.back().Culture < era)
        PlayRound();
}

void Player::PlayToEnd()
{
    while (!HasFinished())
        PlayRound();
}

void Player::EnterGame()
{
    // The condition also acts: at each look it taps the agreement away if it is there, and then
    // asks whether a hint has come.
    _hands.WaitUntil("the first hint", [&] {
        _hands.TryTap("agreeButton");
        return Eyes::IsGuided();
    });
    _eras.push_back({.Culture = Eyes::Era().value()});
}

BattleReport Player::Fight()
{
    // Battles are counted once Record has stored them, which is after this method, so the count is
    // still zero throughout the first one.
    const bool isFirst = Summary().Battles == 0;
    _hands.Tap("startBattleButton");
    const double start = Time::Now();
    if (isFirst)
        _hands.FollowHints();

    BattleReport battle;
    _plan.clear();
    for (UnitCounts units; !_game.IsPopupShowing(ResultPopup); battle.Seconds = Time::Now() - start) {
        if (battle.Seconds > EndlessBattleSeconds || _game.HasEnded())
            throw std::runtime_error("The battle does not end");
        // The exchange leaves the counts of the previous look in before, so going from 5 allies to
        // 4 counts as a clash.
        const UnitCounts before = std::exchange(units, _game.Units());
        battle.MostEnemies = std::max(battle.MostEnemies, units.Enemy);
        if (OnClash && (units.Ally < before.Ally || units.Enemy < before.Enemy))
            OnClash(units);
        // Even Idle fields warriors in the first battle. After 180 seconds nobody is fielded any
        // more, but the loop goes on watching until the result shows or 900 seconds have passed.
        if ((isFirst || _kind != PlayerKind::Idle) && battle.Seconds < StalemateSeconds)
            FieldNextWarrior();
        _hands.Pause();
    }

    // Both are read off the result popup, so this has to come before it is closed.
    battle.IsWin = Eyes::Shows("winBeltImage");
    battle.Coins = Eyes::Amount("collectedCoinsAmount");
    _hands.Close(ResultPopup, "collectCoinsButton");
    _game.Wait(PayoutSeconds);
    return battle;
}

/// Having made up its mind, it waits for the energy and does not settle for a cheaper warrior.
void Player::FieldNextWarrior()
{
    // A Fisher-Yates shuffle: with six warriors it picks among 6, 5, 4, 3 and then 2 places. A
    // lineup of one is left as it is and uses up no random number.
    if (_plan.empty()) {
        _plan = Lineup(_kind);
        for (std::size_t left = _plan.size(); left > 1; --left)
            std::swap(_plan[left - 1], _plan[_hands.Pick(left)]);
    }
    const std::vector<SeenWarrior> cards = Eyes::Cards("cardBar");
    const auto card = std::ranges::find(cards, _plan.back(), &SeenWarrior::Type);
    // The card is on the bar but can't be tapped yet. The plan stays as it is, so the next look
    // tries the same warrior again.
    if (card != cards.end() && !card->Pixel)
        return;
    if (card != cards.end())
        _game.Tap(*card->Pixel);
    // Also dropped if the bar has no card of that type, or the plan would wait for it without end.
    _plan.pop_back();
}

Purchases Player::Prepare(bool isAfterWin)
{
    Purchases bought;
    _hands.FollowHints();
    if (_game.IsPopupShowing(ErasPopup))
        bought.Evolutions += VisitEras();
    if (Eyes::Shows("resourcesButton"))
        bought += VisitArmy(isAfterWin);
    // The army's state is the one that the last visit stored, and the eras are visited only if it
    // is complete. After a change of era there are new warriors to buy, so the army is visited
    // again, as after a win, which leaves the castle out.
    if (_quartermaster.IsArmyComplete() && Eyes::Shows("universeInfoButton") && VisitEras()) {
        ++bought.Evolutions;
        bought += VisitArmy(true);
    }
    if (_kind == PlayerKind::Shopper && Eyes::Shows("shopButton"))
        bought.Extras = _shopper.RunErrands();
    return bought;
}

Purchases Player::VisitArmy(bool isAfterWin)
{
    _hands.Open("resourcesButton", ArmyPopup);
    const Purchases bought = _quartermaster.Upgrade(isAfterWin);
    _hands.Close(ArmyPopup);
    return bought;
}

bool Player::VisitEras()
{
    const std::optional<CultureType> era = Eyes::Era();
    _hands.Open("universeInfoButton", ErasPopup);
    // A hint may have set off the evolution, which shuts off the close button until it is over; travel closes the
    // popup.
    const auto waitForRest = [&] {
        _hands.WaitUntil("the eras to rest",
                         [&] { return Eyes::Button("closeButton") || !_game.IsPopupShowing(ErasPopup); });
    };
    waitForRest();
    // If the hints have already changed the era, MoveOn is skipped, so that one visit does not go
    // on to a further era.
    if (Eyes::Era() == era && _quartermaster.MoveOn())
        waitForRest();
    if (_game.IsPopupShowing(ErasPopup))
        _hands.Close(ErasPopup);
    return Eyes::Era() != era;
}

void Player::Record(const BattleReport& battle)
{
    // The push_back below can move the vector's contents, so this reference must not be used after
    // it. The battle counts towards the era it was fought in, even if the spending afterwards led
    // to the next.
    EraReport& era = _eras.back();
    era.Battles.push_back(battle);
    era.Minutes = (Time::Now() - _eraStart) / 60;

    if (const CultureType culture = Eyes::Era().value(); culture != era.Culture) {
        era.IsFinished = true;
        _eraStart = Time::Now();
        _eras.push_back({.Culture = culture});
    } else if (culture == EnumMembers<CultureType>().back()) {
        // No era follows the last one, so it is finished by complete warriors and energy instead
        // of by a change of era.
        era.IsFinished = _quartermaster.IsArmyComplete() && _quartermaster.IsEnergyComplete();
    }
}

} // namespace zembrolt
