#include "Attacks.h"
#include "EarlyEnds.h"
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

#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <thread>

namespace zembrolt {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Tree = nlohmann::ordered_json;
using Complaints = std::vector<std::string>;

/// Making a late game takes longer than damaging it, so this many seeds in a row share one.
constexpr int SeedsForOneSave = 25;
/// How long the sound game fights between the last good copy and the save that is damaged.
constexpr double SoundBattleSeconds = 30;
/// A figure that is merely far too high is accepted, and may make a battle one that can only be given up.
constexpr double LongestFightSeconds = 120;
/// A start that takes longer has something worse than slowness wrong with it. How fast it is belongs to the
/// benchmarks.
constexpr double GrossStartSeconds = 10;
/// A start that takes longer than this ends the attack, since a frame cannot be cut short from inside.
constexpr auto HopelessStart = std::chrono::minutes(1);
/// A start may read a long text, but not hold a file of any size.
constexpr double LargestPeakGrowthMiB = 1024;
constexpr std::size_t LongestQuote = 300;
/// Enough of a kept file to tell that it was not overwritten.
constexpr std::size_t SummaryBytes = 1 << 20;
/// Some saves have no last good copy, as one from before there were any.
constexpr int NoCopyOneIn = 10;
/// Beyond what any file of the game holds, and far beyond.
constexpr std::uintmax_t TrailingZeros[] = {20 << 20, std::uintmax_t(3) << 30};
constexpr const char* RemoteKey = "RemoteConfigDataManager_RemoteConfigData";
constexpr const char* LastGoodName = "prefs.last-good.json";
constexpr std::string_view MenuButtons[] = {"resourcesButton", "universeInfoButton", "playerBoostButton", "shopButton",
                                            "chestsButton"};

/// What a start showed, as soon as the game was there.
struct Start {
    PlayerView View;
    double Seconds = 0;
    /// How much the start raised the program's peak resident size.
    double PeakGrowthMiB = 0;
    Complaints Errors;
    Complaints Warnings;
    /// Whether the start itself logged nothing, for the lines of a start that ended early before it may stand above.
    bool FoundNothingAmiss = true;
    /// Where a squad that has lost everyone starts again.
    std::string DefaultMember;
    /// What the file held as the game started.
    std::string FileText;
    /// And the last good copy, at the first start; none if there was none.
    std::optional<std::string> CopyText;
};

/// A made-up game, and the same game a battle and some upgrades later, whose start left the earlier one as the last
/// good copy beside it. The later one is damaged.
struct SoundGame {
    Save Copy;
    /// The copy's file as the game wrote it.
    std::string CopyText;
    Save Later;
    /// For the later game's starts, from the moment it was saved.
    EngineOptions Options;
};

/// How the sound game starts, as the later save and as its copy.
struct SoundStarts {
    const Start& Later;
    const Start& Copy;
};

/// Its first line, without the stack trace of an error, and not too long.
std::string OneLine(std::string text)
{
    text = text.substr(0, text.find('\n'));
    return text.size() > LongestQuote ? text.substr(0, LongestQuote) + "..." : text;
}

bool Mentions(const Complaints& lines, std::string_view name)
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(name) != std::string::npos; });
}

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Where a start begins, to measure it by.
struct Outset {
    std::chrono::steady_clock::time_point Time = std::chrono::steady_clock::now();
    double PeakMiB = PeakResidentMiB();
};

/// A made-up save is written in the first seconds of the clock that the attack starts from, so its game starts a
/// minute later, as a player's would, and not before the save was made.
EngineOptions StartingOptions(const Trial& trial)
{
    EngineOptions options = trial.Options;
    if (options.Clock)
        options.Clock = *options.Clock + std::chrono::minutes(1);
    return options;
}

void AwaitManagers(Session& session)
{
    const auto hasStarted = [&] {
        session.Game().Tap("agreeButton");
        return session.Managers() != nullptr;
    };
    session.Require(session.Game().WaitUntil(hasStarted, 30), "the game does not start");
}

