#pragma once

#include "Session.h"

namespace zembrolt {

/// A patient player who has only taps, and who proves that the game is not stuck: whatever state he finds it in, he
/// must get where he is going, or the session fails.
class Pilot {
public:
    static constexpr double Briefly = 3;
    static constexpr double ToTheEnd = std::numeric_limits<double>::infinity();

    explicit Pilot(Session& session) : _session(session) {}

    /// Agrees, collects, closes, follows lessons and gives up any battle, until the field lies at rest.
    void ReachBattlefield();
    /// From the field at rest, through one battle and back. He gives it up after that many seconds.
    void PlayBattle(double patience);
    /// From the field at rest, into the popup behind that button, through its lessons, and back. A button that is not
    /// there is passed over.
    void Visit(std::string_view menuButton);
    /// From the field at rest, spends the coins on warriors and comes back.
    void UpgradeArmy();

private:
    bool IsInBattle() const;
    bool IsInLesson() const;
    bool IsAtRest() const;
    /// Repeats the step, a moment apart, until the goal has held for a while.
    void Pursue(std::string_view goal, double limitSeconds, const std::function<bool()>& isReached, const Action& step);
    bool Open(std::string_view menuButton);
    bool TapFirst(std::initializer_list<std::string_view> names);
    bool FollowLesson();
    bool ClearPopup();
    void FieldWarrior();
    void GiveUp();

    Session& _session;
    std::size_t _nextCard = 0;
    int _idleMoments = 0;
};

} // namespace zembrolt
