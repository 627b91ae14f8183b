#pragma once

#include "engine/base/Records.h"

#include <filesystem>

namespace zembrolt {

/// Aids for taking the rows of a table to a spreadsheet. The game itself uses neither.
class ServerDataEditorBase {
public:
    /// The record's JSON text as one CSV cell.
    template <class Record>
    static std::string GetCurrentData(const Record& elementData)
    {
        return ToCsvCell(ToJson(elementData));
    }

    /// Writes Temp/<csvName>.csv in the data folder, and returns its path. Throws std::invalid_argument for a name
    /// that is not a plain file name, and std::runtime_error if the file cannot be written.
    static std::filesystem::path CreateCsvFile(std::string_view tempData, std::string_view csvName);

private:
    static std::string ToCsvCell(std::string_view text);
};

} // namespace zembrolt