Start AwaitStart(Session& session, const Outset& outset, std::string fileText = {})
{
    AwaitManagers(session);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - outset.Time;
    const double peakGrowth = PeakResidentMiB() - outset.PeakMiB;
    const GameManagers& game = *session.Managers();
    const std::vector<CultureType> cultures =
        BattleTypeUtil::GetUniverseCultureTypes(game.PlayerBattle.CurrentUniverse());
    Start start{.View = SeePlayer(game),
                .Seconds = seconds.count(),
                .PeakGrowthMiB = peakGrowth,
                .Errors = session.TakeLines(LogLevel::Error),
                .Warnings = session.TakeLines(LogLevel::Warning),
                .DefaultMember = cultures.empty() ? std::string() : SquadPart(cultures.front(), WarriorType::Swordsman),
                .FileText = std::move(fileText)};
    start.FoundNothingAmiss = start.Errors.empty() && start.Warnings.empty();
    session.Game().Flush();
    return start;
}

SoundGame PlayOn(const Trial& trial, const Save& earlier)
{
    const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, earlier.Text());
    Session session(StartingOptions(trial), folder.Path());
    AwaitManagers(session);
    Pilot pilot(session);
    pilot.ReachBattlefield();
    pilot.PlayBattle(SoundBattleSeconds);
    pilot.UpgradeArmy();
    session.Quit();
    SoundGame game{.CopyText = ReadFile(folder.Path() / LastGoodName), .Later = Save::ReadFrom(folder.Path())};
    MustHold(!game.CopyText.empty(), "the start of the sound game leaves no last good copy");
    game.Copy = Save::Parse(game.CopyText);
    game.Options = trial.Options;
    // At once, before a premium of a few minutes can end.
    game.Options.Clock = session.Options().Clock;
    return game;
}

const SoundGame& MakeSoundGame(const Trial& trial)
{
    static std::map<std::optional<std::uint64_t>, SoundGame> games;
    EngineOptions options = trial.Options;
    options.Seed /= SeedsForOneSave;
    const std::optional<std::uint64_t> key = trial.StartingSave ? std::nullopt : std::optional(options.Seed);
    if (Dice dice(options.Seed); !games.contains(key))
        games[key] = PlayOn(trial, trial.StartingSave ? *trial.StartingSave : MakeLateGame(options, dice));
    SoundGame& game = games[key];
    game.Options.Seed = trial.Options.Seed;
    return game;
}

Tree InLowerCase(const Tree& node)
{
    if (node.is_array()) {
        Tree list = Tree::array();
        for (const Tree& entry : node)
            list.push_back(InLowerCase(entry));
        return list;
    }
    if (!node.is_object())
        return node;
    Tree lowered = Tree::object();
    for (const auto& [key, value] : node.items()) {
        std::string name = key;
        std::ranges::transform(name, name.begin(), [](char letter) { return std::tolower(letter); });
        lowered[name] = InLowerCase(value);
    }
    return lowered;
}

/// Takes a record whole: leaves it out of the store, makes it null, empty, another text that holds none of its
/// members, or swaps it with another record.
Mutation LoseRecord(Save& save, const std::string& name, Dice& dice)
{
    Tree store = Tree::parse(save.Pref(Save::StoreKey));
    const PrefsValues records = save.Records();
    std::string description;
    switch (dice.Below(6)) {
    case 0:
        store.erase(name);
        description = "left out of the store";
        break;
    case 1:
        store[name] = nullptr;
        description = "null";
        break;
    case 2:
        store[name] = "";
        description = R"("")";
        break;
    case 3:
        store[name] = "{}";
        description = "{}";
        break;
    case 4:
        store[name] = InLowerCase(Tree::parse(records.at(name))).dump();
        description = "its names in lower case";
        break;
    default: {
        auto other = std::next(records.begin(), dice.Below(records.size() - 1));
        if (other->first == name)
            other = std::prev(records.end());
        store[name] = other->second;
        store[other->first] = records.at(name);
        description = fmt::format("swapped with {}", other->first);
        break;
    }
    }
    save.Prefs[Save::StoreKey] = store.dump();
    const Tree* const member = store.contains(name) ? &store[name] : nullptr;
    return {member && member->is_string() ? member->get<std::string>() : std::string(), description};
}

