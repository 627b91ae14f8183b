#pragma once

#include "engine/host/GameDefinition.h"

#include <string_view>

namespace zembrolt {

class JsonValue;

/// Loads all content without playing, in an Engine that has no scene, and logs each fault as an error. It builds
/// every layout, rasterises every picture, decodes every clip and compares the languages; the game adds the rest.
class ContentCheck {
public:
    /// Returns the faults, each once.
    static std::vector<std::string> Run(const GameDefinition& game);

    /// Runs one check. An exception that leaves it is a fault, and the other checks go on.
    void Try(const std::function<void()>& check);
    void Fail(std::string fault);
    /// `user` names what needs the term, for the message.
    void RequireTerm(std::string_view term, std::string_view user);

private:
    ContentCheck() = default;

    void CheckLayouts();
    void CheckTerms(const JsonValue& json, std::string_view file);
    void CheckPictures();
    void CheckClips();

    std::vector<std::string> _faults;
};

} // namespace zembrolt
