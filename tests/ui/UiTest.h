/*
 * Sets up UI tests around one popup manager, whose effects go into a list instead of being played.
 * The members build on each other in declaration order: sounds, popup data and two scene nodes
 * come first, then the manager made from them, and the constructor body hands it the popup
 * container. Tests add nodes with Make, tap them by canvas position and run commands through
 * Start.
 */
#pragma once

#include "core/commands/Commands.h"
#include "engine/input/Input.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/toolkit/Button.h"
#include "engine/toolkit/EventSystem.h"
#include "support/EngineTest.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/tutorials/UiElementsContainer.h"

namespace zembrolt {

/// Notes the effects that it is asked for, and plays nothing.
class RecordingSoundManager final : public SoundManager {
public:
    using SoundManager::PlaySfx;
    void PlaySfx(SfxText sfxText, float, bool, float) override { Played.push_back(sfxText); }

    std::vector<SfxText> Played;
};

/// The game's popup container and tutorial layers, tapped through the real hit test.
class UiTest : public EngineTest {
protected:
    UiTest() { _popups->SetData(_ui.PopupContainer()); }
    // Ends the test's life here because the members still exist; by the base's destructor they are
    // gone.
    ~UiTest() override { EndLife(); }

    static Node& Make(std::string_view layout) { return Layout::FromText(layout, "screen").Instantiate(Scene::Root()); }
    static Vec2 Middle(const Component& component) { return component.GetNode().WorldRect().Center(); }
    // False as soon as another button lies over the middle of this one.
    static bool CanTap(const Button& button) { return EventSystem::ButtonAt(Middle(button)) == &button; }

    void Tap(Vec2 point) { TapPixel(Screen::CanvasToPixel(point)); }
    void Tap(const Button& button) { Tap(Middle(button)); }

    /// Starts the command, and gives how often it has completed.
    const int& Start(CommandPtr command)
    {
        // The callback and the caller both keep this reference. A deque leaves it valid when later
        // commands add counters, where a vector could move it.
        int& completions = _completions.emplace_back();
        command->SetCompleteCallback(*this, [&completions] { ++completions; });
        zembrolt::Run(*this, std::move(command));
        return completions;
    }

    RecordingSoundManager _sounds;
    CustomPopupData _popupData;
    Node& _temporary = Make(R"({"Canvas": {"order": 1}})");
    UiElementsContainer& _ui = Layout::Load("Ui/UiElements").Instantiate<UiElementsContainer>(Scene::Root());
    std::optional<PopupManager> _popups{std::in_place, _sounds, _popupData, _temporary};

private:
    std::deque<int> _completions;
};

} // namespace zembrolt
