/*
 * Checks how a counter moves its displayed number towards a changed amount and writes every step
 * to its text fields. The fixture connects a recording field to a counter that watches _amount.
 * Tests set the amount, let the count run out and compare the texts written on the way.
 */
#include "core/currency/CurrencyCounter.h"

#include "engine/scene/Layout.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"

namespace zembrolt {
namespace {

using testing::ElementsAre;

// Keeps the texts in the order they were written, so steps can be checked and not just the final
// text. GetText needs at least one text to have been written.
struct RecordingField final : ITextHolderItem {
    void SetText(const std::string& text) override { Texts.push_back(text); }
    std::string GetText() const override { return Texts.back(); }
    bool IsSame(const Node&) const override { return false; }

    std::vector<std::string> Texts;
};

class CurrencyCounterTest : public EngineTest {
protected:
    CurrencyCounterTest()
    {
        // Added before Init, so the field also receives the first texts, "0" and then "50".
        _counter.AddTextField(_field);
        _counter.Init(_amount);
    }

    // Returns only the texts written after the change; the wait is long enough for the counts in
    // these tests to end.
    std::vector<std::string> TextsOnSetting(const Currency& value)
    {
        _field->Texts.clear();
        _amount.SetValue(value);
        Wait(2);
        return _field->Texts;
    }

    UpdatingValue<Currency> _amount{50};
    CurrencyCounter _counter;
    std::shared_ptr<RecordingField> _field = std::make_shared<RecordingField>();
};

TEST_F(CurrencyCounterTest, CountsInStepsAndNeverPastTheAmount)
{
    EXPECT_THAT(_field->Texts, ElementsAre("0", "50"));
    EXPECT_THAT(TextsOnSetting(53), ElementsAre("51", "52", "53"));
    EXPECT_THAT(TextsOnSetting(50), ElementsAre("52", "51", "50"));
    EXPECT_THAT(TextsOnSetting(50), ElementsAre());

    const std::vector<std::string> texts = TextsOnSetting(150);
    // The step is 6 here: 56, 62 and so on up to 146 after 16 steps. The 17th would reach 152 and
    // is held at 150.
    ASSERT_EQ(texts.size(), 17u);
    EXPECT_EQ(texts.front(), "56");
    EXPECT_EQ(texts.back(), "150");
}

TEST_F(CurrencyCounterTest, TheNewestCountTakesOver)
{
    // The count from 50 to 500 is interrupted after three frames by a target just above, an equal
    // one and one below the start. The old count must not write the last text.
    for (const int last : {501, 500, 40}) {
        TextsOnSetting(50);
        _amount.SetValue(500);
        RunFrames(3);
        EXPECT_EQ(TextsOnSetting(last).back(), std::to_string(last));
    }
}

TEST_F(CurrencyCounterTest, DisposeLetsTheRunningCountEnd)
{
    _amount.SetValue(60);
    _counter.Dispose();
    // The change to 900 comes after Dispose and is not followed, while the count to 60 still
    // reaches its end.
    EXPECT_EQ(TextsOnSetting(900).back(), "60");
}

TEST_F(CurrencyCounterTest, WritesToItsOwnTextAndToAddedOnes)
{
    Node root("root");
    auto& counter =
        Layout::FromText(R"({"Text": {}, "CurrencyCounterUI": {}})", "counter").Instantiate<CurrencyCounterUI>(root);
    Text& added = root.AddChild("added").Add<Text>();
    _amount.SetValue(1200);
    counter.Init(_amount);
    counter.AddTextField(added);
    // An added field gets the current text at once. After its removal it keeps that text and is
    // not updated.
    EXPECT_EQ(added.GetText(), "1.2K");

    counter.RemoveTextField(added);
    TextsOnSetting(7);
    EXPECT_EQ(counter.GetNode().Get<Text>()->GetText(), "7");
    EXPECT_EQ(added.GetText(), "1.2K");
}

} // namespace
} // namespace zembrolt
