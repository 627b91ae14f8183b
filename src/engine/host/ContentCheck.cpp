/*
 * Goes through the content of a game and gathers what is wrong with it instead of stopping at the
 * first fault. Run makes one ContentCheck and passes each check through Try, which turns an
 * exception into a fault, while checks that find something amiss without an exception call Fail.
 * The game's own checks come last and use the same object, so their faults land in the same list.
 */
#include "engine/host/ContentCheck.h"

#include "engine/backend/OggStream.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layout.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace zembrolt {
namespace {

/// Enough to show that a picture draws, in a fraction of the time that its full size would take.
constexpr int TrialPictureSize = 64;

// Case matters: "term" and "titleTerm" match, "terms" and "title_term" do not.
bool NamesTerm(std::string_view key)
{
    return key == "term" || key.ends_with("Term");
}

} // namespace

std::vector<std::string> ContentCheck::Run(const GameDefinition& game)
{
    ContentCheck check;
    check.Try([&] { Layout::Load("Scenes/" + game.FirstScene); });
    check.Try([&] { Sprite::Load(game.Icon); });
    check.Try(Font::Main);
    check.Try(RemoteConfigService::Address);
    check.Try(Localization::CheckTables);
    check.CheckLayouts();
    check.CheckPictures();
    check.CheckClips();
    if (game.CheckContent)
        check.Try([&] { game.CheckContent(check); });
    // A member is not moved out of a local object by itself, so without std::move the list would
    // be copied.
    return std::move(check._faults);
}

void ContentCheck::Try(const std::function<void()>& check)
{
    try {
        check();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void ContentCheck::Fail(std::string fault)
{
    // The same text can come up more than once, as when a term is used twice in one layout; only
    // the first is kept and logged.
    if (std::ranges::find(_faults, fault) == _faults.end())
        Log::Error("{}", _faults.emplace_back(std::move(fault)));
}

// One language stands for all, since they are checked to have the same terms.
void ContentCheck::RequireTerm(std::string_view term, std::string_view user)
{
    Try([&] {
        if (!Localization::Has(term))
            Fail(fmt::format("{}: the term \"{}\" has no translation", user, term));
    });
}

void ContentCheck::CheckLayouts()
{
    for (const std::string& path : Assets::List("layouts", ".json")) {
        const std::string file = fmt::format("layouts/{}.json", path);
        // Building and reading the terms are tried apart, so a layout that fails to build still
        // has its terms checked.
        Try([&] { Layout::Load(path).Build(); });
        Try([&] { CheckTerms(Assets::ReadJsonFile(file), file); });
    }
}

// By the key and not by the component, so that it covers the game's components too.
void ContentCheck::CheckTerms(const JsonValue& json, std::string_view file)
{
    if (json.IsArray()) {
        for (const JsonValue& item : json.Items())
            CheckTerms(item, file);
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) {
            // An empty term needs no translation. Whatever else is under such a key is searched
            // like any other value, and plain values end the recursion.
            if (NamesTerm(key) && value.IsString() && !value.AsString().empty())
                RequireTerm(value.AsString(), file);
            else
                CheckTerms(value, file);
        }
    }
}

void ContentCheck::CheckPictures()
{
    for (const std::string& path : Assets::List("art", ".svg")) {
        Try([&] {
            const Bitmap bitmap = Sprite::Load(path).Rasterize(TrialPictureSize, TrialPictureSize);
            // A picture can load without an exception and still leave every pixel fully
            // transparent.
            if (std::ranges::all_of(bitmap.Pixels, [](Pixel pixel) { return pixel.A == 0; }))
                Fail(fmt::format("art/{}.svg: the picture draws nothing", path));
        });
    }
}

void ContentCheck::CheckClips()
{
    // Reading to the end brings out faults that lie beyond the start of a clip.
    for (const std::string& name : Assets::List("audio", ".ogg"))
        Try([&] { OggStream(AudioClip::Load(name)).ReadAll(); });
}

} // namespace zembrolt