/// The file cut at one byte, and its last good copy at another.
Damage CutBothFiles(const SoundGame& game, Dice& dice)
{
    const std::string file = game.Later.Text();
    const int fileCut = dice.Between(1, static_cast<int>(file.size()) - 1);
    // Short of its last brace, which a line break follows.
    const int copyCut = dice.Between(1, static_cast<int>(game.CopyText.size()) - 2);
    return {Save::FileName,
            {file.substr(0, fileCut), fmt::format("cut at byte {}, and {} at byte {}", fileCut, LastGoodName, copyCut)},
            file.substr(0, fileCut),
            game.CopyText.substr(0, copyCut)};
}

Damage DamageSave(const SoundGame& game, Dice& dice)
{
    Save save = game.Later;
    std::optional<std::string> copy = game.CopyText;
    if (dice.OneIn(NoCopyOneIn))
        copy.reset();
    const int roll = dice.Below(24);
    if (roll == 0 && dice.OneIn(4)) {
        const std::uintmax_t zeros = dice.Pick(TrailingZeros);
        return {Save::FileName, {save.Text(), fmt::format("followed by {} zeros", zeros)}, save.Text(), copy, zeros};
    }
    if (roll == 0) {
        const Mutation change = MutateJson(save.Text(), dice);
        return {Save::FileName, change, change.Text, copy};
    }
    if (roll == 1)
        return CutBothFiles(game, dice);
    if (roll < 4) {
        const std::string key = roll == 2 ? Save::StoreKey : RemoteKey;
        const Mutation change = MutateJson(save.Pref(key), dice);
        save.Prefs[key] = change.Text;
        return {key, change, save.Text(), copy};
    }
    const PrefsValues records = save.Records();
    const auto& [name, text] = *std::next(records.begin(), dice.Below(records.size()));
    if (roll < 8) {
        const Mutation change = LoseRecord(save, name, dice);
        return {name, change, save.Text(), copy};
    }
    std::optional<Mutation> change = roll < 9 ? CutInsideValue(text, dice) : std::nullopt;
    if (!change)
        change = MutateJson(text, dice, RecordHints());
    save.SetRecord(name, change->Text);
    return {name, *change, save.Text(), copy};
}

/// Writes the files as the damage leaves them.
void WriteDamage(const fs::path& folder, const Damage& damage)
{
    WriteFile(folder / Save::FileName, damage.FileText);
    if (damage.TrailingZeros > 0)
        fs::resize_file(folder / Save::FileName, damage.FileText.size() + damage.TrailingZeros);
    if (damage.CopyText)
        WriteFile(folder / LastGoodName, *damage.CopyText);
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
    std::string fileText = ReadFile(session.Options().DataFolder / Save::FileName);
    const Watchdog watchdog(
        fmt::format("{}: a restart takes more than {} s", description, std::chrono::seconds(HopelessStart).count()));
    const Outset outset;
    session.Start();
    return AwaitStart(session, outset, std::move(fileText));
}

/// The same game in good order, to compare with. Its start does not depend on the seed, so each save starts once.
const Start& StartSound(const EngineOptions& options, const Save& sound, const std::string& copyText = {})
{
    static std::map<std::string, Start> starts;
    const std::string text = sound.Text();
    if (const auto started = starts.find(text); started != starts.end())
        return started->second;
    const ScratchFolder folder;
    WriteFile(folder.Path() / Save::FileName, text);
    if (!copyText.empty())
        WriteFile(folder.Path() / LastGoodName, copyText);
    const Outset outset;
    Session session(options, folder.Path());
    Start start = AwaitStart(session, outset, text);
    for (const Complaints* const lines : {&start.Errors, &start.Warnings, &start.View.Impossible})
        MustHold(lines->empty(), "the save to damage does not start cleanly at this --clock: {}",
                 OneLine(lines->empty() ? "" : lines->front()));
    session.Kill();
    return starts[text] = std::move(start);
}

/// A start may add to a record, as when it gives an army its first swordsman, but it may take nothing away.
void CheckKeepsValues(const Save& before, const Save& started, const std::function<bool(const std::string&)>& isKept,
                      std::string_view what, Complaints& complaints)
{
    PrefsValues records = started.Records();
    for (const auto& [name, text] : before.Records()) {
        if (!isKept(name))
            continue;
        for (const Json& change : Json::diff(Json::parse(text), Json::parse(records[name]))) {
            if (change["op"] != "add")
                complaints.push_back(fmt::format("{} has changed from {}: {}", name, what, OneLine(change.dump())));
        }
    }
}

