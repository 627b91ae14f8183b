/*
 * Writes CSV text to a file in the data folder's Temp directory and quotes single cells for it.
 */
#include "shell/startup/ServerDataEditorBase.h"

#include "engine/base/Log.h"
#include "engine/prefs/Prefs.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace zembrolt {

std::filesystem::path ServerDataEditorBase::CreateCsvFile(std::string_view tempData, std::string_view csvName)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the null character in the set; a plain literal would end before it.
    if (csvName.empty() || csvName.find_first_of("/\\\0"sv) != std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", csvName));
    if (Prefs::Folder().empty())
        throw std::runtime_error("There is no data folder to write a CSV file in");

    const std::filesystem::path path = Prefs::Folder() / "Temp" / fmt::format("{}.csv", csvName);
    std::filesystem::create_directories(path.parent_path());
    // The flush brings out buffered write errors before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << tempData << std::flush))
        throw std::runtime_error(fmt::format("{} could not be written", path.string()));
    Log::Info("Save CSV -> {}", path.string());
    return path;
}

std::string ServerDataEditorBase::ToCsvCell(std::string_view text)
{
    std::ostringstream cell;
    // With the quote as its own escape, inner quotes are doubled: a"b becomes "a""b".
    cell << std::quoted(text, '"', '"');
    return cell.str();
}

} // namespace zembrolt
