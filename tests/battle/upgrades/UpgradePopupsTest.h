#pragma once

#include "battle/economy/EconomyTest.h"
#include "battle/types/BattleTypeUtil.h"
#include "engine/host/Sight.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "ui/camera/CameraController.h"
#include "ui/tutorials/UiElementsContainer.h"

namespace zembrolt {

/// The two popups in which coins are spent. A warrior's step costs 4 coins, and 6 in a universe's last culture.
class UpgradePopupsTest : public EconomyTest {
protected:
    UpgradePopupsTest()
    {
        _warriorVisuals = WarriorsVisualDataContainer::Load();
        _cultures = CultureUpgradeDataContainer::Load();
        _popups.SetData(_ui.PopupContainer());
        SetCoins(1'000'000);
    }

    /// Without this there is no step controller, and so no tutorial.
    void EnableTutorials()
    {
        auto& camera = Layout::Load("Camera/CameraRig").Instantiate<CameraController>(Scene::Root());
        _stepController.emplace(camera, _game->Tutorials, _popups, _ui);
        _game->StepController.SetValue(*_stepController);
    }

    void OpenArmy()
    {
        _game->Resources.ShowBattleResourcesPopup();
        Wait(1);
    }

    void OpenEras()
    {
        _game->Resources.ShowUniverseInfoPopup();
        Wait(1);
    }

    bool IsPopupOpen() const { return _popups.GetLastPopup() && _popups.GetLastPopup()->IsOpen(); }
    IBattleResourcesData& Resources() { return _game->Resources.DataManager().Data(); }

    /// Brings the three warriors of the player's culture to three stars.
    void TrainWarriors()
    {
        const CultureType culture = _game->Player.CurrentCulture();
        for (const WarriorType type : BattleTypeUtil::WarriorTypes) {
            if (!Resources().GetWarriorData(type, culture))
                _game->Resources.SetWarriorNextLevel(type, static_cast<CultureType>(static_cast<int>(culture) - 1));
            for (int step = 0; step < UpgradingStageData::MaxUpgradedStage; ++step)
                _game->Resources.SetWarriorNextLevel(type, culture);
        }
    }

    void Evolve(int count)
    {
        for (int i = 0; i < count; ++i) {
            TrainWarriors();
            _game->Player.EvolveCulture();
        }
    }

    /// Where the buttons of that name can be tapped now.
    std::vector<Vec2> Reachable(std::string_view name) const
    {
        std::vector<Vec2> pixels;
        for (const Button* const button : _ui.GetNode().GetAll<Button>()) {
            if (const auto pixel = button->DriveName() == name ? FindTapPixel(*button) : std::nullopt)
                pixels.push_back(*pixel);
        }
        return pixels;
    }

    bool CanTap(std::string_view name) const { return !Reachable(name).empty(); }

    void Press(std::string_view name, std::size_t index = 0, double pause = 1.5)
    {
        const std::vector<Vec2> pixels = Reachable(name);
        ASSERT_LT(index, pixels.size()) << name;
        TapPixel(pixels[index]);
        Wait(pause);
    }

    /// The showing texts of the nodes with that name, joined by bars.
    std::string Reads(std::string_view nodeName) const
    {
        std::string joined;
        for (const Text* const text : _ui.GetNode().GetAll<Text>()) {
            if (text->GetNode().Name() == nodeName && IsShowing(*text))
                joined += (joined.empty() ? "" : "|") + text->GetText();
        }
        return joined;
    }

    UiElementsContainer& _ui = Layout::Load("Ui/UiElements").Instantiate<UiElementsContainer>(Scene::Root());
    std::optional<TutorialStepController> _stepController;
};

} // namespace zembrolt
