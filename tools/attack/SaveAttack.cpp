#include "Attacks.h"
#include "Fault.h"
#include "MadeUpSaves.h"
#include "Monkey.h"
#include "Mutation.h"
#include "Pilot.h"
#include "PlayerView.h"
#include "SaveParts.h"
#include "battle/types/BattleTypeUtil.h"
#include "core/save/CommonHoldmark.h"
#include "engine/base/Json.h"
#include "shell/startup/GameManagers.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <thread>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Complaints = std::vector<std::string>;

/// Making a late game takes longer than damaging it, so this many seeds in a row share one.
constexpr int SeedsForOneSave = 25;
/// A figure that is merely far too high is accepted, and may make a battle one that can only be given up.
constexpr double LongestFightSeconds = 120;
/// A start that takes longer has something worse than slowness wrong with it. How fast it is belongs to the
/// benchmarks.
constexpr double GrossStartSeconds = 10;
/// A start that takes longer than this ends the attack, since a frame cannot be cut short from inside.
constexpr auto HopelessStart = std::chrono::minutes(1);
constexpr std::size_t LongestQuote = 300;
constexpr const char* RemoteKey = "RemoteConfigDataManager_RemoteConfigData";
constexpr const char* LastGoodName = "prefs.last-good.json";
constexpr std::string_view MenuButtons[] = {"resourcesButton", "universeInfoButton", "playerBoostButton", "shopButton",
                                            "chestsButton"};

/// A file with one thing damaged in it.
struct Damage {
    /// A record's name, a preferences key, or the file's name.
    std::string Target;
    Mutation Change;
    std::string FileText;
};

/// What a start showed, as soon as the game was there.
struct Start {
    PlayerView View;
    double Seconds = 0;
    Complaints Errors;
    Complaints Warnings;
    /// Where a squad that has lost everyone starts again.
    std::string DefaultMember;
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
    const PrefsValues records = save.Records();
    const auto& [name, text] = *std::next(records.begin(), dice.Below(records.size()));
    const Mutation change = MutateJson(text, dice, RecordHints());
    save.SetRecord(name, change.Text);
    return {name, change, save.Text()};
}

/// Its first line, without the stack trace of an error, and not too long.
std::string OneLine(std::string text)
{
    text = text.substr(0, text.find('\n'));
    return text.size() > LongestQuote ? text.substr(0, LongestQuote) + "..." : text;
}

Start AwaitStart(Session& session, std::chrono::steady_clock::time_point began)
{
    const auto hasStarted = [&] {
        session.Game().Tap("agreeButton");
        return session.Managers() != nullptr;
    };
    session.Require(session.Game().WaitUntil(hasStarted, 30), "the game does not start");
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - began;
    const GameManagers& game = *session.Managers();
    const std::vector<CultureType> cultures =
        BattleTypeUtil::GetUniverseCultureTypes(game.PlayerBattle.CurrentUniverse());
    Start start{SeePlayer(game), seconds.count(), session.TakeLines(LogLevel::Error),
                session.TakeLines(LogLevel::Warning),
                cultures.empty() ? std::string() : SquadPart(cultures.front(), WarriorType::Swordsman)};
    session.Game().Flush();
    return start;
}

/// Ends the program with a fault, unless it is destroyed in time.
class Watchdog {
public:
    explicit Watchdog(std::string complaint)
        : _thread([complaint = std::move(complaint)](const std::stop_token& stop) {
              std::mutex mutex;
              std::condition_variable_any wake;
              std::unique_lock lock(mutex);
              wake.wait_for(lock, stop, HopelessStart, [] { return false; });
              if (stop.stop_requested())
                  return;
              fmt::print("FAULT: {}\n", complaint);
              std::fflush(stdout);
              std::_Exit(EXIT_FAILURE);
          })
    {
    }

private:
    std::jthread _thread;
};

/// The lines of play before it are no concern of the start.
Start Restart(Session& session, const std::string& description)
{
    session.TakeLines(LogLevel::Warning);
    session.Quit();
    const Watchdog watchdog(
        fmt::format("{}: a restart takes more than {} s", description, std::chrono::seconds(HopelessStart).count()));
    const auto began = std::chrono::steady_clock::now();
    session.Start();
    return AwaitStart(session, began);
}

/// A made-up save is written in the first seconds of the clock that the attack starts from, so its game starts a
/// minute later, as a player's would, and not before the save was made.
EngineOptions StartingOptions(const Trial& trial)
{
    EngineOptions options = trial.Options;
    if (options.Clock)
        options.Clock = *options.Clock + std::chrono::minutes(1);
    return options;
}

