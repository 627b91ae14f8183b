#pragma once

#include "players/Quartermaster.h"
#include "players/Shopper.h"

namespace zembrolt {

/// Ordinary fields a mixed squad and leaves the shop alone. Swordsmen fields nothing else, Idle fields nobody after
/// the first battle, and Shopper is Ordinary with errands.
BOOST_DEFINE_ENUM_CLASS(PlayerKind, Ordinary, Swordsmen, Idle, Shopper)

/// Plays a new game by taps alone, from what is on the screen. The same seeds give the same campaign.
///
///     Player player(game, PlayerKind::Ordinary, 1);
///     player.PlayUntil(CultureType::ModernAge);
///
/// Between calls the game is at rest, with no popup showing. A player who is stuck throws std::runtime_error.
class Player {
public:
    /// No tuning needs as many, so a player who has fought them is getting nowhere.
    static constexpr int MaxBattles = 500;

    Player(Harness& game, PlayerKind kind, std::uint64_t seed);

    /// One battle, and all that follows it up to the next.
    void PlayRound();
    /// Until it has entered that era.
    void PlayUntil(CultureType era);
    void PlayToEnd();

    bool HasFinished() const { return Summary().IsFinished; }
    /// The last is the one being played.
    const std::vector<EraReport>& Eras() const { return _eras; }
    CampaignSummary Summary() const { return CampaignSummary(_eras); }

    /// Called whenever a warrior has fallen in battle, with those who are left.
    std::function<void(UnitCounts)> OnClash;

private:
    void EnterGame();
    BattleReport Fight();
    void FieldNextWarrior();
    Purchases Prepare(bool isAfterWin);
    Purchases VisitArmy(bool isAfterWin);
    bool VisitEras();
    void Record(const BattleReport& battle);

    Harness& _game;
    PlayerKind _kind;
    Hands _hands;
    Quartermaster _quartermaster;
    zembrolt::Shopper _shopper;
    /// What it means to field next, from the back.
    std::vector<WarriorType> _plan;
    std::vector<EraReport> _eras;
    double _eraStart = 0;
};

} // namespace zembrolt
