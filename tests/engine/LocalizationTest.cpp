/*
 * Checks how terms become text: parameters, the fallback to English, and the faults that count as
 * damaged content. The fixture points the asset root at a temporary folder with two English
 * tables, and the tests add tables of other languages before the first translation or check.
 */
#include "engine/localization/Localization.h"

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace zembrolt {
namespace {

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest()
    {
        Assets::SetRoot(_assets.Path());
        _assets.Write("locales/English/battle.json", R"({"wave": "Wave {0} of {1}"})");
        _assets.Write("locales/English/shop.json", R"({"buy": "Buy"})");
    }

    TemporaryFolder _assets;
};

TEST_F(LocalizationTest, FillsParametersInTheOrderOfTheLanguage)
{
    // The Russian text names {1} before {0}: the numbers refer to the arguments, so callers pass
    // them in the same order for every language.
    _assets.Write("locales/Russian/battle.json", R"({"wave": "Из {1}: волна {0}"})");
    EXPECT_EQ(Localization::Translate("wave", 2, "10"), "Wave 2 of 10");
    // Arguments that look like placeholders are put in as they are and not filled again.
    EXPECT_EQ(Localization::Translate("wave", "{1}", "{0}"), "Wave {1} of {0}");
    EXPECT_EQ(Localization::Translate("wave", 2), "Wave 2 of {1}");
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Localization::Translate("wave", 2, 10), "Из 10: волна 2");
}

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheTermWithOneWarning)
{
    _assets.Write("locales/Spanish/battle.json", R"({"wave": "Oleada {0} de {1}"})");
    std::vector<std::string> changes;
    Keep(Localization::Changed().Listen([&] { changes.push_back(Localization::Language()); }));
    Localization::SetLanguage("Spanish");
    // Choosing the current language once more is no change, so the listener hears of Spanish once.
    Localization::SetLanguage("Spanish");

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Localization::Translate("buy"), "Buy");
        EXPECT_EQ(Localization::Translate("sell"), "sell");
    }
    // Has asks about the chosen language alone, without the fallback that Translate uses.
    EXPECT_FALSE(Localization::Has("buy"));
    // Four failed lookups give two warnings, one for each term.
    EXPECT_EQ(_log.TakeWarnings("no translation into Spanish"), 2);

    // As a path this would lead to the Spanish folder, but it is no language's name, so English is
    // chosen.
    Localization::SetLanguage("../locales/Spanish");
    EXPECT_THAT(changes, testing::ElementsAre("Spanish", "English"));
}

TEST_F(LocalizationTest, AMissingEnglishTableIsDamagedContent)
{
    const auto translate = [] { Localization::Translate("buy"); };
    // Even an empty table needs an English one of the same file name, although the term asked for
    // stands in another table.
    _assets.Write("locales/Spanish/hud.json", "{}");
    EXPECT_THAT(translate, testing::ThrowsMessage<ContentError>(testing::HasSubstr("locales/English/hud.json")));
    std::filesystem::remove_all(_assets.Path() / "locales");
    EXPECT_THAT(translate, testing::ThrowsMessage<ContentError>(testing::HasSubstr("locales/English")));
}

class FaultyTableTest : public LocalizationTest,
                        public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(FaultyTableTest, TheCheckNamesTheTerm)
{
    // This table is right, so the fault can only come from the battle table under test.
    _assets.Write("locales/Spanish/shop.json", R"({"buy": "Comprar"})");
    _assets.Write("locales/Spanish/battle.json", GetParam().first);
    EXPECT_THAT(&Localization::CheckTables,
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(GetParam().second)));
}

// In order: a term left out, a parameter left out, a value that is no text, a term that English
// lacks, and a term that the shop table already holds.
INSTANTIATE_TEST_SUITE_P(, FaultyTableTest,
                         testing::Values(std::pair("{}", "wave"), std::pair(R"({"wave": "Oleada {0}"})", "wave"),
                                         std::pair(R"({"wave": 1})", "wave"),
                                         std::pair(R"({"wave": "{0} {1}", "sell": "Vender"})", "sell"),
                                         std::pair(R"({"wave": "{0} {1}", "buy": "Compra"})", "buy")));

} // namespace
} // namespace zembrolt
