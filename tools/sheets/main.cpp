/*
 * Draws the sheets that the command line asks for: warriors and fights for each culture, then each
 * leg of the screen tour in each locale. The options fill a Request, and DrawSheets offers it one
 * sheet after another through a single helper that filters, draws and counts. All the games share
 * one scratch data folder, which is removed at the end.
 */
#include "Sheets.h"

#include "engine/host/CommandLine.h"
#include "shell/startup/ZembroltGame.h"

#include <ranges>

namespace zembrolt {
namespace {

constexpr std::array Locales{"en_US", "es_ES", "ru_RU"};

struct Request {
    std::filesystem::path Folder = "sheets";
    /// A sheet is drawn if its path in the folder contains one of these, or if there are none.
    std::vector<std::string> Filters;

    bool Wants(const std::filesystem::path& sheet) const
    {
        // Plain text search, without wildcards: "shop" picks that leg in all three locales, and
        // "es_ES/shop" in one.
        const auto matches = [&](const std::string& filter) {
            return sheet.string().find(filter) != std::string::npos;
        };
        return Filters.empty() || std::ranges::any_of(Filters, matches);
    }
};

int DrawSheets(const Request& request, EngineOptions options)
{
    // Never the folder that --data-dir names, since the saves made up here would replace a player's own.
    options.DataFolder = request.Folder / "scratch-save";
    int drawn = 0;
    // The options are captured by reference, so a locale set between calls reaches the next sheet.
    // The group is both the first part of the path that is filtered and the folder drawn into.
    const auto draw = [&](const std::filesystem::path& group, std::string_view name, const auto& subject,
                          auto drawSheet) {
        if (!request.Wants(group / name))
            return;
        drawSheet(subject, options, request.Folder / group);
        ++drawn;
    };

    for (const CultureType culture : EnumMembers<CultureType>()) {
        draw("warriors", EnumName(culture), culture, DrawWarriors);
        draw("fights", EnumName(culture), culture, DrawFight);
    }
    for (const char* const locale : Locales) {
        // Set after the warriors and fights, which are drawn in the locale that came with the
        // options.
        options.Locale = locale;
        for (const TourLeg& leg : ScreenTour())
            draw(locale, leg.Name, leg, DrawScreens);
    }

    // Nothing may have been drawn, and then there may be no such folder. That is no error for
    // remove_all.
    std::filesystem::remove_all(options.DataFolder);
    // A filter that matches nothing ends as a failure, so that a mistyped name does not look like
    // success.
    if (drawn == 0)
        throw std::runtime_error("No sheet has such a name");
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zembrolt

int main(int argc, char** argv)
{
    using namespace zembrolt;
    // The option callbacks fill this by reference while Run reads the arguments, so it has to live
    // until Run returns.
    Request request;
    CommandLine commandLine(ZembroltGame(), "Draws contact sheets of the warriors, the fields and the screens.",
                            Harness::DefaultOptions({}));
    commandLine.AddOption("--out", "DIR", "Where the pictures go (sheets)", [&](const std::string& folder) {
        request.Folder = folder;
        return !folder.empty();
    });
    commandLine.AddOption("--only", "TEXT,...",
                          "Only the sheets whose paths contain one of these, such as fights,es_ES/shop",
                          [&](const std::string& list) {
                              for (const auto filter : std::views::split(list, ','))
                                  request.Filters.emplace_back(filter.begin(), filter.end());
                              return true;
                          });
    return commandLine.Run(argc, argv, [&](const EngineOptions& options) { return DrawSheets(request, options); });
}
