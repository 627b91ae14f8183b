/*
 * Assembles the definition through which the engine runs the game: its names, its first scene and
 * four hooks. The hooks here keep no state; each call reads the live canvases and scene nodes
 * anew. Settle is the one among them that may also change the game, by ending a pause.
 */
#include "shell/startup/ZembroltGame.h"

#include "core/utils/PendingGrant.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "shell/startup/GameContentCheck.h"
#include "shell/startup/GameController.h"
#include "shell/startup/GameManagers.h"
#include "shell/startup/GameSceneController.h"

namespace zembrolt {
namespace {

// From the scene and not from the popup manager, which knows nothing of the two popups of the start-up.
void CollectShowingPopups(const Node& node, std::vector<const Popup*>& popups)
{
    // An inactive node hides its whole subtree, so nothing below it is listed.
    if (!node.IsActiveSelf())
        return;
    if (const Popup* const popup = node.Get<Popup>()) {
        if (popup->IsRunning())
            popups.push_back(popup);
        // A popup ends the descent whether it runs or not, so popups nested in it are not listed.
        return;
    }
    // Nested canvas roots are left to the loop in ListPopups, or their popups could be listed
    // twice.
    for (const auto& child : node.Children()) {
        if (!child->IsCanvasRoot())
            CollectShowingPopups(*child, popups);
    }
}

std::vector<std::string> ListPopups()
{
    std::vector<const Popup*> popups;
    for (const Canvas* const canvas : Canvas::InOrder())
        CollectShowingPopups(canvas->GetNode(), popups);
    std::vector<std::string> names;
    for (const Popup* const popup : popups)
        names.emplace_back(ComponentType::NameOf(typeid(*popup)));
    return names;
}

UnitCounts CountUnits()
{
    // The first controller that already has its managers decides; before that the counts are the
    // default ones.
    for (const auto& node : Scene::Root().Children()) {
        const GameController* const root = node->Get<GameController>();
        if (!root || !root->Managers())
            continue;
        const WarriorGenerator& units = root->Managers()->Units;
        return {static_cast<int>(units.AllieWarriors().size()), static_cast<int>(units.EnemyWarriors().size())};
    }
    return {};
}

bool Settle()
{
    // Only a time scale of exactly 0 is raised to 1, so slow motion stays as it is.
    if (PendingGrant::Settle())
        return true;
    // Nothing lands while the game is paused.
    if (GameSceneController::TimeScaleValue() == 0)
        GameSceneController::SetTimeScale(1);
    return false;
}

} // namespace

GameDefinition ZembroltGame()
{
    GameDefinition game;
    game.Title = "Zembrolt";
    game.FolderName = "zembrolt";
    game.Icon = "title/icon";
    game.FirstScene = "Loading";
    game.ListPopups = ListPopups;
    game.CountUnits = CountUnits;
    game.CheckContent = CheckGameContent;
    game.Settle = Settle;
    return game;
}

} // namespace zembrolt