std::string ReadStart(const fs::path& file, std::size_t size)
{
    std::string text(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    return text;
}

bool IsKeptFile(const fs::path& file)
{
    const std::string name = file.filename().string();
    return name.find("damaged") != std::string::npos && name != Save::FileName && name != LastGoodName;
}

/// Each preference in which a start has set a damaged text aside, with that text, and each file, with its size and its
/// first bytes: a file may be longer than memory.
std::map<std::string, std::string> FindKeptDamage(const fs::path& folder)
{
    std::map<std::string, std::string> kept;
    for (const auto& [key, text] : Save::ReadFrom(folder).Prefs) {
        if (key.find("Damaged") != std::string::npos)
            kept[key] = text;
    }
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (IsKeptFile(file.path()))
            kept[file.path().filename()] =
                fmt::format("{} bytes: {}", file.file_size(), ReadStart(file.path(), SummaryBytes));
    }
    return kept;
}

/// The name of a file in which the text, followed by that many zeros, is kept.
std::optional<std::string> FindKeptFile(const fs::path& folder, const std::string& text, std::uintmax_t zeros = 0)
{
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (IsKeptFile(file.path()) && file.file_size() == text.size() + zeros &&
            ReadStart(file.path(), text.size()) == text)
            return file.path().filename();
    }
    return std::nullopt;
}

bool IsRecordText(const std::string& text)
{
    try {
        return JsonValue::Parse(text, "the record").IsObject();
    } catch (const std::exception&) {
        return false;
    }
}

