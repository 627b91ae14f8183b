#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zembrolt {

class ContentCheck;

struct UnitCounts {
    int Ally = 0;
    int Enemy = 0;
};

/// All that the engine is told about the game it runs. Any of the functions may be left empty; they are called
/// between frames, whatever scene is loaded.
struct GameDefinition {
    std::string Title;
    /// Names the folders of its data and of its installed assets.
    std::string FolderName;
    /// The picture for the window's icon.
    std::string Icon;
    std::string FirstScene;

    /// The class names of the popups showing, lowest first.
    std::function<std::vector<std::string>()> ListPopups;
    std::function<UnitCounts()> CountUnits;

    /// Checks what the engine cannot know about, such as the rows of the game's tables.
    std::function<void(ContentCheck&)> CheckContent;

    /// An orderly quit calls this before each of its frames, which run unseen and without input, until it answers
    /// that nothing is under way. It may hurry things along.
    std::function<bool()> Settle;
};

} // namespace zembrolt
