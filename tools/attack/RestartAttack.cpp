/*
 * Stops a game at the second given by the trial's seed and checks that the lessons can still be
 * finished from the files left at that moment. The folder is copied after a flush, as a kill would
 * leave it, and only then does the session quit, so that both kinds of ending come from one run.
 * FinishTheLessons then plays on from each folder.
 */
#include "Attacks.h"
#include "Fault.h"
#include "Pilot.h"
#include "engine/base/Time.h"
#include "shell/startup/GameManagers.h"

namespace zembrolt {
namespace {

constexpr int BattlesToWin = 5;
constexpr int MostBattles = 200;

// Thrown from the frame listener to leave the pilot's calls at any depth. It is no std::exception,
// so a handler for those does not catch it.
struct TimeIsUp {};

int BattlesWon(const Session& session)
{
    // Reads the text in the store, so it needs the managers to be there.
    const std::string record = session.Managers()->Store.GetDataValue("EnemyBattleDataManager");
    return JsonValue::Parse(record, "the enemy's record").Get<int>("WaveIndex");
}

std::vector<TutorialsStepName> LessonsLeft(const Session& session)
{
    std::vector<TutorialsStepName> lessons;
    for (const TutorialsStepName step : EnumMembers<TutorialsStepName>()) {
        if (!session.Managers()->Tutorials.IsStepComplete(step))
            lessons.push_back(step);
    }
    return lessons;
}

/// Fights and spends until five battles are won and every lesson is learned, the first evolution included.
void FinishTheLessons(Session& session)
{
    Pilot pilot(session);
    pilot.ReachBattlefield();
    for (int battle = 0; BattlesWon(session) < BattlesToWin || !LessonsLeft(session).empty(); ++battle) {
        session.Require(battle < MostBattles, "{} battles leave these lessons: {}", battle,
                        fmt::join(LessonsLeft(session), ", "));
        pilot.PlayBattle(Pilot::ToTheEnd);
        pilot.Visit("universeInfoButton");
        pilot.UpgradeArmy();
    }
}

} // namespace

std::string AttackWithRestart(const Trial& trial)
{
    // Every run plays the same game, so that the runs together stop it at each of its seconds.
    EngineOptions options = trial.Options;
    options.Seed = 1;
    const ScratchFolder afterQuit;
    const ScratchFolder afterKill;
    std::string moment;
    {
        Session session(options, afterQuit.Path());
        session.SetFrameListener([&] {
            // With seed 40, the first frame at or after 40 s ends the game. Lessons that are
            // finished sooner end the attack without a restart.
            if (Time::RealNow() >= trial.Seed())
                throw TimeIsUp();
        });
        try {
            FinishTheLessons(session);
            return fmt::format("the lessons were over after {:.0f} s", Time::RealNow());
        } catch (const TimeIsUp&) {
        }
        // Time can run out before the managers exist, and then there is nothing to count.
        moment = session.Managers() ? fmt::format("with {} battles won and {} lessons left", BattlesWon(session),
                                                  LessonsLeft(session).size())
                                    : "before the battlefield";
        session.Game().Flush();
        std::filesystem::copy(afterQuit.Path(), afterKill.Path());
        session.Quit();
    }

    const bool areAlike = ReadFile(afterQuit.Path() / Save::FileName) == ReadFile(afterKill.Path() / Save::FileName);
    for (const ScratchFolder* const folder : {&afterQuit, &afterKill}) {
        Session session(trial.Options, folder->Path());
        session.Note(folder == &afterQuit ? "start after the quit" : "start after the kill");
        FinishTheLessons(session);
        session.Quit();
        // Equal files would only play the same start twice.
        if (areAlike)
            break;
    }
    return fmt::format("stopped {}{}", moment, areAlike ? "" : "; the quit let something land");
}

} // namespace zembrolt
