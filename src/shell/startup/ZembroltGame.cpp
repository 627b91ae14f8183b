#include "shell/startup/ZembroltGame.h"

namespace zembrolt {

GameDefinition ZembroltGame()
{
    GameDefinition game;
    game.Title = "Zembrolt";
    game.FolderName = "zembrolt";
    game.Icon = "title/icon";
    game.FirstScene = "Loading";
    return game;
}

} // namespace zembrolt
