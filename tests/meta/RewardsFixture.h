/*
 * Builds the reward, chest and booster managers around one DataManager, so that tests can grant
 * things, open the real popups and press their buttons. The members are built in the order of
 * their declaration, each after those it refers to, and the constructor body then sets up the
 * parser and the collectable factory before it creates the chest manager. Tests go through the
 * helpers, which look at the scene for what a player could tap or read. Time moves only through
 * Wait, which the helpers call themselves where popups need to finish opening or closing.
 */
#pragma once

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/runtime/BattleProcessManager.h"
#include "core/commands/Commands.h"
#include "core/rewards/StringEnumParserBridge.h"
#include "core/save/DataManager.h"
#include "engine/host/Sight.h"
#include "engine/localization/Localization.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/toolkit/Button.h"
#include "meta/boosters/PlayerBoostManager.h"
#include "meta/chests/RewardResourcesManager.h"
#include "meta/rewards/RewardPictures.h"
#include "meta/rewards/RewardsClaimManager.h"
#include "meta/rewards/ShopServerDataContainer.h"
#include "support/EngineTest.h"
#include "ui/collectables/CollectableAnimationUiFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"

namespace zembrolt {

/// The managers of rewards, chests and boosters with their real popups and tables, and no HUD.
class RewardsFixture : public EngineTest {
protected:
    static constexpr double LongestFlightSeconds = 2;

    RewardsFixture()
    {
        // Runs after the member initializers, so the tables are already loaded by then; only the
        // chest manager is created later.
        StringEnumParserBridge::Init({}, RewardTypeUtil::Parse);
        // With no HUD, every kind of collectable flies to the canvas, and the last callback
        // returns an empty action.
        _factory.SetData(
            _pictures.Elements, _pictures.Boosters, [this](CollectableItemType) { return CollectableTarget{&_canvas}; },
            [](CollectableItemType, float) { return Do(); });
        LoadChests();
    }

    /// Reads the record anew, as after a restart.
    void LoadChests() { _chests.emplace(_store, _sounds, _popups, _claims, _process, _pictures.Elements, _shop); }
    // Comes from the current manager. LoadChests destroys that one, so ask again after calling it.
    IRewardResourcesData& Chests() const { return _chests->DataManager().Data(); }

    Currency Balance(CurrencyType type) const { return _balances.Data().GetCurrencyDataItem(type).Currency().Value(); }

    /// Those of that name that a tap would reach.
    static std::vector<Button*> Buttons(std::string_view name)
    {
        std::vector<Button*> buttons = Scene::Root().GetAll<Button>();
        // The name is compared first, so the search for a tappable pixel runs only for buttons
        // that match. Hidden or wholly covered ones drop out here.
        std::erase_if(buttons, [&](Button* button) { return button->DriveName() != name || !FindTapPixel(*button); });
        return buttons;
    }

    /// Lets whatever is opening or closing finish, before the tap and after it.
    void Tap(std::string_view name, std::size_t index = 0)
    {
        Wait(0.5);
        const std::vector<Button*> buttons = Buttons(name);
        // A failure returns from Tap alone; the test that called it goes on.
        ASSERT_LT(index, buttons.size()) << name;
        buttons[index]->InvokeClick();
        Wait(0.6);
    }

    void WaitForButton(std::string_view name)
    {
        // Gives up after 100 tries, about 10 seconds, without failing, so the caller has to check
        // that the button came.
        for (int tries = 0; tries < 100 && Buttons(name).empty(); ++tries)
            Wait(0.1);
    }

    /// The texts showing, none of which may overflow.
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const Text* const text : Scene::Root().GetAll<Text>()) {
            if (IsShowing(*text)) {
                texts.push_back(text->DisplayedText());
                // Each call also checks that no showing text overflows, which tests use to try
                // every language.
                EXPECT_FALSE(text->Overflows()) << texts.back();
            }
        }
        return texts;
    }

    const RewardPictures& _pictures = RewardPictures::Get();
    const ShopServerDataContainer _shop = ShopServerDataContainer::Load();
    const PlayerBoosterServerDataContainer _levels = PlayerBoosterServerDataContainer::Load();
    Node& _canvas = Layout::FromText(R"({"Canvas": {"order": 20}})", "Canvas").Instantiate(Scene::Root());
    CollectableAnimationUiFactory& _factory =
        Layout::Load("Ui/Collectables").Instantiate<CollectableAnimationUiFactory>(Scene::Root());
    SoundManager& _sounds =
        Layout::FromText(R"({"SoundManager": {}})", "Sounds").Instantiate<SoundManager>(Scene::Root());

    // Outlives every manager below, as members are destroyed in reverse order. It also keeps the
    // records when the chests are loaded anew.
    DataManager _store;
    CustomPopupData _popupData;
    PopupManager _popups{_sounds, _popupData, _canvas};
    CurrenciesDataManager _balances{_store};
    CurrenciesManager _currencies{_balances, _popups, _sounds};
    BattleProcessManager _process{_store};
    PlayerBoostManager _boosts{_store, _sounds, _popups, _balances, _pictures.Boosters, _levels};
    // The last argument uses _chests, which is declared below and empty until the constructor body
    // has run, so no reward may be claimed before that.
    RewardsClaimManager _claims{
        _sounds,  _boosts, _currencies,          _popups,
        _factory, _shop,   _pictures.Currencies, [this](const auto& element) { _chests->ClaimRewardElement(element); }};
    // Optional so that it can be replaced during a test. Being last, it is destroyed before all
    // that it refers to.
    std::optional<RewardResourcesManager> _chests;
};

} // namespace zembrolt
