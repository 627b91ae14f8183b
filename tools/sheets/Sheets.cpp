/*
 * Plays made-up saves through a Tourist and turns what the harness captures into PNG files.
 * DrawFight and DrawScreens give the tourist a viewer from Photographer, which files each sight by
 * itself and adds it to a ContactSheet that is saved at the end. DrawWarriors has no viewer: it
 * puts a page of its own into the scene, starts each figure's animation early enough to reach its
 * pose, and captures once.
 */
#include "Sheets.h"

#include "ContactSheet.h"
#include "battle/types/BattleTypeUtil.h"
#include "battle/types/WarriorAnimationUtil.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "engine/backend/Renderer.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"

namespace zembrolt {
namespace {

constexpr int ScreensInRow = 4;
constexpr int FightFrames = 8;
constexpr double SecondsBetweenFrames = 4;

struct Pose {
    AnimationType Animation;
    /// How far into its loop, from 0 to 1.
    double Phase;
};

// One column each. The idle pose's phase of 0 also gives DrawWarriors a last cue that falls on the
// shot itself.
constexpr std::array<Pose, 6> Poses{{{AnimationType::Idle, 0},
                                     {AnimationType::Walk, 0.25},
                                     {AnimationType::Attack, 0.3},
                                     {AnimationType::Attack, 0.65},
                                     {AnimationType::Attack, 0.88},
                                     {AnimationType::Attack, 0.98}}};

constexpr std::string_view PosePage = R"({"Canvas": {"order": 100}, "children": [
    {"name": "page", "anchor": "stretch", "Image": {"color": "#B9D68A"}}]})";
constexpr float FigureScale = 0.9f;

// The figure belongs to a node on the page, so the page has to stay until the last cue has played.
struct Cue {
    double SecondsBeforeShot;
    Skeleton* Figure;
    std::string Animation;
};

/// Stands the figures on the page. A skeleton cannot be wound on, so each has a cue to start at, earliest first.
std::vector<Cue> StandFigures(Node& page, CultureType culture)
{
    const UniverseType universe = UniverseOf(culture);
    const SkeletonData data = WarriorsVisualDataContainer::Load().GetWarriorAnimationData(universe);
    // Two rows for each warrior type, one per side.
    const Vec2 cell = page.Size() / Vec2(Poses.size(), 2 * BattleTypeUtil::WarriorTypes.size());

    std::vector<Cue> cues;
    // Positions count from the page's middle, with y upwards. The feet stand 85% of the way down
    // their cell, which leaves room for the figure above them.
    Vec2 feet(0, page.Size().y / 2 - 0.85f * cell.y);
    for (const WarriorType type : BattleTypeUtil::WarriorTypes) {
        for (const bool isAllie : {true, false}) {
            // The middle of the first column: on a page 600 wide with six cells of 100, x runs
            // from -250 to 250.
            feet.x = (cell.x - page.Size().x) / 2;
            for (const Pose& pose : Poses) {
                Node& node = page.AddChild("figure");
                node.SetAnchoredPosition(feet);
                node.SetScale(FigureScale);
                Skeleton& figure = node.Add<Skeleton>();
                figure.SetData(data);
                figure.SetSkin(WarriorAnimationUtil::GetSkinName(culture, isAllie));
                figure.SetScaleX(isAllie ? 1 : -1);
                const std::string animation =
                    WarriorAnimationUtil::AnimationName({universe, culture, type, isAllie}, pose.Animation);
                // A phase of 0.25 in a loop of 2 seconds means starting 0.5 seconds before the
                // shot.
                cues.push_back({pose.Phase * data.FindDuration(animation).value(), &figure, animation});
                feet.x += cell.x;
            }
            feet.y -= cell.y;
        }
    }
    std::ranges::sort(cues, std::greater(), &Cue::SecondsBeforeShot);
    return cues;
}

void SaveAlone(const Bitmap& picture, const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    WritePng(picture, file);
}

/// Puts each sight on the sheet, and into a file of its own in the folder.
Tourist::Viewer Photographer(ContactSheet& sheet, const std::filesystem::path& folder)
{
    // The sheet is held by reference and has to outlive the tourist, so the callers declare it
    // first. The folder is a copy. The picture is saved before it is moved away.
    return [&sheet, folder](const std::string& sight, Harness& game) {
        Bitmap picture = game.Capture();
        SaveAlone(picture, folder / (sight + ".png"));
        sheet.Add(std::move(picture));
    };
}

} // namespace

void DrawWarriors(CultureType culture, EngineOptions options, const std::filesystem::path& folder)
{
    // Twice the size of the screen asked for, and as wide as the canvas gets.
    options.Height = 2 * options.Width * 16 / 9;
    // The height is worked out from the width asked for, so it has to come before this line
    // replaces that width: 270 gives a height of 960 and a width of 720.
    options.Width = options.Height * 3 / 4;
    Tourist tourist(options, {});
    tourist.Start({});
    tourist.WaitFor("startBattleButton");

    Node& page = *Layout::FromText(PosePage, "poses").Instantiate(Scene::Root()).Require("page");
    const std::vector<Cue> cues = StandFigures(page, culture);
    const auto framesIn = [](double seconds) { return static_cast<std::int64_t>(seconds / Harness::FrameSeconds); };
    std::int64_t framesLeft = framesIn(cues.front().SecondsBeforeShot);
    for (const Cue& cue : cues) {
        const std::int64_t cueFrames = framesIn(cue.SecondsBeforeShot);
        // Runs the frames between the last cue and this one. Cues at 30, 12 and 0 frames before
        // the shot run 0, 18 and 12 frames. The order from StandFigures keeps these counts from
        // going negative, and the final cue at 0 leaves nothing to run before the capture.
        tourist.Game().RunFrames(std::exchange(framesLeft, cueFrames) - cueFrames);
        cue.Figure->Play(cue.Animation);
    }

    // A sheet of one picture, for the sake of the folders it makes and the path it prints.
    ContactSheet sheet(1);
    sheet.Add(tourist.Game().Capture());
    sheet.Save(folder / fmt::format("{}.png", culture));
}

void DrawFight(CultureType culture, const EngineOptions& options, const std::filesystem::path& folder)
{
    ContactSheet sheet(ScreensInRow);
    Tourist tourist(options, Photographer(sheet, folder / EnumName(culture)));
    const int era = static_cast<int>(culture);
    // The save grows with the era. For an era of 2 it has level 11, 1360 coins, wave index 25 and
    // a castle health of 160.
    tourist.Start({.Level = 9 + era,
                   .Coins = 340 << era,
                   .Diamonds = 45,
                   .WaveIndex = 7 + 9 * era,
                   .Difficulty = WaveDifficulty::H,
                   .Culture = culture,
                   .Stars = {0, 0, 0},
                   .EnergyPerSecond = 0.8f,
                   .CastleHealth = static_cast<float>(40 << era)});
    tourist.Tap("startBattleButton");
    // Eight frames, 4 seconds apart, cover 32 seconds of battle in two rows of four.
    for (int frame = 1; frame <= FightFrames; ++frame) {
        tourist.FightFor(SecondsBetweenFrames);
        tourist.See(std::to_string(frame), 0);
    }
    sheet.Save(folder / fmt::format("{}.png", culture));
}

void DrawScreens(const TourLeg& leg, const EngineOptions& options, const std::filesystem::path& folder)
{
    ContactSheet sheet(ScreensInRow);
    Tourist tourist(options, Photographer(sheet, folder / leg.Name));
    leg.Walk(tourist);
    sheet.Save(folder / fmt::format("{}.png", leg.Name));
}

} // namespace zembrolt
