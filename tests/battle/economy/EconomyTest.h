/*
 * Declares the fixture for tests of currencies, progress, payouts and battle state. Its members
 * fall into two lifetimes: the tables, test doubles, canvas and popups live as long as the test,
 * while Game holds the managers and is replaced at each Restart. Sounds and Boosters stand in for
 * the real services and note the calls that the tests ask about. Members are built from top to
 * bottom, and that order matters in both the fixture and Game.
 */
#pragma once

#include "battle/currency_service/CurrenciesManager.h"
#include "battle/progress/UserProgressManager.h"
#include "battle/resources/BattleResourcesManager.h"
#include "battle/resources/CultureUpgradeDataContainer.h"
#include "battle/runtime/BattleProcessManager.h"
#include "battle/runtime/EnemyBattleManager.h"
#include "battle/runtime/PlayerBattleManager.h"
#include "battle/sound_tables/ICustomSoundManager.h"
#include "battle/types/BattlefieldWarriorsDataContainer.h"
#include "battle/types/IPlayerBoostManager.h"
#include "battle/types/WarriorsVisualDataContainer.h"
#include "core/save/DataManager.h"
#include "support/EngineTest.h"
#include "ui/collectables/CollectableAnimationUiFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/tutorials/TutorialDataManager.h"
#include "ui/tutorials/ZembroltTutorialsManager.h"

namespace zembrolt {

/// The economy's managers with real popups and flights, on tables of round figures that no retuning changes.
class EconomyTest : public EngineTest {
protected:
    // Since it belongs to the fixture and not to Game, its counts run on across restarts.
    struct Sounds final : SoundManager, ICustomSoundManager {
        using SoundManager::PlaySfx;
        // The using declaration above is needed because this override would otherwise hide the
        // other PlaySfx overloads of SoundManager.
        void PlaySfx(SfxText sfxText, float, bool, float) override { Played.push_back(sfxText); }
        void PlayHitSfx(IWarriorUnitData&, float) override {}
        CommandPtr CheckCurrentMusic(bool) override;

        std::vector<SfxText> Played;
        int MusicChecks = 0;
    };

    // Only SetEnemyBoostMultiplier does real work, keeping the arguments of its latest call. The
    // rest are plain mocks, and those that return a reference have no default to return, so a test
    // that reaches one must set its action first.
    struct Boosters final : IPlayerBoostManager {
        MOCK_METHOD(const IPlayerBoostDataManager&, DataManager, (), (const, override));
        MOCK_METHOD(void, ShowPlayerBoostPopup, (), (override));
        MOCK_METHOD(IUpdatingValue<bool>&, IsBoosterSectionAvailable, (), (const, override));
        MOCK_METHOD(void, AddBoosterCard, (BoosterCardName, BoosterCardType, int), (override));
        MOCK_METHOD(WarriorElementData, GetBoostedData, (IWarriorUnitData&, IWarriorElementData&), (const, override));
        void SetEnemyBoostMultiplier(bool isWin, int defeats, int wins) override { Told = {isWin, defeats, wins}; }

        std::tuple<bool, int, int> Told;
    };

    /// What a restart makes anew.
    struct Game {
        explicit Game(EconomyTest& test);

        // Comes first because the managers below are built on it; it is also destroyed last, after
        // they are gone.
        DataManager Store;
        CurrenciesDataManager Balances{Store};
        CurrenciesManager Currencies;
        TutorialDataManager TutorialData{Store};
        CurrentTutorialStepController StepController;
        ZembroltTutorialsManager Tutorials;
        UserProgressManager Progress;
        EnemyBattleManager Enemy;
        BattleProcessManager Process{Store};
        PlayerBattleManager Player;
        BattleResourcesManager Resources;
    };

    EconomyTest();
    ~EconomyTest() override;

    void Restart();
    void RestartWith(const std::string& recordName, const std::string& json);
    std::string Stored(const std::string& recordName) const { return _game->Store.GetDataValue(recordName); }
    /// The stored record with the first `from` in it changed to `to`.
    std::string StoredWith(const std::string& recordName, std::string_view from, std::string_view to) const;

    Currency Coins() const { return _game->Currencies.GetSoftCurrency(); }
    Currency Diamonds() const;
    void SetCoins(const Currency& coins);
    std::ptrdiff_t TimesPlayed(SfxText sfxText) const { return std::ranges::count(_sounds.Played, sfxText); }

    std::string TextOf(std::string_view nodeName) const;
    bool IsShown(std::string_view nodeName) const;
    /// Through the real hit test.
    void Tap(std::string_view buttonName);

    Sounds _sounds;
    Boosters _boosters;
    /// Health and unlock cost are 16, 32, 48... through each universe, defence is 16 and damage half the health.
    BattlefieldWarriorsDataContainer _warriors;
    WarriorsVisualDataContainer _warriorVisuals;
    CultureUpgradeDataContainer _cultures;
    // Each row gives the experience that fills a level and the diamonds paid on reaching it.
    // Leaving level 0 takes 100 and pays the 11 of the next row; leaving level 1 takes 200 and
    // pays 22. Level 3 lies past the rows and uses the last one.
    UserProgressServerData _levels{{{100, 0}, {200, 11}, {300, 22}}};
    Node& _canvas;
    CollectableAnimationUiFactory& _collectables;
    CustomPopupData _popupData;
    PopupManager _popups{_sounds, _popupData, _canvas};
    // Declared last so that it is destroyed first, while the popups, sounds and tables its
    // managers refer to still exist. It is optional so that Restart can build it again in place.
    std::optional<Game> _game;
};

} // namespace zembrolt