bool Reads(const std::string& file)
{
    try {
        Save::Parse(file);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

bool HoldsSameValues(const std::string& file, const std::string& other)
{
    try {
        return Save::Parse(file).Prefs == Save::Parse(other).Prefs;
    } catch (const FormatError&) {
        return false;
    }
}

/// The records of the store as texts, each that is one; none if it does not read.
std::optional<std::map<std::string, std::string>> ReadStoreTexts(const std::string& file)
{
    try {
        std::map<std::string, std::string> texts;
        // The game's reader, which refuses to nest as deep as a damaged text may.
        for (const auto& [name, value] :
             JsonValue::Parse(Save::Parse(file).Pref(Save::StoreKey), "the store").Members()) {
            if (value.IsString())
                texts[name] = value.AsString();
        }
        return texts;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Whatever the game noticed, it must keep as it found it, or as much of it as it keeps, and name where: a file or a
/// store that does not read, a last good copy that does not read, and a record or the remote configuration that is no
/// JSON object, or that a line names.
void CheckTextIsKept(const Damage& damage, const Start& start, const TouchedParts& touched, const fs::path& folder,
                     Complaints& complaints)
{
    const auto isNamed = [&](std::string_view name) {
        return Mentions(start.Errors, name) || Mentions(start.Warnings, name);
    };
    const auto isKept = [&](const std::string& name, std::string_view text) {
        text = text.substr(0, CommonHoldmark::LongestKeptText);
        return std::ranges::any_of(FindKeptDamage(folder), [&](const auto& kept) {
            return kept.first.starts_with(name + "Damaged") && kept.second == text;
        });
    };
    const auto checkFile = [&](const std::string& text, std::uintmax_t zeros, std::string_view what) {
        const std::optional<std::string> kept = FindKeptFile(folder, text, zeros);
        if (!kept)
            complaints.push_back(fmt::format("the damaged {} is not kept", what));
        else if (!Mentions(start.Warnings, *kept))
            complaints.push_back(fmt::format("no warning names {}, which keeps the damaged {}", *kept, what));
    };
    // A damaged copy may stay where it is until a new one replaces it.
    if (damage.CopyText && !Reads(*damage.CopyText) && ReadFile(folder / LastGoodName) != *damage.CopyText)
        checkFile(*damage.CopyText, 0, LastGoodName);
    std::optional<Save> file;
    try {
        file = Save::Parse(damage.FileText);
    } catch (const FormatError&) {
    }
    if (!file || damage.FileText.size() + damage.TrailingZeros > PrefsFile::MaxFileSize)
        return checkFile(damage.FileText, damage.TrailingZeros, "file");

    const std::string store = file->Pref(Save::StoreKey);
    if (damage.Target == Save::FileName || damage.Target == Save::StoreKey) {
        if (touched.IsWholeLost && !store.empty() && !isKept(Save::StoreKey, store))
            complaints.push_back(fmt::format("the damaged text of {} is not kept", Save::StoreKey));
    } else if (damage.Target == RemoteKey) {
        if ((!IsRecordText(damage.Change.Text) || isNamed(RemoteKey)) && !isKept(RemoteKey, damage.Change.Text))
            complaints.push_back(fmt::format("the damaged text of {} is not kept", RemoteKey));
    }
    const auto texts = ReadStoreTexts(damage.FileText);
    for (const std::string& name : touched.Records) {
        const auto text = texts ? texts->find(name) : std::map<std::string, std::string>::const_iterator();
        if (!texts || text == texts->end() || text->second.empty())
            continue;
        if ((!IsRecordText(text->second) || isNamed(name)) && !isKept(name, text->second))
            complaints.push_back(fmt::format("the damaged text of {} is not kept", name));
    }
}

/// The value that a cut text would have if its first characters were kept; none for a remnant that holds none.
std::optional<Tree> FirstCharacters(std::string remnant)
{
    if (remnant.starts_with('"')) {
        remnant.erase(0, 1);
        return remnant.empty() || remnant.find('\\') != std::string::npos ? std::nullopt : std::optional<Tree>(remnant);
    }
    while (!remnant.empty() && std::string_view(".eE+-").find(remnant.back()) != std::string_view::npos)
        remnant.pop_back();
    return remnant.empty() ? std::nullopt : std::optional(Tree::parse(remnant));
}

std::optional<Tree> ValueAt(const Save& save, const std::string& record, const Tree::json_pointer& place)
{
    const PrefsValues records = save.Records();
    const auto text = records.find(record);
    if (text == records.end() || !Tree::accept(text->second))
        return std::nullopt;
    const Tree tree = Tree::parse(text->second);
    return tree.contains(place) ? std::optional(tree.at(place)) : std::nullopt;
}

bool IsSameValue(const std::optional<Tree>& value, const Tree& other)
{
    if (value && value->is_number() && other.is_number())
        return value->get<double>() == other.get<double>();
    return value && *value == other;
}

/// Whether the entry of a list that holds the place is, in the started record, still the one that was cut: all that
/// came before the place within it is the same. Anything outside a list is its own.
bool IsSameEntry(const Save& sound, const Save& started, const std::string& record, const Tree::json_pointer& place)
{
    const Tree before = Tree::parse(sound.Records().at(record));
    Tree::json_pointer entry;
    std::vector<std::string> tokens;
    for (Tree::json_pointer rest = place; !rest.empty(); rest = rest.parent_pointer())
        tokens.insert(tokens.begin(), rest.back());
    std::size_t depth = 0;
    while (depth < tokens.size() && !before[entry].is_array())
        entry /= tokens[depth++];
    if (depth == tokens.size())
        return true;
    entry /= tokens[depth];
    std::size_t same = 0;
    for (const auto& [inner, value] : before[entry].flatten().items()) {
        if (entry.to_string() + inner == place.to_string())
            break;
        if (!IsSameValue(ValueAt(started, record, Tree::json_pointer(entry.to_string() + inner)), value))
            return false;
        ++same;
    }
    return same > 0;
}

/// A value that the end of a record's text cuts is dropped, and not kept as its first digits or letters. Where the
/// last good copy holds it, it can come from there, so only first characters that neither the sound record nor the
/// copy holds there can be the cut value's.
void CheckCutIsDropped(const Damage& damage, const SoundGame& game, const Save& started, Complaints& complaints)
{
    if (damage.Change.Kind != MutationKind::Cut || damage.CopyText != game.CopyText)
        return;
    const std::optional<Tree> first = FirstCharacters(damage.Change.Remnant);
    const Tree::json_pointer place(damage.Change.Place);
    const std::optional<Tree> copied = ValueAt(game.Copy, damage.Target, place);
    if (!first || !copied || IsSameValue(copied, *first) ||
        !IsSameValue(ValueAt(started, damage.Target, place), *first) ||
        IsSameValue(ValueAt(game.Later, damage.Target, place), *first) ||
        !IsSameEntry(game.Later, started, damage.Target, place))
        return;
    complaints.push_back(fmt::format("{} keeps {} at {}, the first characters of what was cut", damage.Target,
                                     first->dump(), damage.Change.Place));
}

/// The last good copy is renewed only by a start that found nothing amiss, and then with what the file held. A damaged
/// copy may be set aside.
void CheckLastGoodCopy(const Start& start, const std::optional<std::string>& copyBefore, const fs::path& folder,
                       Complaints& complaints)
{
    const std::string copy = ReadFile(folder / LastGoodName);
    if (start.FoundNothingAmiss) {
        if (!HoldsSameValues(copy, start.FileText))
            complaints.push_back(
                fmt::format("{} does not hold what the file held at a start that found nothing amiss", LastGoodName));
        return;
    }
    // A damaged copy gives way to what of it reads, or to none where nothing does.
    const auto holdsWhatReads = [&] {
        try {
            return Save::Parse(copy).Prefs == PrefsText::Salvage(*copyBefore).Salvaged();
        } catch (const FormatError&) {
            return false;
        }
    };
    const bool isSetAside = copyBefore && !Reads(*copyBefore) && (copy.empty() || holdsWhatReads());
    if (copy != copyBefore.value_or("") && !isSetAside)
        complaints.push_back(
            fmt::format("a start that found something amiss {} {}", copyBefore ? "renews" : "makes", LastGoodName));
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

/// Everything that the damage did not touch is as in the sound game, what it took whole is as the last good copy has
/// it, and what else it touched can be.
Complaints CheckFirstStart(const Damage& damage, const TouchedParts& touched, const SoundStarts& sound,
                           const Start& start, const fs::path& folder, const SoundGame& game)
{
    const auto mayChange = [&](const std::string& part, const std::string& was, const std::string&) {
        const bool isSquadTouched = touched.Covers("squad") || touched.HasWhole("warrior");
        return touched.Covers(part) || (part == start.DefaultMember && was.empty() && isSquadTouched);
    };
    Complaints complaints = CompareViews(sound.Later.View, start.View, mayChange);
    for (const auto& [part, value] : sound.Later.View.Parts) {
        if (IsWithin(part, "deal") && touched.Covers(part) && !touched.HasWhole("deal") && value == "claimed" &&
            start.View[part] == "open")
            complaints.push_back(fmt::format("the claimed {} can be claimed again", part));
    }
    const auto differences = [&](const PlayerView& from, const TouchedParts& parts) {
        return CompareViews(from, start.View,
                            [&](const std::string& part, const std::string& was, const std::string& is) {
                                return !parts.Covers(part) || MayChangeInTime(part, was, is);
                            });
    };
    for (const std::string& difference : differences(sound.Copy.View, PartsOf(touched.FromCopy)))
        complaints.push_back("unlike the last good copy, " + difference);
    for (const std::string& record : touched.FromEither) {
        const Complaints unlikeLater = differences(sound.Later.View, PartsOf({record}));
        if (!unlikeLater.empty() && !differences(sound.Copy.View, PartsOf({record})).empty())
            complaints.push_back(fmt::format("{} is as neither the file nor the last good copy has it: {}", record,
                                             unlikeLater.front()));
    }
    for (const std::string& impossible : start.View.Impossible)
        complaints.push_back(impossible);

    // Only the remote configuration may start again with an error, when no object of it reads.
    const bool isRemoteLost = damage.Target == RemoteKey && !IsRecordText(damage.Change.Text);
    for (const std::string& error : start.Errors) {
        if (!isRemoteLost || error.find(RemoteKey) == std::string::npos)
            complaints.push_back("an error is logged: " + OneLine(error));
    }
    for (const std::string& record : touched.MustBeNamed) {
        if (!Mentions(start.Warnings, record))
            complaints.push_back(fmt::format("no warning names {}", record));
    }
    for (const std::string& record : touched.Lost) {
        const std::string_view fate = touched.FromCopy.contains(record) ? "comes back from the last good copy"
                                                                        : "starts again from a new player's";
        const bool isTold = std::ranges::any_of(start.Warnings, [&](const std::string& line) {
            return line.find(record) != std::string::npos && line.find(fate) != std::string::npos;
        });
        if (!isTold)
            complaints.push_back(fmt::format("no warning says that {} {}", record, fate));
    }
    if (touched.IsWholeLost && start.Warnings.empty())
        complaints.push_back("no warning tells of the damaged file");
    if (start.Seconds > GrossStartSeconds)
        complaints.push_back(fmt::format("the start takes {:.1f} s", start.Seconds));
    if (start.PeakGrowthMiB > LargestPeakGrowthMiB)
        complaints.push_back(fmt::format("the start takes {:.0f} MiB more at its peak", start.PeakGrowthMiB));

    const Save started = Save::ReadFrom(folder);
    CheckKeepsValues(
        game.Later, started, [&](const std::string& name) { return !touched.Records.contains(name); }, "the sound one",
        complaints);
    CheckKeepsValues(
        game.Copy, started, [&](const std::string& name) { return touched.FromCopy.contains(name); },
        "the last good copy", complaints);
    CheckLastGoodCopy(start, start.CopyText, folder, complaints);
    CheckTextIsKept(damage, start, touched, folder, complaints);
    CheckCutIsDropped(damage, game, started, complaints);
    return complaints;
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

/// A damaged last good copy is set aside when a new one replaces it, where the warning of its damage said.
void AllowKeptCopy(const std::string& copy, const Start& first, const fs::path& folder,
                   std::map<std::string, std::string>& kept, Complaints& complaints)
{
    const std::optional<std::string> keptCopy = FindKeptFile(folder, copy);
    if (!keptCopy)
        complaints.push_back(fmt::format("the damaged {} is not kept", LastGoodName));
    else if (!Mentions(first.Warnings, *keptCopy))
        complaints.push_back(fmt::format("no warning names {}, which keeps the damaged {}", *keptCopy, LastGoodName));
    else if (!kept.contains(*keptCopy))
        kept[*keptCopy] = FindKeptDamage(folder).at(*keptCopy);
}

/// A mend is saved once: the next start finds nothing to mend, overwrites nothing that was set aside, and so makes
/// what the file held the last good copy.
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
    if (start.FoundNothingAmiss)
        CheckLastGoodCopy(start, std::nullopt, folder, complaints);
}

/// What the player sees at the second of two whole starts of the damaged files, in a folder of their own: what a
/// start that ended early must not change.
PlayerView StartTwice(const SoundGame& game, const Damage& damage, const std::string& description)
{
    const ScratchFolder folder;
    WriteDamage(folder.Path(), damage);
    const Watchdog watchdog(fmt::format("{}: one of two whole starts takes more than {} s", description,
                                        std::chrono::seconds(HopelessStart).count()));
    Session session(game.Options, folder.Path());
    AwaitManagers(session);
    // The first start's lines are the run's to judge.
    session.TakeLines(LogLevel::Error);
    session.Quit();
    session.Start();
    AwaitManagers(session);
    PlayerView view = SeePlayer(*session.Managers());
    session.Kill();
    return view;
}

std::string DescribeEarlyEnd(const EarlyEndChoice& early)
{
    switch (early.End) {
    case EarlyEnd::AtTheOfflinePopup:
        return "closed at the no-internet popup";
    case EarlyEnd::QuitAtOnce:
        return fmt::format("quit after {} frames", early.QuitFrame);
    case EarlyEnd::KilledAtTheFirstWrite:
        break;
    }
    return "killed at its first write";
}

/// The files as a start that ended early left them for the next: a file longer than the game reads is still the
/// damage's.
void ReadFilesLeft(const fs::path& folder, const Damage& damage, Start& start)
{
    const fs::path file = folder / Save::FileName;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    start.FileText = !error && size > PrefsFile::MaxFileSize ? damage.FileText : ReadFile(file);
    start.CopyText = fs::exists(folder / LastGoodName) ? std::optional(ReadFile(folder / LastGoodName)) : std::nullopt;
}

} // namespace

std::string AttackWithDamagedSave(const Trial& trial)
{
    Dice dice(trial.Seed());
    const SoundGame& game = MakeSoundGame(trial);
    const Damage damage = DamageSave(game, dice);
    const std::optional<EarlyEndChoice> early = RollEarlyEnd(dice);
    const std::string description =
        fmt::format("{}: {}{}{}", damage.Target, damage.Change.Description,
                    damage.CopyText ? "" : fmt::format(", without {}", LastGoodName),
                    early ? ", the first start " + DescribeEarlyEnd(*early) : std::string());
    // A start that never ends leaves no other word of what it was given.
    Log::Info("Attack: {}", description);

    try {
        const SoundStarts sound{StartSound(game.Options, game.Later, game.CopyText),
                                StartSound(StartingOptions(trial), game.Copy)};
        const TouchedParts touched = FindTouchedParts(game.Later, game.Copy, damage);
        const ScratchFolder folder;
        WriteDamage(folder.Path(), damage);
        // A start that ends early and the whole start after it show what two whole starts show.
        std::optional<PlayerView> twice;
        EarlyStart earlyStart;
        if (early) {
            twice = StartTwice(game, damage, description);
            earlyStart = EndStartEarly(game.Options, folder.Path(), early->End, early->QuitFrame);
        }
        Start found{.FileText = damage.FileText, .CopyText = damage.CopyText};
        if (early)
            ReadFilesLeft(folder.Path(), damage, found);

        std::optional<Watchdog> watchdog(std::in_place, fmt::format("{}: the start takes more than {} s", description,
                                                                    std::chrono::seconds(HopelessStart).count()));
        const Outset outset;
        Session session(game.Options, folder.Path());
        Start first = AwaitStart(session, outset, found.FileText);
        watchdog.reset();
        first.CopyText = found.CopyText;
        // What the start that ended early logged is told of the damage as well.
        first.Errors.insert(first.Errors.begin(), earlyStart.Errors.begin(), earlyStart.Errors.end());
        first.Warnings.insert(first.Warnings.begin(), earlyStart.Warnings.begin(), earlyStart.Warnings.end());
        Complaints complaints = CheckFirstStart(damage, touched, sound, first, folder.Path(), game);
        if (twice) {
            for (const std::string& difference : CompareViews(*twice, first.View, MayChangeInTime))
                complaints.push_back("unlike after two whole starts, " + difference);
        }
        if (!complaints.empty())
            Complain(fmt::format("touching {}, the {}start{}", touched.Describe(), early ? "whole " : "",
                                 DescribeSlowness(first, sound.Later)),
                     complaints);
        std::map<std::string, std::string> kept = FindKeptDamage(folder.Path());

        Pilot pilot(session);
        pilot.ReachBattlefield();
        pilot.PlayBattle(dice.OneIn(10) ? LongestFightSeconds : Pilot::Briefly);
        const PlayerView afterBattle = SeePlayer(*session.Managers());
        // Lessons that the damage took away are given again, and spend and buy as they do for a new player.
        const bool areLessonsGiven = std::ranges::any_of(sound.Later.View.Parts, [&](const auto& part) {
            return IsWithin(part.first, "lesson") && first.View[part.first] != part.second;
        });
        complaints = CompareViews(
            first.View, afterBattle, [&](const std::string& part, const std::string& was, const std::string& is) {
                return (areLessonsGiven && MayChangeInLessons(part, was, is)) || MayChangeInBattle(part, was, is);
            });
        std::ranges::copy(afterBattle.Impossible, std::back_inserter(complaints));
        if (!complaints.empty())
            Complain("the battle", complaints);

        const Start second = Restart(session, description);
        if (damage.CopyText && !Reads(*damage.CopyText))
            AllowKeptCopy(*damage.CopyText, first, folder.Path(), kept, complaints);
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
        const std::string peak =
            first.PeakGrowthMiB >= 1 ? fmt::format(", {:.0f} MiB more at its peak", first.PeakGrowthMiB) : "";
        const std::string ended = early && early->End == EarlyEnd::KilledAtTheFirstWrite && !earlyStart.HasWritten
                                      ? "; nothing was written before the kill"
                                      : "";
        return fmt::format("{} ({}{}; started in {:.2f} s{}, the sound save in {:.2f} s)", description,
                           first.Warnings.empty() ? "accepted" : "mended", ended, first.Seconds, peak,
                           sound.Later.Seconds);
    } catch (const std::exception& fault) {
        throw Fault(fmt::format("{}: {}", description, fault.what()));
    }
}

} // namespace zembrolt
