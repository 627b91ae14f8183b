#include "attack/EarlyEnds.h"
#include "attack/PlayerView.h"
#include "attack/Save.h"
#include "engine/scene/Scene.h"
#include "play/PlayTest.h"
#include "shell/startup/GameController.h"

namespace zembrolt {
namespace {

namespace fs = std::filesystem;

constexpr const char* CopyName = "prefs.last-good.json";
/// In the first frames, long before the game is there.
constexpr int FramesBeforeQuit = 3;

/// A save as a start finds it: the file, and the last good copy beside it.
struct Files {
    std::string File;
    std::string Copy;
};

/// One way in which a save is damaged, applied to the files as the game wrote them.
struct Damage {
    std::string Name;
    std::function<Files(const Files&)> Apply;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.Name;
}

std::string CutAt(const std::string& text, int percent)
{
    return text.substr(0, text.size() * percent / 100);
}

/// The first letter past the middle of the text becomes that byte, within whichever text holds it.
std::string WithByte(std::string text, char byte)
{
    text[text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", text.size() / 2)] = byte;
    return text;
}

/// The text cut within the purse: where its second currency begins, or just before its list ends.
std::string CutInThePurse(const std::string& text, bool isLate)
{
    const std::size_t purse = text.find("CurrenciesDataManager");
    return text.substr(0, isLate ? text.find("]}", purse) : text.find(R"({\\\"ProgressType\\\":0)", purse));
}

std::vector<Damage> Damages()
{
    std::vector<Damage> damages;
    for (int percent = 5; percent < 100; percent += 5) {
        damages.push_back({fmt::format("CutAt{}Percent", percent), [percent](const Files& files) {
                               return Files{CutAt(files.File, percent), files.Copy};
                           }});
    }
    damages.push_back({"AByteThatIsNotUtf8", [](const Files& files) {
                           return Files{WithByte(files.File, '\xff'), files.Copy};
                       }});
    damages.push_back({"ANul", [](const Files& files) { return Files{WithByte(files.File, '\0'), files.Copy}; }});
    // The copy cut before the file's cut, and after it.
    damages.push_back({"BothCutTheCopySooner", [](const Files& files) {
                           return Files{CutAt(files.File, 75), CutAt(files.Copy, 40)};
                       }});
    damages.push_back({"BothCutTheFileSooner", [](const Files& files) {
                           return Files{CutAt(files.File, 30), CutAt(files.Copy, 80)};
                       }});
    // Both within the purse, the copy further on: the coins are the file's and the diamonds the copy's.
    damages.push_back({"BothCutInThePurse", [](const Files& files) {
                           return Files{CutInThePurse(files.File, false), CutInThePurse(files.Copy, true)};
                       }});
    return damages;
}

/// A veteran's save beside a last good copy of an earlier state of his game, as a player's copy is: the copy has 50
/// coins, 50 diamonds and level 3, the file 4,426 coins, 4,775 diamonds and level 4.
class EarlyEndsTest : public VeteranTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override
    {
        SeedLevel(3);
        SeedBalances(50, 50);
        // The second start finds the records that the first made, and makes them the copy.
        Enter();
        Quit();
        Enter();
        Quit();
        _log.TakeWarnings("");
        SeedLevel(4);
        SeedBalances(Currency(4426), 4775);
        _sound = {ReadFile(_options.DataFolder / Save::FileName), ReadFile(_options.DataFolder / CopyName)};
        ASSERT_FALSE(_sound.Copy.empty());
        _outset = _options;
    }

    /// The damaged files alone in the folder, and the clock where it was, so that every start finds the same.
    void Lay(const Files& files)
    {
        _options = _outset;
        fs::remove_all(_options.DataFolder);
        fs::create_directories(_options.DataFolder);
        WriteFile(_options.DataFolder / Save::FileName, files.File);
        WriteFile(_options.DataFolder / CopyName, files.Copy);
    }

    /// What the player sees once the game is there.
    PlayerView WholeStart()
    {
        Enter();
        const GameManagers* managers = nullptr;
        for (const auto& node : Scene::Root().Children()) {
            if (const GameController* const root = node->Get<GameController>())
                managers = root->Managers();
        }
        if (!managers)
            throw std::logic_error("The battlefield shows, but the game has no managers");
        PlayerView view = SeePlayer(*managers);
        Quit();
        return view;
    }

    Files _sound;
    EngineOptions _outset;
};

// An end before the game is there loses nothing: whatever the first start writes holds what the damaged file held,
// so the whole start after it shows the player what a second whole start shows.
TEST_P(EarlyEndsTest, AStartThatEndsEarlyKeepsWhatTwoWholeStartsKeep)
{
    const Files damaged = GetParam().Apply(_sound);
    Lay(damaged);
    WholeStart();
    const PlayerView kept = WholeStart();
    for (const EarlyEnd end : EnumMembers<EarlyEnd>()) {
        SCOPED_TRACE(EnumName(end));
        Lay(damaged);
        const EarlyStart early = EndStartEarly(_options, _options.DataFolder, end, FramesBeforeQuit);
        EXPECT_THAT(early.Errors, testing::IsEmpty());
        // Each of these damages is set aside by a write, so the kill comes at one.
        EXPECT_TRUE(end != EarlyEnd::KilledAtTheFirstWrite || early.HasWritten) << early.Description;
        const auto mayChange = [](const std::string&, const std::string&, const std::string&) { return false; };
        EXPECT_THAT(CompareViews(kept, WholeStart(), mayChange), testing::IsEmpty());
    }
    _log.TakeWarnings("");
}

INSTANTIATE_TEST_SUITE_P(Damages, EarlyEndsTest, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& damage) { return damage.param.Name; });

} // namespace
} // namespace zembrolt
