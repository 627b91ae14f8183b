#pragma once

#include "battle/resources/BattleResourcesData.h"
#include "core/currency/CurrenciesData.h"
#include "meta/boosters/PlayerBoostData.h"
#include "meta/chests/RewardResourcesData.h"
#include "support/GameTest.h"
#include "ui/contracts/TutorialsStepName.h"

namespace zembrolt {

/// What the whole-game scenarios share: a player's past to seed, the taps of a battle, and the records to check.
class PlayTest : public GameTest {
protected:
    static constexpr double BattleLimit = 300;
    /// Long enough for any reward to land.
    static constexpr double FlightSeconds = 3;

    void SeedPrivacyAgreed() { SeedPref("PrivacyPolicy", ""); }
    /// All of them, given none.
    void SeedLessonsBefore(std::optional<TutorialsStepName> firstOpenStep);
    void SeedBalances(const Currency& coins, const Currency& diamonds = 0);
    void SeedLevel(int level, double progress = 0);
    void SeedWave(int waveIndex);

    /// Starts the game and waits for the battlefield.
    void Enter();
    /// Fields a warrior whenever a card lights up.
    void FightUntil(std::string_view awaited, const std::function<bool()>& condition);
    /// Until the result shows.
    void Fight();
    /// Starts a battle, and gives the figures of the first warrior that can be paid for.
    PersonalAttributesData FieldFirstWarrior();
    void GiveUp();
    /// Waits for a battle's result and closes it. Returns the coins that it showed.
    int CollectCoins();
    /// Closes a claim popup and lets its rewards land.
    void ClaimRewards();

    Currency StoredBalance(CurrencyType type);
    std::vector<std::string> CompletedSteps();
    std::vector<DroppableEntry<BoosterItemDataSaveFormat>> StoredCards();
    RewardResourcesDataSaveFormat StoredChests();
    BattleResourcesData StoredArmy();
};

/// A player who has agreed to the privacy policy and been through every lesson.
class VeteranTest : public PlayTest {
protected:
    VeteranTest()
    {
        SeedPrivacyAgreed();
        SeedLessonsBefore(std::nullopt);
    }
};

} // namespace zembrolt
