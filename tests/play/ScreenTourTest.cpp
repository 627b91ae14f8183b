/*
 * Walks a tour of the game's screens once per handset, which pairs a locale with a canvas size,
 * and checks at each sight that no text overflows and no tappable button is too small. The checks
 * live in a callback given to the tourist, and the legs of the tour drive it. The same callback
 * strikes the popups it sees off a set filled from the layout folder, so the set ends up holding
 * the ones that never appeared.
 */
#include "tour/ScreenTour.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/Button.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <set>

namespace zembrolt {
namespace {

constexpr float SmallestButton = 110;

struct Handset {
    const char* Locale;
    int Width;
    int Height;

    // GoogleTest finds this by argument lookup and prints a failing parameter as en_US_540x960.
    friend void PrintTo(const Handset& handset, std::ostream* stream)
    {
        *stream << handset.Locale << '_' << handset.Width << 'x' << handset.Height;
    }
};

std::vector<std::string> SmallButtons()
{
    std::vector<std::string> names;
    for (const Button* const button : Scene::Root().GetAll<Button>()) {
        const Node& node = button->GetNode();
        if (!node.IsActiveInHierarchy() || !FindTapPixel(*button))
            continue;
        const Affine toCanvas = Canvas::NodeToCanvas(node);
        // The lengths of the transformed axes give the scale even for a rotated node: 60 units
        // under an axis of length 2 count as 120.
        const Vec2 size = node.Size() * Vec2(glm::length(toCanvas.X), glm::length(toCanvas.Y));
        // Rounding forgives tiny scaling errors: 109.5 passes, 109.4 is reported.
        if (std::round(std::min(size.x, size.y)) < SmallestButton)
            names.push_back(fmt::format("{} ({}x{})", node.Path(), size.x, size.y));
    }
    return names;
}

class ScreenTourTest : public testing::TestWithParam<Handset> {
protected:
    LogRecorder _log;
    TemporaryFolder _folder;
};

TEST_P(ScreenTourTest, EveryTextFitsAndEveryButtonIsBigEnough)
{
    EngineOptions options = Harness::DefaultOptions("assets");
    options.DataFolder = _folder.Path();
    options.Locale = GetParam().Locale;
    options.Width = GetParam().Width;
    options.Height = GetParam().Height;

    std::set<std::string> unseenPopups;
    for (const auto& layout : std::filesystem::directory_iterator("assets/layouts/Popups"))
        unseenPopups.insert(layout.path().stem());

    Tourist tourist(options, [&](const std::string& sight, Harness& game) {
        const Look look = game.TakeLook();
        EXPECT_THAT(look.Overflows, testing::IsEmpty()) << sight;
        EXPECT_THAT(SmallButtons(), testing::IsEmpty()) << sight;
        for (const std::string& popup : look.Popups)
            unseenPopups.erase(popup);
    });
    for (const TourLeg& leg : ScreenTour()) {
        SCOPED_TRACE(leg.Name);
        leg.Walk(tourist);
    }
    // The set is sorted, so the names are listed alphabetically. The check also fails once the
    // tour does show one of these two.
    EXPECT_THAT(unseenPopups, testing::ElementsAre("ChoicePopup", "GameUpdatePopup")) << "Nothing opens these two";
}

INSTANTIATE_TEST_SUITE_P(On, ScreenTourTest,
                         testing::Values(Handset{"en_US", 540, 960}, Handset{"es_ES", 540, 960},
                                         Handset{"ru_RU", 540, 960}, Handset{"es_ES", 720, 960},
                                         Handset{"ru_RU", 540, 1260}));

} // namespace
} // namespace zembrolt
