#include "Attacks.h"
#include "Fault.h"
#include "MadeUpSaves.h"
#include "Monkey.h"
#include "Mutation.h"
#include "Pilot.h"

#include <nlohmann/json.hpp>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Making a late game takes longer than damaging it, so this many seeds in a row share one.
constexpr int SeedsForOneSave = 25;
/// A figure that is merely far too high is accepted, and may make a battle one that can only be given up.
constexpr double LongestFightSeconds = 120;
constexpr const char* RemoteKey = "RemoteConfigDataManager_RemoteConfigData";
constexpr std::string_view MenuButtons[] = {"resourcesButton", "universeInfoButton", "playerBoostButton", "shopButton",
                                            "chestsButton"};

/// A file with one thing damaged in it.
struct Damage {
    /// A record's name, a preferences key, or the file's name.
    std::string Target;
    Mutation Change;
    std::string FileText;
};

const Save& SoundSave(const Trial& trial)
{
    static std::map<std::uint64_t, Save> saves;
    if (trial.StartingSave)
        return *trial.StartingSave;
    EngineOptions options = trial.Options;
    options.Seed /= SeedsForOneSave;
    if (Dice dice(options.Seed); !saves.contains(options.Seed))
        saves[options.Seed] = MakeLateGame(options, dice);
    return saves[options.Seed];
}

Damage DamageSave(Save save, Dice& dice)
{
    const int roll = dice.Below(20);
    if (roll == 0) {
        const Mutation change = MutateJson(save.Text(), dice);
        return {Save::FileName, change, change.Text};
    }
    if (roll < 3) {
        const std::string key = roll == 1 ? Save::StoreKey : RemoteKey;
        const Mutation change = MutateJson(save.Pref(key), dice);
        save.Prefs[key] = change.Text;
        return {key, change, save.Text()};
    }
    // The longer of two, since a long record has more that can go wrong.
    const PrefsValues records = save.Records();
    const auto first = std::next(records.begin(), dice.Below(records.size()));
    const auto second = std::next(records.begin(), dice.Below(records.size()));
    const auto& [name, text] = first->second.size() > second->second.size() ? *first : *second;
    const Mutation change = MutateJson(text, dice);
    save.SetRecord(name, change.Text);
    return {name, change, save.Text()};
}

/// A start may add to a record, as when it gives an army its first swordsman, but it may take nothing away.
void CheckOthersKeepTheirValues(Session& session, const Save& sound, const Save& started, const std::string& target)
{
    PrefsValues records = started.Records();
    for (const auto& [name, text] : sound.Records()) {
        if (name == target)
            continue;
        for (const Json& change : Json::diff(Json::parse(text), Json::parse(records[name])))
            session.Require(change["op"] == "add", "{} has changed: {}", name, change.dump());
    }
}

void CheckTextIsKept(Session& session, const Damage& damage, const fs::path& folder, bool wasRefused)
{
    const bool isFile = damage.Target == Save::FileName;
    const std::string kept =
        isFile ? ReadFile(folder / "prefs.damaged-1.json") : Save::ReadFrom(folder).Pref(damage.Target + "Damaged");
    // The file and the store can be whole around a record that is not.
    const bool mustBeKept =
        !Json::accept(damage.Change.Text) || (wasRefused && !isFile && damage.Target != Save::StoreKey);
    session.Require(!mustBeKept || kept == damage.Change.Text, "the damaged text is not kept");
}

void Play(Session& session, const Trial& trial, Dice& dice)
{
    Pilot pilot(session);
    pilot.ReachBattlefield();
    pilot.PlayBattle(dice.OneIn(10) ? LongestFightSeconds : Pilot::Briefly);
    for (const std::string_view button : MenuButtons)
        pilot.Visit(button);
    Monkey monkey(session, trial.Seed());
    for (int step = 0; step < trial.Steps; ++step)
        monkey.Act();
    monkey.LetGo();
    pilot.ReachBattlefield();
}

} // namespace

std::string AttackWithDamagedSave(const Trial& trial)
{
    Dice dice(trial.Seed());
    const Save& sound = SoundSave(trial);
    const Damage damage = DamageSave(sound, dice);
    const std::string description = fmt::format("{}: {}", damage.Target, damage.Change.Description);
    const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, damage.FileText);

    try {
        Session session(trial.Options, folder.Path());
        const auto hasStarted = [&] {
            session.Game().Tap("agreeButton");
            return session.Managers() != nullptr;
        };
        session.Require(session.Game().WaitUntil(hasStarted, 30), "the game does not start");
        const bool wasRefused = !session.TakeLines(LogLevel::Error).empty();
        const bool wasWarnedOf = !session.TakeLines(LogLevel::Warning).empty();
        session.Game().Flush();
        if (damage.Target != Save::FileName && damage.Target != Save::StoreKey)
            CheckOthersKeepTheirValues(session, sound, Save::ReadFrom(folder.Path()), damage.Target);

        Play(session, trial, dice);
        session.Quit();
        CheckTextIsKept(session, damage, folder.Path(), wasRefused);

        // Whatever was accepted must not have grown into something that is refused.
        if (!wasRefused) {
            session.Start();
            Pilot(session).ReachBattlefield();
        }
        return fmt::format("{} ({})", description, wasRefused || wasWarnedOf ? "set aside" : "accepted");
    } catch (const Fault& fault) {
        throw Fault(fmt::format("{}: {}", description, fault.what()));
    }
}

} // namespace zembrolt
