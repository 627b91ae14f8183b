/*
 * Makes a uniquely named folder under the system's temporary directory and gives access to files
 * in it by relative name.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zembrolt {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "zembrolt-XXXXXX";
    // Replaces the X's in the string's own buffer, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("No temporary folder could be made");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as a destructor must not
    // throw.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(std::string_view name, std::string_view text) const
{
    const std::filesystem::path file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string TemporaryFolder::Read(std::string_view name) const
{
    std::ostringstream text;
    text << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return std::move(text).str();
}

} // namespace zembrolt