/// The same game in good order, to compare with. Its start does not depend on the seed, so each save starts once.
const Start& StartSound(const Trial& trial, const Save& sound)
{
    static std::map<std::string, Start> starts;
    const std::string text = sound.Text();
    if (const auto started = starts.find(text); started != starts.end())
        return started->second;
    const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, text);
    const auto began = std::chrono::steady_clock::now();
    Session session(StartingOptions(trial), folder.Path());
    Start start = AwaitStart(session, began);
    for (const Complaints* const lines : {&start.Errors, &start.Warnings, &start.View.Impossible})
        MustHold(lines->empty(), "the save to damage does not start cleanly at this --clock: {}",
                 OneLine(lines->empty() ? "" : lines->front()));
    session.Kill();
    return starts[text] = std::move(start);
}

/// A start may add to a record, as when it gives an army its first swordsman, but it may take nothing away.
void CheckOthersKeepTheirValues(const Save& sound, const Save& started, const TouchedParts& touched,
                                Complaints& complaints)
{
    PrefsValues records = started.Records();
    for (const auto& [name, text] : sound.Records()) {
        if (touched.Records.contains(name))
            continue;
        for (const Json& change : Json::diff(Json::parse(text), Json::parse(records[name]))) {
            if (change["op"] != "add")
                complaints.push_back(fmt::format("{} has changed: {}", name, OneLine(change.dump())));
        }
    }
}

/// Each preference and file in which a start has set a damaged text aside.
std::map<std::string, std::string> FindKeptDamage(const fs::path& folder)
{
    std::map<std::string, std::string> kept;
    for (const auto& [key, text] : Save::ReadFrom(folder).Prefs) {
        if (key.find("Damaged") != std::string::npos)
            kept[key] = text;
    }
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().filename().string().starts_with("prefs.damaged-"))
            kept[file.path().filename()] = ReadFile(file.path());
    }
    return kept;
}

