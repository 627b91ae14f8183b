/*
 * Plays the game through taps alone, built on one loop: Pursue tests a goal, takes a step while it
 * does not hold, waits a moment, and fails the session once its time is up. Each public errand but
 * ReachBattlefield sets out from the field at rest and ends by calling it, so errands can follow
 * one another in any order. The steps share a convention: a helper that returns true has dealt
 * with the moment, and the next one is tried only after a false.
 */
#include "Pilot.h"

#include "core/utils/PendingGrant.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "shell/startup/GameManagers.h"
#include "ui/tutorials/TutorialButtonItem.h"

namespace zembrolt {
namespace {

/// Longer than the game's pause between two clicks.
constexpr double Moment = 0.35;
/// Enough for a lesson that is due to have begun.
constexpr int QuietMoments = 3;
constexpr double ErrandLimit = 120;
constexpr double BattleLimit = 1200;

} // namespace

void Pilot::ReachBattlefield()
{
    _session.Game().SetNetwork(true);
    // The order matters: a lesson or popup is dealt with first, and the battle is given up only in
    // a moment when neither claims the screen.
    const auto step = [this] {
        if (!FollowLesson() && !ClearPopup() && IsInBattle())
            GiveUp();
    };
    Pursue(
        "the field never comes to rest", ErrandLimit, [this] { return IsAtRest(); }, step);
}

void Pilot::PlayBattle(double patience)
{
    _session.Require(TapFirst({"startBattleButton"}), "there is no start button");
    _session.Wait(1);
    _session.Require(IsInBattle(), "the start button starts no battle");

    const double start = Time::RealNow();
    // A lesson suspends the patience, so a battle is not left halfway through one. With ToTheEnd
    // the sum is infinite, and only the battle's own end or BattleLimit stops the loop.
    const auto isOver = [&] { return !IsInBattle() || (!IsInLesson() && Time::RealNow() > start + patience); };
    Pursue("the battle never ends", BattleLimit, isOver, [this] {
        if (IsInBattle() && !FollowLesson())
            FieldWarrior();
    });
    ReachBattlefield();
}

void Pilot::Visit(std::string_view menuButton)
{
    if (Open(menuButton))
        ReachBattlefield();
}

void Pilot::UpgradeArmy()
{
    if (!Open("resourcesButton"))
        return;
    // The list is taken once, before any coins are spent, so the later taps go to where the
    // buttons stood at the start.
    for (const SeenButton& warrior : _session.Game().Buttons("warriorButton")) {
        _session.Tap(warrior);
        do {
            _session.Wait(Moment);
        } while (TapFirst({"warriorAddButton", "warriorUpgradeButton"}));
        // A second popup now lies over the army's and would catch the remaining taps.
        // ReachBattlefield clears both.
        if (_session.Game().Popups().size() > 1)
            break;
    }
    ReachBattlefield();
}

bool Pilot::Open(std::string_view menuButton)
{
    if (!TapFirst({menuButton}))
        return false;
    const auto isReady = [this] { return !_session.Game().Popups().empty() && !IsInLesson(); };
    // One popup is the goal itself, so ClearPopup may run only when there are more, or it would
    // close what was just opened.
    Pursue(fmt::format("the popup behind {} never comes to rest", menuButton), ErrandLimit, isReady, [this] {
        if (!FollowLesson() && _session.Game().Popups().size() > 1)
            ClearPopup();
    });
    return true;
}

bool Pilot::IsInBattle() const
{
    return _session.Managers() && _session.Managers()->PlayerBattle.IsBattleOngoing().Value();
}

// Not every lesson counts as in progress, but each lifts its one button above all others.
bool Pilot::IsInLesson() const
{
    return _session.Managers() && (_session.Managers()->Tutorials.IsAnyStepInProgress() ||
                                   !Scene::Root().GetAll<TutorialButtonItem>().empty());
}

// The first lesson of all asks for the start button, so a lesson in progress is no obstacle if that can be tapped.
bool Pilot::IsAtRest() const
{
    const Harness& game = _session.Game();
    const GameManagers* const managers = _session.Managers();
    return managers && !IsInBattle() && !managers->Tutorials.IsAnyStepInProgressExcept(TutorialsStepName::Intro) &&
           !PendingGrant::IsAnyUnderWay() && Time::Scale() == 1 && game.Units().Ally + game.Units().Enemy == 0 &&
           game.Popups().empty() && game.FindButton("startBattleButton");
}

void Pilot::Pursue(std::string_view goal, double limitSeconds, const std::function<bool()>& isReached,
                   const Action& step)
{
    const double deadline = Time::RealNow() + limitSeconds;
    // One miss starts the count again: held, held, missed gives 1, 2, 0. This keeps a state that
    // only flickers past from counting as reached.
    for (int quietMoments = 0; quietMoments < QuietMoments;) {
        _session.CheckHealth();
        _session.Require(Time::RealNow() < deadline, "{}", goal);
        quietMoments = isReached() ? quietMoments + 1 : 0;
        if (quietMoments == 0)
            step();
        _session.Wait(Moment);
    }
}

bool Pilot::TapFirst(std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names) {
        if (const std::optional<Vec2> pixel = _session.Game().FindButton(name)) {
            _session.Tap(SeenButton{std::string(name), *pixel});
            return true;
        }
    }
    return false;
}

/// False if no lesson holds the screen.
bool Pilot::FollowLesson()
{
    if (!IsInLesson())
        return false;
    const std::vector<SeenButton> buttons = _session.Game().Buttons();
    // A lone start button is left untapped, since it would begin a battle that the errand may not
    // want.
    if (buttons.size() == 1 && buttons.front().Name != "startBattleButton")
        _session.Tap(buttons.front());
    else if (buttons.size() > 1)
        // It is between two of its steps, which takes a moment, or else something lies over it.
        return TapFirst({"introTutorialButton", "resumeButton"}) || ++_idleMoments % QuietMoments != 0;
    _idleMoments = 0;
    return true;
}

bool Pilot::ClearPopup()
{
    if (_session.Game().Popups().empty())
        return false;
    // The names stand in order of preference, so a reward is taken before a popup is refused or
    // closed. The result is true even if none is found, which gives the popup another moment.
    TapFirst({"agreeButton", "collectCoinsButton", "claimButton", "chestOpenButton", "noButton", "closeButton",
              "languageDropdownCloseButton", "backgroundCloseButton"});
    return true;
}

void Pilot::FieldWarrior()
{
    // The turn passes from card to card across battles. The remainder is taken at each use, as the
    // number of cards may differ: turn 4 among 3 cards taps the one at index 1.
    const std::vector<SeenButton> cards = _session.Game().Buttons("warriorCard");
    if (!cards.empty())
        _session.Tap(cards[_nextCard++ % cards.size()]);
}

void Pilot::GiveUp()
{
    TapFirst({"quitBattleButton", "pauseButton"});
}

} // namespace zembrolt
