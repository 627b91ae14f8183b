/*
 * Gives a test a save in which the lessons are over, and helpers to enter the game and read its
 * balances and buttons. The constructor seeds the save, so a test can add or replace records
 * before it calls Enter.
 */
#pragma once

#include "core/currency/CurrenciesData.h"
#include "support/GameTest.h"
#include "ui/tutorials/TutorialDataManager.h"

namespace zembrolt {

/// A player who has agreed to the privacy policy and been through every lesson.
class HudPlayTest : public GameTest {
protected:
    HudPlayTest()
    {
        SeedPref("PrivacyPolicy", "");
        TutorialDataSaveFormat tutorials{.IsSkipTutorialsPopupShown = true};
        // Goes through the enum, so a step added later counts as completed here too.
        for (const TutorialsStepName step : EnumMembers<TutorialsStepName>())
            tutorials.CompletedSteps.emplace_back(EnumName(step));
        SeedRecord("TutorialDataManager", ToJson(tutorials));
    }

    void Enter()
    {
        Start();
        WaitForButton("startBattleButton");
    }

    Currency StoredBalance(CurrencyType type)
    {
        // Reads the stored record, not the running game, so a change shows here once it is saved.
        const CurrenciesData balances(StoredRecord("CurrenciesDataManager").As<CurrenciesDataSaveFormat>());
        return balances.GetCurrencyDataItem(type).Currency().Value();
    }

    std::vector<std::string> ButtonNames()
    {
        std::vector<std::string> names;
        for (const SeenButton& button : Game().Buttons())
            names.push_back(button.Name);
        return names;
    }
};

} // namespace zembrolt
