#include "Attacks.h"
#include "Fault.h"
#include "MadeUpSaves.h"
#include "Monkey.h"
#include "Pilot.h"
#include "engine/prefs/Prefs.h"
#include "shell/startup/GameManagers.h"

#include <nlohmann/json.hpp>

namespace zembrolt {
namespace {

using Json = nlohmann::json;

constexpr int LongestLingerFrames = 90;
constexpr double LongestSkirmishSeconds = 600;
/// A switch takes effect when its knob has slid across, which a quit does not wait for.
constexpr std::string_view SettingsRecord = "DeviceSettingsDataManager";
/// These depend on how long the player takes to collect.
constexpr std::string_view Dates[] = {"/PremiumFeatureFinishDate", "/IsPremiumActive"};

struct Ending {
    Save Saved;
    std::string Popups;
};

/// A monkey's game up to a moment shortly after it has paid for something or ended a battle.
void PlayUntilSomethingHappens(Session& session, const Trial& trial)
{
    Dice dice(trial.Seed());
    Monkey monkey(session, trial.Seed());
    Pilot(session).ReachBattlefield();
    for (int step = dice.Below(trial.Steps + 1); step > 0; --step)
        monkey.Act();

    const auto state = [&] { return std::pair(Prefs::GetString(Save::StoreKey), session.Game().Popups().size()); };
    const auto isInBattle = [&] { return session.Managers()->PlayerBattle.IsBattleOngoing().Value(); };
    for (int step = 0; step < trial.Steps || isInBattle(); ++step) {
        const auto [storeBefore, popupsBefore] = state();
        monkey.Act();
        monkey.LetGo();
        const auto [store, popups] = state();
        if (!isInBattle() && (store != storeBefore || popups > std::max<std::size_t>(popupsBefore, 1)))
            break;
    }
    session.RunFrames(dice.OneIn(2) ? 0 : dice.Below(LongestLingerFrames));

    // Units fight on behind the result, and their kills still count, so patience would earn more.
    const Harness& game = session.Game();
    session.Game().WaitUntil([&] { return game.Units().Ally == 0 || game.Units().Enemy == 0; }, LongestSkirmishSeconds);
}

Ending Play(const Trial& trial, const Save& start, bool isPatient)
{
    const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, start.Text());
    Session session(trial.Options, folder.Path());
    PlayUntilSomethingHappens(session, trial);
    const std::string popups = fmt::format("{}", fmt::join(session.Game().Popups(), ", "));
    if (isPatient)
        Pilot(session).ReachBattlefield();
    session.Quit();
    return {Save::ReadFrom(folder.Path()), popups};
}

} // namespace

std::string AttackWithQuit(const Trial& trial)
{
    Dice dice(trial.Seed());
    const Save start = trial.StartingSave ? *trial.StartingSave : MakeLateGame(trial.Options, dice);
    const Ending hasty = Play(trial, start, false);
    PrefsValues hastyRecords = hasty.Saved.Records();
    for (const auto& [name, text] : Play(trial, start, true).Saved.Records()) {
        if (name == SettingsRecord)
            continue;
        for (const Json& change : Json::diff(Json::parse(hastyRecords[name]), Json::parse(text))) {
            MustHold(std::ranges::count(Dates, change["path"].get<std::string>()) > 0,
                     "a quit under [{}] leaves {} as {}, and patience would change it: {}", hasty.Popups, name,
                     hastyRecords[name], change.dump());
        }
    }
    return fmt::format("quit under [{}]", hasty.Popups);
}

} // namespace zembrolt
