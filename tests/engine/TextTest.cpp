/*
 * Lays out strings with TextLayout::Fit and checks scale, line breaks, tags and glyph positions,
 * then puts Text components into the scene to check overflow, translation and the quads they draw.
 * An empty box in Fit leaves the text unlimited, which the tests use to measure its natural width
 * before choosing a box.
 */
#include "engine/text/Text.h"

#include "engine/base/Assets.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace zembrolt {
namespace {

class TextTest : public EngineTest {
protected:
    static Text& AddLabel(std::string_view layout)
    {
        return Layout::FromText(layout, "label").Instantiate<Text>(Scene::Root());
    }
};

TEST_F(TextTest, ShrinksToFitButNotBelowItsSmallestSize)
{
    const TextStyle style{.Size = 60, .Outline = 5};
    const float width = TextLayout::Fit("Battle won", style, {}).Extent.x;
    EXPECT_EQ(TextLayout::Fit("Battle won", style, {width, 100}).Scale, 1);

    const TextLayout shrunk = TextLayout::Fit("Battle won", style, {width * 0.75f, 100});
    EXPECT_TRUE(shrunk.Fits);
    EXPECT_NEAR(shrunk.Scale, 0.73, 0.02);

    // Fitting would take a scale of about 0.4 for the first box and 20 / 60 for the second; both
    // are below the limit, so the scale stays at 0.5 and Fits is false.
    for (const Vec2 box : {Vec2(width * 0.4f, 100), Vec2(width, 20)}) {
        const TextLayout cramped = TextLayout::Fit("Battle won", style, box);
        EXPECT_FALSE(cramped.Fits);
        EXPECT_EQ(cramped.Scale, 0.5f);
    }
}

TEST_F(TextTest, WrapsBetweenWordsAndAlignsEachLine)
{
    TextStyle style{.Alignment = {0, 1}, .Wraps = true};
    // The box is just wide enough for two words, so the third wraps; with the empty line and the
    // last letter that makes 4 lines. Spaces get no mark: three words of 3 letters and one letter
    // make 10, and Marks[6] begins the second line.
    const Vec2 box(TextLayout::Fit("раз два", style, {}).Extent.x + 1, 1000);
    const TextLayout left = TextLayout::Fit("раз два три\n\nя", style, box);
    ASSERT_EQ(left.Marks.size(), 10u);
    EXPECT_EQ(left.LineCount, 4);
    EXPECT_EQ(left.Marks[6].Position.x, 0);
    EXPECT_LT(left.Marks[6].Position.y, left.Marks[5].Position.y);
    EXPECT_GT(left.Marks[0].Position.y, 950);

    style.Alignment = {1, 0};
    // The trailing space must not push the last letter away from the right edge.
    const TextMark last = TextLayout::Fit("раз два три\n\nя ", style, box).Marks.back();
    EXPECT_NEAR(last.Position.x + last.Letter->Advance() * last.Size, box.x, 0.01);
    EXPECT_LT(last.Position.y, 20);
}

TEST_F(TextTest, TagsGivePicturesAndSizesAndOthersStayText)
{
    // Tag sizes are doubled by SizeTagScale, 15 to 30 and 25 to 50. The closing tag returns to the
    // style's own 40, and an unclosed one lasts to the end.
    const TextLayout layout = TextLayout::Fit("<size=15>a</size>b<sprite=2><size=25>c", {.SizeTagScale = 2}, {});
    ASSERT_EQ(layout.Marks.size(), 4u);
    EXPECT_EQ(layout.Marks[0].Size, 30);
    EXPECT_EQ(layout.Marks[1].Size, 40);
    EXPECT_EQ(layout.Marks[2].Icon.Path(), "icons/coin");
    EXPECT_EQ(layout.Marks[3].Size, 50);
    EXPECT_EQ(TextLayout::WithoutTags("</size><sprite=1>1 < 2 <size=x> <sprite=3"), "1 < 2 <size=x> <sprite=3");
}

TEST_F(TextTest, WhatCannotBeShownCountsAsOverflowing)
{
    Text& label = AddLabel(R"({"size": [900, 100], "Text": {}})");
    // The box has room for these strings, so true comes from what cannot be shown: letters the
    // font lacks, a two-byte UTF-8 sequence cut short, bytes that start no character, and an
    // unknown sprite number.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"¡Año! Ёж ×2", false}, {"日本", true}, {"a\xD0", true}, {"\x80\xFF", true}, {"<sprite=99>", true},
    };
    for (const auto& [text, overflows] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.Overflows(), overflows) << text;
    }
}

TEST_F(TextTest, ATermFollowsTheLanguageUntilPlainTextReplacesIt)
{
    // The temporary folder holds locale files alone, so the font is asked for before the root
    // moves there.
    Font::Main();
    const TemporaryFolder assets;
    assets.Write("locales/English/all.json", R"({"Wave": "Wave {0}", "Only": "English"})");
    assets.Write("locales/Spanish/all.json", R"({"Wave": "Oleada {0}"})");
    Assets::SetRoot(assets.Path());

    Text& label = AddLabel(R"({"Text": {}})");
    const Text& untranslated = AddLabel(R"({"Text": {"term": "Only"}})");
    label.SetTerm("Wave", 3);
    // The clone is taken while the term is set and must keep both the term and its argument 3; the
    // SetText that follows affects the label alone.
    const Text& copy = *label.GetNode().Clone(Scene::Root()).Require<Text>();
    label.SetText("plain");
    EXPECT_FALSE(untranslated.Overflows());

    Localization::SetLanguage("Spanish");
    EXPECT_EQ(copy.GetText(), "Oleada 3");
    EXPECT_EQ(label.GetText(), "plain");
    EXPECT_TRUE(untranslated.Overflows());
}

TEST_F(TextTest, GlyphsLieOnThePixelGridAndAreNotCutOff)
{
    AddLabel(R"({"Canvas": {}, "Text": {"text": "jЙfÑд1", "size": 37, "outline": 6}})");
    DrawList list;
    list.Build();
    // Six characters give two quads each, as the outline is drawn apart from the letter.
    ASSERT_EQ(list.Quads.size(), 12u);
    for (const Quad& quad : list.Quads) {
        EXPECT_LT(glm::distance(quad.Corners[0], glm::round(quad.Corners[0])), 0.01f);
        // Equal widths mean one bitmap pixel per screen pixel, so nothing is resampled.
        EXPECT_NEAR(quad.Corners[1].x - quad.Corners[0].x, quad.Look.Width, 0.01);

        const Bitmap bitmap = quad.Look.Source->Rasterize(quad.Look.Width, quad.Look.Height, quad.Look.Variant);
        // Something solid must be drawn, while the outermost rows and columns stay empty; ink
        // there would mean a clipped glyph or outline.
        EXPECT_EQ(std::ranges::max(bitmap.Pixels, {}, &Pixel::A).A, 255);
        for (int x = 0; x < bitmap.Width; ++x)
            EXPECT_EQ(bitmap.At(x, 0).A + bitmap.At(x, bitmap.Height - 1).A, 0);
        for (int y = 0; y < bitmap.Height; ++y)
            EXPECT_EQ(bitmap.At(0, y).A + bitmap.At(bitmap.Width - 1, y).A, 0);
    }
}

} // namespace
} // namespace zembrolt
