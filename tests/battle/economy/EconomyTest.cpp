/*
 * Builds the world that the economy tests share: tables of round figures, a canvas, the
 * collectables' flights and the set of managers in Game. The constructor prepares what outlasts a
 * restart and then calls Restart, which makes the managers anew on top of it. The remaining
 * helpers read the screen, tap buttons and adjust balances or stored records.
 */
#include "battle/economy/EconomyTest.h"

#include "battle/types/BattleTypeUtil.h"
#include "core/commands/Commands.h"
#include "core/rewards/IBoosterCardPictures.h"
#include "core/rewards/RewardElementsVisualDataContainer.h"
#include "engine/host/Sight.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"

namespace zembrolt {
namespace {

struct NoCardPictures final : IBoosterCardPictures {
    Sprite GetCardSprite(BoosterCardName, BoosterCardType) const override { return {}; }
};

const NoCardPictures CardPictures;
const RewardElementsVisualDataContainer ElementVisuals;

BattlefieldWarriorsDataContainer MakeWarriors()
{
    BattlefieldWarriorsDataContainer table{{{UniverseType::UniverseN1}, {UniverseType::UniverseN2}}};
    for (const auto& [universe, culture, warrior] : BattleTypeUtil::GetWarriorKinds()) {
        // The modulo starts the figures over in each universe: culture 0 gives 16, culture 5 gives
        // 96 and culture 6 gives 16 again.
        const float figure = 16.0f * (static_cast<int>(culture) % 6 + 1);
        const WarriorElementData data{{figure, 16, figure / 2, 1, 1, 0}, {figure, 1, 1, 3 + static_cast<int>(warrior)}};
        // The universe's enum value serves as the index, so the rows above must stand in enum
        // order.
        table.Universes[static_cast<int>(universe)].WarriorsData.push_back({culture, warrior, data});
    }
    return table;
}

CultureUpgradeDataContainer MakeCultures()
{
    std::vector<CultureUpgradeData> rows;
    for (const CultureType culture : EnumMembers<CultureType>())
        rows.push_back({culture, 100 + static_cast<int>(culture), 1, 1, {0.03f, 6}, {2.5f, 7}});
    return {{}, rows};
}

} // namespace

CommandPtr EconomyTest::Sounds::CheckCurrentMusic(bool)
{
    return Do(*this, [this] { ++MusicChecks; });
}

EconomyTest::Game::Game(EconomyTest& test)
    : Currencies(Balances, test._popups, test._sounds),
      Tutorials(test._sounds, test._popups, TutorialData, StepController, false),
      Progress(Store, test._sounds, test._levels), Enemy(Store, test._boosters),
      Player(test._sounds, test._popups, Balances, Store, Enemy, Process, Progress, test._warriors, test._collectables,
             BattleResourcesDataManager::ReadHeldCultures),
      Resources(Store, test._sounds, test._popups, Currencies, Player, Enemy, test._warriors, test._warriorVisuals,
                test._cultures, Tutorials, StepController)
{
}

EconomyTest::EconomyTest()
    : _warriors(MakeWarriors()), _cultures(MakeCultures()),
      _canvas(Layout::FromText(R"({"Canvas": {"order": 20}})", "canvas").Instantiate(Scene::Root())),
      _collectables(Layout::Load("Ui/Collectables").Instantiate<CollectableAnimationUiFactory>(Scene::Root()))
{
    _collectables.SetData(
        ElementVisuals, CardPictures,
        [](CollectableItemType) {
            // Flights end at a fixed point instead of a node, so no counter has to exist on the
            // canvas.
            return CollectableTarget{nullptr, {100, 1800}};
        },
        [](CollectableItemType, float) { return Do(); });
    Restart();
}

EconomyTest::~EconomyTest()
{
    // The members are destroyed after this body, so the scene is already cleared when _game goes.
    EndLife();
    Scene::Clear();
}

void EconomyTest::Restart()
{
    // The old Game is destroyed before the new one is built, so references to its managers must be
    // taken again afterwards. Popups, sounds and boosters stay, along with what they have
    // recorded.
    _game.emplace(*this);
}

void EconomyTest::RestartWith(const std::string& recordName, const std::string& json)
{
    // The record has to be written before the restart, since the new managers take their state
    // from it.
    _game->Store.SetDataValue(recordName, json, true);
    Restart();
}

std::string EconomyTest::StoredWith(const std::string& recordName, std::string_view from, std::string_view to) const
{
    std::string json = Stored(recordName);
    // If `from` does not occur, find returns npos and replace throws std::out_of_range, so a stale
    // pattern cannot pass unnoticed.
    return json.replace(json.find(from), from.size(), to);
}

Currency EconomyTest::Diamonds() const
{
    return _game->Balances.Data().GetCurrencyDataItem(CurrencyType::HardCurrency).Currency().Value();
}

void EconomyTest::SetCoins(const Currency& coins)
{
    // The difference may be negative: with 37 coins held, SetCoins(0) adds -37.
    _game->Currencies.AddCurrency(CurrencyType::SoftCurrency, coins - Coins());
}

std::string EconomyTest::TextOf(std::string_view nodeName) const
{
    return _canvas.Require<Text>(nodeName)->GetText();
}

bool EconomyTest::IsShown(std::string_view nodeName) const
{
    return _canvas.Require(nodeName)->IsActiveInHierarchy();
}

void EconomyTest::Tap(std::string_view buttonName)
{
    const std::optional<Vec2> pixel = FindTapPixel(*_canvas.Require<Button>(buttonName));
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(pixel) << buttonName;
    TapPixel(*pixel);
}

} // namespace zembrolt