/// None for a file or a store that does not read.
std::optional<PrefsValues> ReadRecords(const std::string& file)
{
    try {
        return Save::Parse(file).Records();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

bool IsRecordText(const std::string& text)
{
    try {
        return JsonValue::Parse(text, "the record").IsObject();
    } catch (const std::exception&) {
        return false;
    }
}

/// The records of a file that reads, and its remote configuration, of which no object can be read: each is set aside
/// whole with an error, and starts again.
std::set<std::string> FindLostRecords(const std::string& fileText)
{
    std::set<std::string> lost;
    std::optional<Save> file;
    try {
        file = Save::Parse(fileText);
    } catch (const FormatError&) {
        return lost;
    }
    if (const std::string remote = file->Pref(RemoteKey); !remote.empty() && !IsRecordText(remote))
        lost.insert(RemoteKey);
    try {
        for (const auto& [name, value] : JsonValue::Parse(file->Pref(Save::StoreKey), "the store").Members()) {
            if (!value.IsObject() &&
                !(value.IsString() && (value.AsString().empty() || IsRecordText(value.AsString()))))
                lost.insert(name);
        }
    } catch (const std::exception&) {
    }
    return lost;
}

/// Whatever the game noticed, it must keep as it found it, or as much of it as it keeps: a file or a store that does
/// not read, a record that is no JSON object, and a record or preference that a line names.
void CheckTextIsKept(const Damage& damage, const Start& start, const TouchedParts& touched, const fs::path& folder,
                     Complaints& complaints)
{
    const auto isNamed = [&](const Complaints& lines) {
        return std::ranges::any_of(
            lines, [&](const std::string& line) { return line.find(damage.Target) != std::string::npos; });
    };
    const auto isKept = [&](std::string_view name, std::string_view text) {
        return std::ranges::any_of(FindKeptDamage(folder), [&](const auto& kept) {
            return kept.first.starts_with(name) && kept.second == text;
        });
    };
    std::optional<Save> file;
    try {
        file = Save::Parse(damage.FileText);
    } catch (const FormatError&) {
        if (!isKept("prefs.damaged-", damage.FileText))
            complaints.push_back("the damaged file is not kept");
        return;
    }
    const bool isStore = damage.Target == Save::FileName || damage.Target == Save::StoreKey;
    const std::string damaged = isStore ? file->Pref(Save::StoreKey) : damage.Change.Text;
    const bool mustBeKept = isStore ? touched.IsWholeLost && !damaged.empty()
                                    : !IsRecordText(damaged) || isNamed(start.Errors) || isNamed(start.Warnings);
    const std::string name = isStore ? Save::StoreKey : damage.Target;
    if (mustBeKept && !isKept(name + "Damaged", std::string_view(damaged).substr(0, CommonHoldmark::LongestKeptText)))
        complaints.push_back(fmt::format("the damaged text of {} is not kept", name));
}

/// Everything that the damage did not touch is as in the sound game, and what it touched can be.
Complaints CheckFirstStart(const Damage& damage, const TouchedParts& touched, const Start& sound, const Start& start,
                           const fs::path& folder, const Save& soundSave)
{
    const auto mayChange = [&](const std::string& part, const std::string& was, const std::string&) {
        const bool isSquadTouched = touched.Covers("squad") || touched.HasWhole("warrior");
        return touched.Covers(part) || (part == start.DefaultMember && was.empty() && isSquadTouched);
    };
    Complaints complaints = CompareViews(sound.View, start.View, mayChange);
    for (const auto& [part, value] : sound.View.Parts) {
        if (IsWithin(part, "deal") && touched.Covers(part) && !touched.HasWhole("deal") && value == "claimed" &&
            start.View[part] == "open")
            complaints.push_back(fmt::format("the claimed {} can be claimed again", part));
    }
    for (const std::string& impossible : start.View.Impossible)
        complaints.push_back(impossible);
    const std::set<std::string> lost = FindLostRecords(damage.FileText);
    for (const std::string& error : start.Errors) {
        const auto isNamed = [&](const std::string& name) { return error.find(name) != std::string::npos; };
        if (std::ranges::none_of(lost, isNamed))
            complaints.push_back("an error is logged: " + OneLine(error));
    }
    if (start.Seconds > GrossStartSeconds)
        complaints.push_back(fmt::format("the start takes {:.1f} s", start.Seconds));

    CheckOthersKeepTheirValues(soundSave, Save::ReadFrom(folder), touched, complaints);
    if (touched.IsWholeLost && ReadRecords(ReadFile(folder / LastGoodName)) != soundSave.Records())
        complaints.push_back(fmt::format("{} has lost the records", LastGoodName));
    CheckTextIsKept(damage, start, touched, folder, complaints);
    return complaints;
}

bool Grows(std::string_view was, std::string_view is)
{
    return Currency(is) >= Currency(was);
}

/// What a chest that unlocks becomes in its own time.
bool HasUnlocked(const std::string& was, const std::string& is)
{
    const std::size_t unlocking = was.find(" unlocking until ");
    return unlocking != std::string::npos && is == was.substr(0, unlocking) + " to open";
}

bool MayChangeInTime(const std::string& part, const std::string& was, const std::string& is)
{
    return (part == "chest slot" && HasUnlocked(was, is)) || (part == "premium" && is == "off");
}

/// Kills pay coins and experience and count towards the battles; the enemy adapts; double speed is used.
bool MayChangeInBattle(const std::string& part, const std::string& was, const std::string& is)
{
    if (IsWithin(part, "lesson"))
        return was.empty();
    if (was.empty() || is.empty())
        return false;
    if (IsWithin(part, "balance") || IsWithin(part, "chests") || part == "tickets")
        return Grows(was, is);
    if (part == "level")
        return std::stoi(is) >= std::stoi(was);
    if (part == "double speed")
        return std::stod(is) <= std::stod(was);
    return part == "experience" || IsWithin(part, "battle") || part == "enemy strength" ||
           MayChangeInTime(part, was, is);
}

/// The lessons spend coins on warriors, the energy rate, the castle and an evolution, which resets them; they grant
/// nothing else.
bool MayChangeInLessons(const std::string& part, const std::string& was, const std::string& is)
{
    if (IsWithin(part, "balance"))
        return part == BalancePart(CurrencyType::SoftCurrency) && Currency(is) <= Currency(was);
    return IsWithin(part, "warrior") || IsWithin(part, "squad") || part == "energy rate" || part == "castle" ||
           part == "energy limit" || part == "era";
}

/// Empty for a start about as quick as the sound one.
std::string DescribeSlowness(const Start& start, const Start& sound)
{
    constexpr double slowerThanSound = 3;
    constexpr double unnoticed = 1;
    return start.Seconds > unnoticed && start.Seconds > slowerThanSound * sound.Seconds
               ? fmt::format(" ({:.2f} s against {:.2f} s)", start.Seconds, sound.Seconds)
               : std::string();
}

[[noreturn]] void Complain(std::string_view when, const Complaints& complaints)
{
    constexpr std::size_t mostToList = 12;
    const std::size_t listed = std::min(complaints.size(), mostToList);
    const std::string more =
        listed < complaints.size() ? fmt::format("; and {} more", complaints.size() - listed) : std::string();
    throw Fault(fmt::format("{}: {}{}", when, fmt::join(complaints.begin(), complaints.begin() + listed, "; "), more));
}

void PlayAround(Session& session, const Trial& trial)
{
    Pilot pilot(session);
    for (const std::string_view button : MenuButtons)
        pilot.Visit(button);
    Monkey monkey(session, trial.Seed());
    for (int step = 0; step < trial.Steps; ++step)
        monkey.Act();
    monkey.LetGo();
    pilot.ReachBattlefield();
}

/// A mend is saved once: the next start finds nothing to mend, and overwrites nothing that was set aside.
void CheckMendHolds(const Start& start, const std::map<std::string, std::string>& keptBefore, const fs::path& folder,
                    Complaints& complaints)
{
    for (const Complaints* const lines : {&start.Errors, &start.Warnings}) {
        for (const std::string& line : *lines)
            complaints.push_back("the next start logs: " + OneLine(line));
    }
    const std::map<std::string, std::string> keptAfter = FindKeptDamage(folder);
    for (const auto& [key, text] : keptAfter) {
        const auto before = keptBefore.find(key);
        if (before == keptBefore.end())
            complaints.push_back(fmt::format("the next start sets {} aside", key));
        else if (before->second != text)
            complaints.push_back(fmt::format("the next start overwrites {}", key));
    }
}

} // namespace

std::string AttackWithDamagedSave(const Trial& trial)
{
    Dice dice(trial.Seed());
    const Save& soundSave = SoundSave(trial);
    const Damage damage = DamageSave(soundSave, dice);
    const std::string description = fmt::format("{}: {}", damage.Target, damage.Change.Description);
    // A start that never ends leaves no other word of what it was given.
    Log::Info("Attack: {}", description);

    try {
        const Start& sound = StartSound(trial, soundSave);
        const TouchedParts touched = FindTouchedParts(soundSave, damage.FileText, damage.Target, damage.Change);
        const ScratchFolder folder;
        WriteFile(folder.Path() / Save::FileName, damage.FileText);
        WriteFile(folder.Path() / LastGoodName, soundSave.Text());

        std::optional<Watchdog> watchdog(std::in_place, fmt::format("{}: the start takes more than {} s", description,
                                                                    std::chrono::seconds(HopelessStart).count()));
        const auto began = std::chrono::steady_clock::now();
        Session session(StartingOptions(trial), folder.Path());
        const Start first = AwaitStart(session, began);
        watchdog.reset();
        if (const Complaints complaints = CheckFirstStart(damage, touched, sound, first, folder.Path(), soundSave);
            !complaints.empty())
            Complain(fmt::format("touching {}, the start{}", touched.Describe(), DescribeSlowness(first, sound)),
                     complaints);
        const std::map<std::string, std::string> kept = FindKeptDamage(folder.Path());

        Pilot pilot(session);
        pilot.ReachBattlefield();
        pilot.PlayBattle(dice.OneIn(10) ? LongestFightSeconds : Pilot::Briefly);
        const PlayerView afterBattle = SeePlayer(*session.Managers());
        // Lessons that the damage took away are given again, and spend and buy as they do for a new player.
        const bool areLessonsGiven = std::ranges::any_of(sound.View.Parts, [&](const auto& part) {
            return IsWithin(part.first, "lesson") && first.View[part.first] != part.second;
        });
        Complaints complaints = CompareViews(
            first.View, afterBattle, [&](const std::string& part, const std::string& was, const std::string& is) {
                return (areLessonsGiven && MayChangeInLessons(part, was, is)) || MayChangeInBattle(part, was, is);
            });
        std::ranges::copy(afterBattle.Impossible, std::back_inserter(complaints));
        if (!complaints.empty())
            Complain("the battle", complaints);

        const Start second = Restart(session, description);
        CheckMendHolds(second, kept, folder.Path(), complaints);
        std::ranges::copy(CompareViews(afterBattle, second.View, MayChangeInTime), std::back_inserter(complaints));
        std::ranges::copy(second.View.Impossible, std::back_inserter(complaints));
        if (!complaints.empty())
            Complain("after a battle, the restart", complaints);

        // Whatever was accepted must not grow into something that is refused.
        PlayAround(session, trial);
        CheckMendHolds(Restart(session, description), kept, folder.Path(), complaints);
        if (!complaints.empty())
            Complain("after play, the restart", complaints);
        Pilot(session).ReachBattlefield();
        return fmt::format("{} ({}; started in {:.2f} s, the sound save in {:.2f} s)", description,
                           first.Warnings.empty() ? "accepted" : "mended", first.Seconds, sound.Seconds);
    } catch (const std::exception& fault) {
        throw Fault(fmt::format("{}: {}", description, fault.what()));
    }
}

} // namespace zembrolt
